// Sounds on the silent path, on the virtual clock: how long a sound keeps playing, what a
// waited play blocks for, what cuts a sound, and the record of plays, stops and beeps.

#include "Clock.h"
#include "NamedPipe.h"
#include "Sound.h"
#include "Wav.h"
#include "WaveHeader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using plat::Clock;
using plat::Sound;
using plat::SoundEvent;

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backgroundSoundKeepsItsLength();
    void waitedPlayBlocksForTheSound();
    void newPlayCutsTheOldSound();
    void stopEndsTheSoundAndIsRecordedOnce();
    void unplayableFilesPlayNothing_data();
    void unplayableFilesPlayNothing();
    void soundJustWithinTheLengthLimitPlaysToItsEnd_data();
    void soundJustWithinTheLengthLimitPlaysToItsEnd();
    void lengthSurvivesTickWrap();
    void beepsAreCounted();
    void beepsHeldSoundOnceAtTheEnd();

private:
    QString ding;   // 500 ms
    QString boing;  // 600 ms
    QList<SoundEvent> events;
};

void TestSound::initTestCase() {
    Sound::setAudioEnabled(false);
    Clock::setVirtual(true);
    ding = QFINDTESTDATA("../../content/ding.wav");
    boing = QFINDTESTDATA("../../content/boing.wav");
    QVERIFY(!ding.isEmpty() && !boing.isEmpty());
}

void TestSound::init() {
    Clock::setVirtualTick(10000);
    events.clear();
    Sound::setRecorder([this](const SoundEvent& e) { events += e; });
}

void TestSound::cleanup() {
    Sound::setRecorder({});
    Sound::stop();
}

void TestSound::backgroundSoundKeepsItsLength() {
    Sound::play(ding, false);
    QCOMPARE(Clock::tickCount(), 10000u);  // returns at once
    QVERIFY(Sound::isPlaying());
    Clock::advance(499);
    QVERIFY(Sound::isPlaying());
    Clock::advance(1);
    QVERIFY(!Sound::isPlaying());

    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].kind, SoundEvent::Play);
    QCOMPARE(events[0].file, ding);
    QCOMPARE(events[0].wait, false);
    QCOMPARE(events[0].tick, 10000u);
}

void TestSound::waitedPlayBlocksForTheSound() {
    Sound::play(boing, true);
    QCOMPARE(Clock::tickCount(), 10600u);
    QVERIFY(!Sound::isPlaying());
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].wait, true);
}

void TestSound::newPlayCutsTheOldSound() {
    Sound::play(boing, false);
    Clock::advance(300);
    Sound::play(ding, false);
    Clock::advance(400);  // boing would have ended by now, ding plays on
    QVERIFY(Sound::isPlaying());
    Clock::advance(100);
    QVERIFY(!Sound::isPlaying());

    QCOMPARE(events.size(), 2);  // the cut is part of the second play, not a stop
    QCOMPARE(events[1].kind, SoundEvent::Play);
    QCOMPARE(events[1].tick, 10300u);
}

void TestSound::stopEndsTheSoundAndIsRecordedOnce() {
    Sound::play(ding, false);
    Clock::advance(100);
    Sound::stop();
    QVERIFY(!Sound::isPlaying());
    Sound::stop();  // nothing playing: not recorded
    Sound::play(ding, false);
    Clock::advance(600);
    Sound::stop();  // ended by itself: not recorded

    QCOMPARE(events.size(), 3);
    QCOMPARE(events[1].kind, SoundEvent::Stop);
    QCOMPARE(events[1].tick, 10100u);
    QCOMPARE(events[2].kind, SoundEvent::Play);
}

namespace {

// A sound of silence, 8-bit mono at the slowest rate the reader takes: 4 frames a millisecond.
QByteArray silenceOf(std::uint32_t ms) { return waveHeader(4000, 8, 4 * ms) + QByteArray(4 * ms, '\x80'); }

// The notes a sound editor writes into a file (a LIST chunk of INFO: a comment of the given
// length), which stand between the format and the samples.
QByteArray editorsNotes(int commentBytes) {
    QByteArray notes = "LIST" + QByteArray(4, '\0') + "INFOICMT" + QByteArray(4, '\0') + QByteArray(commentBytes, 'n');
    qToLittleEndian<quint32>(static_cast<quint32>(notes.size() - 8), notes.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(commentBytes), notes.data() + 16);
    return notes;
}

}  // namespace

