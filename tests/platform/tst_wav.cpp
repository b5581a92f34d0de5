// The wave file reader: formats and lengths of good files, clean failures for bad ones,
// and the program's own sounds.

#include "Wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const QByteArray& id, const QByteArray& body) {
    QByteArray c = id + le32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 blockAlign = static_cast<quint16>(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
}

// A wave file of a rising ramp; extra chunks go between the format and the data.
QByteArray makeWav(quint16 channels, quint32 rate, quint16 bits, int frames, const QByteArray& extra = {}) {
    QByteArray samples;
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 8) samples += static_cast<char>(i % 256);
        else samples += le16(static_cast<quint16>(i * 7));
    }
    const QByteArray body = "WAVE" + chunk("fmt ", fmtBody(1, channels, rate, bits)) + extra + chunk("data", samples);
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

}  // namespace

class TestWav : public QObject {
    Q_OBJECT

private slots:
    void goodFiles_data();
    void goodFiles();
    void partialLastFrameDropped();
    void badFiles_data();
    void badFiles();
    void everyCutOfAGoodFileIsSafe();
    void readsFileByNameWithoutCase();
    void programSoundsAreShortPcm();
};

void TestWav::goodFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frames");
    QTest::addColumn<uint>("durationMs");

    QTest::newRow("16-bit mono 22050") << makeWav(1, 22050, 16, 11025) << 1 << 22050 << 16 << 11025 << 500u;
    QTest::newRow("8-bit stereo 8000") << makeWav(2, 8000, 8, 12000) << 2 << 8000 << 8 << 12000 << 1500u;
    QTest::newRow("16-bit stereo 44100") << makeWav(2, 44100, 16, 441) << 2 << 44100 << 16 << 441 << 10u;
    QTest::newRow("11025, rounded ms") << makeWav(1, 11025, 8, 1000) << 1 << 11025 << 8 << 1000 << 91u;
    QTest::newRow("slowest rate") << makeWav(1, 4000, 8, 2000) << 1 << 4000 << 8 << 2000 << 500u;
    QTest::newRow("fastest rate") << makeWav(2, 192000, 16, 19200) << 2 << 192000 << 16 << 19200 << 100u;
    QTest::newRow("odd unknown chunk skipped")
        << makeWav(1, 22050, 16, 2205, chunk("LIST", "INFOabc") + chunk("fact", le32(2205)))
        << 1 << 22050 << 16 << 2205 << 100u;
}

void TestWav::goodFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, frames);
    QFETCH(uint, durationMs);

    QString error;
    const std::optional<plat::WavSound> sound = plat::parseWav(bytes, &error);
    QVERIFY2(sound.has_value(), qPrintable(error));
    QCOMPARE(sound->channels, channels);
    QCOMPARE(sound->sampleRate, rate);
    QCOMPARE(sound->bitsPerSample, bits);
    QCOMPARE(sound->frameCount(), qint64(frames));
    QCOMPARE(sound->durationMs(), durationMs);
    QVERIFY(bytes.endsWith(sound->samples) || bytes.chopped(1).endsWith(sound->samples));
}

void TestWav::partialLastFrameDropped() {
    QByteArray samples(4 * 80 + 3, '\x01');  // 80 stereo 16-bit frames and 3 stray bytes
    const QByteArray body = "WAVE" + chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", samples);
    const auto sound = plat::parseWav("RIFF" + le32(static_cast<quint32>(body.size())) + body);
    QVERIFY(sound.has_value());
    QCOMPARE(sound->frameCount(), qint64(80));
    QCOMPARE(sound->samples.size(), qsizetype(320));
    QCOMPARE(sound->durationMs(), 10u);
}