void TestSound::unplayableFilesPlayNothing_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no file at all, or one of these
    QTest::addColumn<QString>("other");        // "a named pipe" or "a folder" in place of the file
    QTest::newRow("missing") << QByteArray() << QString();
    QTest::newRow("a named pipe") << QByteArray() << "a named pipe";
    QTest::newRow("a folder") << QByteArray() << "a folder";
    QTest::newRow("not a sound") << QByteArray("this is text, not a wave file") << QString();
    // ding.wav with a header that claims 1 Hz: its half second would block for three hours.
    QFile file(ding);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray slow = file.readAll();
    const qsizetype format = slow.indexOf("fmt ") + 8;
    QVERIFY(format > 8);
    slow.replace(format + 4, 8, QByteArray::fromHex("0100000002000000"));  // 1 frame, 2 bytes a second
    QTest::newRow("a header claiming 1 Hz") << slow << QString();
    // A whole, right sound, only larger than any the program plays: 24 s of silence would
    // hold a waited play (and the child) that long.
    QFile header(ding);
    QVERIFY(header.open(QIODevice::ReadOnly));
    QByteArray longSound = header.read(44);
    const quint32 dataBytes = plat::WavFileLimit;
    QCOMPARE(longSound.mid(36, 4), QByteArray("data"));
    longSound.replace(40, 4, QByteArray(reinterpret_cast<const char*>(&dataBytes), 4));
    longSound.append(QByteArray(dataBytes, '\0'));
    QTest::newRow("larger than the sound reader's limit") << longSound << QString();
    // Whole and right, and within the size limit, but a sound played to its end would hold the
    // window as long as it lasts.
    QTest::newRow("a millisecond over the length limit") << silenceOf(plat::WavLengthLimitMs + 1) << QString();
    QTest::newRow("just within the size limit, 32 minutes") << silenceOf((plat::WavFileLimit - 44) / 4) << QString();
}

void TestSound::unplayableFilesPlayNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, other);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("broken.wav"));
    if (!contents.isEmpty()) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    if (other == QLatin1String("a named pipe")) QVERIFY(PipeWatch::make(name));
    if (other == QLatin1String("a folder")) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("broken.wav")));
    const PipeWatch watch(name);
    Sound::play(ding, false);
    Sound::play(name, true);  // cuts ding, plays nothing and does not wait
    QVERIFY2(!watch.readerWasHeld(), "the sound waited on the pipe until the test let it go");
    QCOMPARE(Clock::tickCount(), 10000u);
    QVERIFY(!Sound::isPlaying());
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[1].file, name);
}

// The longest sound the program plays is played, and a waited play holds for all of it: at the
// slowest rate, and at the highest the reader takes, in stereo at 16 bits, with an editor's
// notes beside the samples, the largest file the size limit leaves room for.
void TestSound::soundJustWithinTheLengthLimitPlaysToItsEnd_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("8-bit mono at 4 kHz") << silenceOf(plat::WavLengthLimitMs);
    const auto samples = static_cast<quint32>(plat::WavHighestByteRate * plat::WavLengthLimitMs / 1000);
    const QByteArray notes = editorsNotes(8000);
    QTest::newRow("16-bit stereo at 192 kHz, with 8 KB of an editor's notes")
        << waveHeader(plat::WavHighestRate, 16, samples, 2, notes) + QByteArray(samples, '\0');
}

void TestSound::soundJustWithinTheLengthLimitPlaysToItsEnd() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("long.wav"));
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    Sound::play(name, true);
    QCOMPARE(Clock::tickCount(), 10000u + plat::WavLengthLimitMs);
    QCOMPARE(plat::WavLengthLimitMs, 10000u);
}

void TestSound::lengthSurvivesTickWrap() {
    Clock::setVirtualTick(0xFFFFFF00u);  // 256 ms before the tick count wraps
    Sound::play(ding, false);
    Clock::advance(400);
    QVERIFY(Sound::isPlaying());
    Clock::advance(100);
    QVERIFY(!Sound::isPlaying());
}

void TestSound::beepsAreCounted() {
    const int before = Sound::beepCount();
    Sound::beep();
    Sound::beep();
    QCOMPARE(Sound::beepCount(), before + 2);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].kind, SoundEvent::Beep);
    QCOMPARE(events[1].tick, 10000u);
}

// Holds inside holds: the beeps asked for sound once, when the outermost hold ends; a hold in
// which nothing beeped sounds nothing.
void TestSound::beepsHeldSoundOnceAtTheEnd() {
    {
        const Sound::OneBeep outer;
        Sound::beep();
        {
            const Sound::OneBeep inner;
            Sound::beep();
        }
        QVERIFY(events.isEmpty());
        Sound::beep();
    }
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].kind, SoundEvent::Beep);
    { const Sound::OneBeep quiet; }
    QCOMPARE(events.size(), 1);
    Sound::beep();
    QCOMPARE(events.size(), 2);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