void TestWav::badFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = makeWav(1, 22050, 16, 100);
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const QByteArray data = chunk("data", QByteArray(200, '\0'));
    auto riff = [](const QByteArray& body) { return "RIFF" + le32(static_cast<quint32>(body.size())) + body; };

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text file") << QByteArray("hello, this is not a sound at all");
    QTest::newRow("RIFF of another kind") << riff("AVI " + fmt + data);
    QTest::newRow("data cut short") << good.left(good.size() - 50);
    QTest::newRow("no format chunk") << riff("WAVE" + data);
    QTest::newRow("no data chunk") << riff("WAVE" + fmt);
    QTest::newRow("format chunk too short") << riff("WAVE" + chunk("fmt ", le16(1)) + data);
    QTest::newRow("compressed samples") << riff("WAVE" + chunk("fmt ", fmtBody(2, 1, 22050, 4)) + data);
    QTest::newRow("24-bit samples") << riff("WAVE" + chunk("fmt ", fmtBody(1, 1, 22050, 24)) + data);
    QTest::newRow("six channels") << riff("WAVE" + chunk("fmt ", fmtBody(1, 6, 22050, 16)) + data);
    QTest::newRow("no channels") << riff("WAVE" + chunk("fmt ", fmtBody(1, 0, 22050, 16)) + data);
    QTest::newRow("rate 0") << riff("WAVE" + chunk("fmt ", fmtBody(1, 1, 0, 16)) + data);
    // Rates and sizes no real sound has: at 1 Hz a beep of 100 frames would last 100 s.
    QTest::newRow("rate 1 Hz") << riff("WAVE" + chunk("fmt ", fmtBody(1, 1, 1, 16)) + data);
    QTest::newRow("rate 3999 Hz") << riff("WAVE" + chunk("fmt ", fmtBody(1, 1, 3999, 16)) + data);
    QTest::newRow("rate 192001 Hz") << riff("WAVE" + chunk("fmt ", fmtBody(1, 1, 192001, 16)) + data);
    QTest::newRow("rate 4 GHz") << riff("WAVE" + chunk("fmt ", fmtBody(1, 1, 0xFFFFFFF0u, 16)) + data);
    QByteArray oddFrames = fmtBody(1, 1, 22050, 16);
    oddFrames.replace(12, 2, le16(3));  // 3-byte frames of one 16-bit sample
    QTest::newRow("frame size disagrees") << riff("WAVE" + chunk("fmt ", oddFrames) + data);
    QByteArray slowBytes = fmtBody(1, 1, 22050, 16);
    slowBytes.replace(8, 4, le32(2));  // 2 bytes a second
    QTest::newRow("bytes a second disagree") << riff("WAVE" + chunk("fmt ", slowBytes) + data);
    QTest::newRow("chunk size beyond 2 GB") << riff("WAVE" + fmt + QByteArray("data") + le32(0xFFFFFFFFu) + "abcd");
}

void TestWav::badFiles() {
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!plat::parseWav(bytes, &error).has_value());
    QVERIFY(!error.isEmpty());
}

void TestWav::everyCutOfAGoodFileIsSafe() {
    const QByteArray good = makeWav(2, 8000, 16, 20, chunk("LIST", "INFOxyz"));
    for (qsizetype n = 0; n < good.size(); ++n) {
        const auto sound = plat::parseWav(good.left(n));
        QVERIFY2(!sound.has_value(), qPrintable(QStringLiteral("a cut at %1 bytes parsed").arg(n)));
    }
    QVERIFY(plat::parseWav(good).has_value());
}

void TestWav::readsFileByNameWithoutCase() {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Ding.wav")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(makeWav(1, 22050, 16, 22050));
    f.close();

    const auto sound = plat::readWavFile(dir.path() + QStringLiteral("\\DING.WAV"));
    QVERIFY(sound.has_value());
    QCOMPARE(sound->durationMs(), 1000u);
    QString error;
    QVERIFY(!plat::readWavFile(dir.filePath(QStringLiteral("missing.wav")), &error).has_value());
    QVERIFY(error.contains(QStringLiteral("missing.wav")));
}

void TestWav::programSoundsAreShortPcm() {
    // The committed sounds in the source tree, beside this test's own folder.
    const QString content = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../content");
    const QStringList names = QDir(content).entryList({QStringLiteral("*.wav")}, QDir::Files);
    QVERIFY(names.size() >= 8);
    for (const QString& name : names) {
        QString error;
        const auto sound = plat::readWavFile(content + QLatin1Char('/') + name, &error);
        QVERIFY2(sound.has_value(), qPrintable(name + QStringLiteral(": ") + error));
        QCOMPARE(sound->bitsPerSample, 16);
        // The tick played for every shape of Higher Math's picture is short on purpose: a
        // picture of 144 shapes plays it 144 times.
        const bool tick = name == QLatin1String("single.wav");
        const std::uint32_t shortest = tick ? 50 : 200;
        const std::uint32_t longest = tick ? 150 : 2500;
        QVERIFY2(sound->durationMs() >= shortest && sound->durationMs() <= longest,
                 qPrintable(QStringLiteral("%1 lasts %2 ms").arg(name).arg(sound->durationMs())));
    }
}

QTEST_GUILESS_MAIN(TestWav)
#include "tst_wav.moc"
