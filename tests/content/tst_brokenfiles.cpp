// Every reader of a file that a teacher may edit by hand or a broken copy may replace, met
// with the worst such a file holds: one field of 10 MB, binary garbage, a file of 50 MB. Each
// case says whether the reader takes the file or refuses it, and with which message: a
// refusal comes at once, short, printable, naming the file by its name alone.

#include "CalData.h"
#include "GeoQuiz.h"
#include "GraphFile.h"
#include "Help.h"
#include "KeyData.h"
#include "Picture.h"
#include "PresData.h"
#include "RuntimeError.h"
#include "SRaceList.h"
#include "Settings.h"
#include "SpellFile.h"
#include "ThiefData.h"
#include "WGeoQuiz.h"
#include "Wav.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cctype>
#include <functional>
#include <optional>

namespace {

// A reader as its activity calls it: the message it refuses the file with, nothing when it
// takes the file.
using Reader = std::function<std::optional<QString>(const QString& path)>;

std::optional<QString> refusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const plat::RuntimeError& error) {
        return error.description();
    }
    return std::nullopt;
}

std::optional<QString> listRefusal(const QString& path) {
    const srace::ListRead read = srace::readList(path);
    if (read.taken) return std::nullopt;
    return read.problem;
}

std::optional<QString> soundRefusal(const QString& path) {
    QString why;
    if (plat::readWavFile(path, &why)) return std::nullopt;
    return why;
}

const QMap<QString, Reader>& readers() {
    static const QMap<QString, Reader> all{
        {QStringLiteral("uspres.dat"), [](const QString& p) { return refusal([&] { loadPresData(p); }); }},
        {QStringLiteral("usgeo.dat"), [](const QString& p) { return refusal([&] { loadGeoFile(p, UsGeoLayout()); }); }},
        {QStringLiteral("wgeo.dat"), [](const QString& p) { return refusal([&] { loadGeoFile(p, WorldGeoLayout()); }); }},
        {QStringLiteral("calendar.dat"), [](const QString& p) { return refusal([&] { loadCalData(p); }); }},
        {QStringLiteral("key.dat"), [](const QString& p) { return refusal([&] { loadKeyData(p); }); }},
        {QStringLiteral("thief.dat"), [](const QString& p) { return refusal([&] { loadThiefData(p); }); }},
        {QStringLiteral("line.qgr"), [](const QString& p) { return refusal([&] { graphs::readGraphFile(p); }); }},
        {QStringLiteral("ANIMALS.srl"), listRefusal},
        {QStringLiteral("lumb52.ini"), [](const QString& p) { return refusal([&] { Read_Settings(p); }); }},
        {QStringLiteral("spell.bil"), [](const QString& p) { return refusal([&] { SpellFile().open(p); }); }},
        {QStringLiteral("lumbrel.hlp"), [](const QString& p) { return refusal([&] { plat::readHelpFile(p); }); }},
        {QStringLiteral("uhoh.wav"), soundRefusal},
    };
    return all;
}

QByteArray contentFile(const QString& name) {
    // The help file is assembled by the build from topics that live beside their windows.
    const QString source = name == QLatin1String("lumbrel.hlp") ? QStringLiteral("shell/frmMenu.help.html")
                                                                : QStringLiteral("content/") + name;
    QFile file(QStringLiteral(LUMBREL_SOURCE_DIR "/") + source);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of each kind of damage, written in pieces so that no test holds 50 MB at once.
void writeDamaged(const QString& path, const QString& name, const QString& damage) {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (damage == QLatin1String("10 MB field")) {
        out.write("\"");
        const QByteArray piece(1024 * 1024, 'A');
        for (int i = 0; i < 10; ++i) out.write(piece);
        out.write("\"\r\n");
    } else if (damage == QLatin1String("garbage bytes")) {
        QRandomGenerator random(41);
        QByteArray garbage(64 * 1024, '\0');
        for (char& byte : garbage) byte = static_cast<char>(random.bounded(256));
        out.write(garbage);
    } else if (name.endsWith(QLatin1String(".wav"))) {
        // A sound that is whole and right, only 50 MB long: twenty minutes of silence.
        const quint32 dataBytes = 50 * 1024 * 1024 - 44;
        QByteArray header;
        QDataStream stream(&header, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream.writeRawData("RIFF", 4);
        stream << quint32(36 + dataBytes);
        stream.writeRawData("WAVEfmt ", 8);
        stream << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2) << quint16(16);
        stream.writeRawData("data", 4);
        stream << dataBytes;
        out.write(header);
        const QByteArray silence(1024 * 1024, '\0');
        while (out.size() < 50 * 1024 * 1024) out.write(silence.left(50 * 1024 * 1024 - out.size()));
    } else {
        // The good file over and over: a reader of fixed counts takes its records from the
        // start, a reader that reads to the end stops at its limit.
        const QByteArray good = contentFile(name);
        QVERIFY(!good.isEmpty());
        while (out.size() < 50 * 1024 * 1024) out.write(good);
    }
}

// Damage done to a picture file: "none", "missing", "cut to 100 bytes", "cut in half", or "a
// figure changed" (a digit from the middle of the file on made another: the file still reads).
void damagePicture(const QString& path, const QString& damage) {
    QFile picture(path);
    if (damage == QLatin1String("missing")) {
        QVERIFY(picture.remove());
    } else if (damage == QLatin1String("cut to 100 bytes")) {
        QVERIFY(picture.resize(100));
    } else if (damage == QLatin1String("cut in half")) {
        QVERIFY(picture.resize(picture.size() / 2));
    } else if (damage == QLatin1String("a figure changed")) {
        QVERIFY(picture.open(QIODevice::ReadWrite));
        QByteArray bytes = picture.readAll();
        qsizetype at = bytes.size() / 2;
        while (at < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[at]))) ++at;
        QVERIFY(at < bytes.size());
        bytes[at] = static_cast<char>('0' + (bytes[at] - '0' + 1) % 10);
        QVERIFY(picture.seek(0));
        QCOMPARE(picture.write(bytes), bytes.size());
    }
}

}  // namespace

class TestBrokenFiles : public QObject {
    Q_OBJECT

private slots:
    void eachReaderTakesOrRefusesWithItsMessage_data();
    void eachReaderTakesOrRefusesWithItsMessage();
    void controlCharacterInATextIsRefused_data();
    void controlCharacterInATextIsRefused();
    void picturesQuestionsShow_data();
    void picturesQuestionsShow();
};

void TestBrokenFiles::eachReaderTakesOrRefusesWithItsMessage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");  // the whole message of a refusal
    const auto row = [](const char* name, const char* damage, const std::optional<QString>& message) {
        QTest::addRow("%s, %s", name, damage) << QString::fromLatin1(name) << QString::fromLatin1(damage)
                                             << message.has_value() << message.value_or(QString());
    };
    const std::optional<QString> takes;
    // The garbage's first field, as a message quotes it: it holds control characters, and no number.
    const QString garbage = QString::fromUtf16(
        u"\"\u00FF?o\u201A\u00A9\u00CA?'\u00AC\u00E6\u00B3\u00A0\u00DA@\u00E7?\u00E4.P\u0161\u00E3tB\u00B1of?~?\"");
    const QString controlCharacter = QStringLiteral("Invalid data: %1 holds a control character (file %2)").arg(garbage);
    const QString notANumber = QStringLiteral("Type mismatch: %1 is not a number (file %2)").arg(garbage);
    row("uspres.dat", "10 MB field", QStringLiteral("File uspres.dat is too large (more than 140800 bytes)"));
    row("uspres.dat", "garbage bytes", controlCharacter.arg(QStringLiteral("uspres.dat")));
    row("uspres.dat", "50 MB file", QStringLiteral("File uspres.dat is too large (more than 140800 bytes)"));
    row("usgeo.dat", "10 MB field", QStringLiteral("File usgeo.dat is too large (more than 96000 bytes)"));
    row("usgeo.dat", "garbage bytes", controlCharacter.arg(QStringLiteral("usgeo.dat")));
    row("usgeo.dat", "50 MB file", takes);
    row("wgeo.dat", "10 MB field", QStringLiteral("File wgeo.dat is too large (more than 153600 bytes)"));
    row("wgeo.dat", "garbage bytes", controlCharacter.arg(QStringLiteral("wgeo.dat")));
    row("wgeo.dat", "50 MB file", takes);
    row("calendar.dat", "10 MB field", QStringLiteral("File calendar.dat is too large (more than 11264 bytes)"));
    row("calendar.dat", "garbage bytes", controlCharacter.arg(QStringLiteral("calendar.dat")));
    row("calendar.dat", "50 MB file", takes);
    row("key.dat", "10 MB field", QStringLiteral("File key.dat is too large (more than 27200 bytes)"));
    row("key.dat", "garbage bytes", controlCharacter.arg(QStringLiteral("key.dat")));
    row("key.dat", "50 MB file", takes);
    row("thief.dat", "10 MB field", QStringLiteral("File thief.dat is too large (more than 29696 bytes)"));
    row("thief.dat", "garbage bytes", controlCharacter.arg(QStringLiteral("thief.dat")));
    row("thief.dat", "50 MB file",
        QStringLiteral("thief.dat: more than 232 fields; the file must hold exactly 116 for the boys, then 116 for the girls."));
    row("line.qgr", "10 MB field", QStringLiteral("File line.qgr is too large (more than 510991 bytes)"));
    row("line.qgr", "garbage bytes", notANumber.arg(QStringLiteral("line.qgr")));
    row("line.qgr", "50 MB file", takes);
    row("ANIMALS.srl", "10 MB field", QStringLiteral("File ANIMALS.srl is too large (more than 1344 bytes)"));
    row("ANIMALS.srl", "garbage bytes", notANumber.arg(QStringLiteral("ANIMALS.srl")));
    row("ANIMALS.srl", "50 MB file", takes);
    row("lumb52.ini", "10 MB field", QStringLiteral("File lumb52.ini is too large (more than 280592 bytes)"));
    row("lumb52.ini", "garbage bytes", notANumber.arg(QStringLiteral("lumb52.ini")));
    row("lumb52.ini", "50 MB file", takes);
    // A record file has no fields to run on: its 10 MB are records like any others.
    row("spell.bil", "garbage bytes", QStringLiteral("The word file spell.bil holds a control character in record 1."));
    row("spell.bil", "50 MB file", takes);
    row("lumbrel.hlp", "10 MB field", QStringLiteral("File lumbrel.hlp is too large (more than 589824 bytes)"));
    row("lumbrel.hlp", "garbage bytes", takes);
    row("lumbrel.hlp", "50 MB file", QStringLiteral("File lumbrel.hlp is too large (more than 589824 bytes)"));
    row("uhoh.wav", "garbage bytes", QStringLiteral("uhoh.wav: not a RIFF/WAVE file"));
    row("uhoh.wav", "50 MB file", QStringLiteral("File uhoh.wav is too large (more than 1048576 bytes)"));
}

void TestBrokenFiles::eachReaderTakesOrRefusesWithItsMessage() {
    QFETCH(QString, name);
    QFETCH(QString, damage);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeDamaged(path, name, damage);

    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> said = readers()[name](path);
    // At once: a reader stops at its limit instead of reading 50 MB.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QVERIFY2(said.has_value() == refused, qPrintable(said.value_or(QStringLiteral("(taken)"))));
    if (!said) return;
    QCOMPARE(*said, message);
    QVERIFY2(said->size() <= 300, qPrintable(QStringLiteral("%1 characters").arg(said->size())));
    for (QChar c : *said) QVERIFY2(c.isPrint() || c == QLatin1Char('\r'), qPrintable(*said));
    QVERIFY2(said->contains(name), qPrintable(*said));
    QVERIFY2(!said->contains(dir.path()), qPrintable(*said));
}

// The shipped file with one text holding a control character: every reader refuses it and
// says which text, instead of showing a gap or a box where the character stands.
void TestBrokenFiles::controlCharacterInATextIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QString>("shown");  // the text as the message quotes it
    const auto row = [](const char* what, const char* name, QByteArray text, QByteArray damaged, const char* shown) {
        QTest::addRow("%s", what) << QString::fromLatin1(name) << text << damaged << QString::fromLatin1(shown);
    };
    row("ESC in a suspect's name", "thief.dat", "\"Adam\"", "\"Ad\x1b" "am\"", "Ad?am");
    row("NUL in a suspect's name", "thief.dat", "\"Brian\"", QByteArray("\"Br\0ian\"", 8), "Br?ian");
    row("control bytes in a graph's title", "line.qgr", "\"Year\"", "\"\x01\x02Year\"", "??Year");
    row("BEL in a state's capital", "usgeo.dat", "\"Montgomery\"", "\"Mont\x07gomery\"", "Mont?gomery");
    row("DEL in a country's capital", "wgeo.dat", "\"Algiers\"", "\"Al\x7fgiers\"", "Al?giers");
    row("a unit separator in a president's name", "uspres.dat", "\"Washington\"", "\"Wash\x1fington\"", "Wash?ington");
    row("a vertical tab in a month's name", "calendar.dat", "\"January\"", "\"Jan\x0buary\"", "Jan?uary");
    row("ESC in a drill word", "key.dat", "\"add\"", "\"a\x1b" "dd\"", "a?dd");
    row("SOH in a list's word", "ANIMALS.srl", "\"CAT\"", "\"C\x01T\"", "C?T");
}

void TestBrokenFiles::controlCharacterInATextIsRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, damaged);
    QFETCH(QString, shown);
    QByteArray bytes = contentFile(name);
    QVERIFY(bytes.contains(text));
    bytes.replace(bytes.indexOf(text), text.size(), damaged);
    QTemporaryDir dir;
    QFile out(dir.filePath(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const std::optional<QString> said = readers()[name](out.fileName());
    QVERIFY2(said.has_value(), "the file was taken");
    QCOMPARE(*said, QStringLiteral("Invalid data: \"%1\" holds a control character (file %2)").arg(shown, name));
}

// The pictures questions show, in a program folder as the build lays it out, with the list of
// their SHA-1s beside them: a damaged one is refused by the name of its file as its activity
// opens (US Geography asks for "TXflag.wmf" and "TXmap.wmf", US Presidents for "presi002.gif").
// Without the list each is decoded whole.
void TestBrokenFiles::picturesQuestionsShow_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("list");  // the picture list: "as built", "missing" or a damage
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");  // the whole message of a refusal
    const QString flag = QStringLiteral("TXflag.wmf");
    const QString map = QStringLiteral("TXmap.wmf");
    const QString portrait = QStringLiteral("presi002.gif");
    const QString asBuilt = QStringLiteral("as built");
    const QString noList = QStringLiteral("missing");
    QTest::newRow("a flag whole") << flag << "TXflag.png" << "none" << asBuilt << false << QString();
    QTest::newRow("a flag cut to 100 bytes") << flag << "TXflag.png" << "cut to 100 bytes" << asBuilt << true
                                             << "Invalid picture: TXflag.png";
    QTest::newRow("a portrait cut in half") << portrait << "presi002.gif" << "cut in half" << asBuilt << true
                                            << "Invalid picture: presi002.gif";
    QTest::newRow("a map with a figure changed") << map << "TXmap.svg" << "a figure changed" << asBuilt << true
                                                 << "Invalid picture: TXmap.svg";
    QTest::newRow("a map cut in half") << map << "TXmap.svg" << "cut in half" << asBuilt << true
                                       << "Invalid picture: TXmap.svg";
    QTest::newRow("a map missing") << map << "TXmap.svg" << "missing" << asBuilt << true << "File not found: TXmap.svg";
    QTest::newRow("a world flag missing") << "flag050.wmf" << "flag050.png" << "missing" << asBuilt << true
                                          << "File not found: flag050.png";
    QTest::newRow("no list, a flag whole") << flag << "TXflag.png" << "none" << noList << false << QString();
    QTest::newRow("no list, a flag cut to 100 bytes") << flag << "TXflag.png" << "cut to 100 bytes" << noList << true
                                                      << "Invalid picture: TXflag.png";
    QTest::newRow("no list, a portrait cut in half") << portrait << "presi002.gif" << "cut in half" << noList << true
                                                     << "Invalid picture: presi002.gif";
    QTest::newRow("list of garbage bytes, a portrait whole") << portrait << "presi002.gif" << "none"
                                                             << "garbage bytes" << false << QString();
    QTest::newRow("list of 10 MB") << portrait << "presi002.gif" << "none" << "10 MB field" << true
                                   << "File pictures.sha1 is too large (more than 65536 bytes)";
}

void TestBrokenFiles::picturesQuestionsShow() {
    QFETCH(QString, asked);
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, list);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString listName = QStringLiteral("pictures.sha1");
    for (const QString& name : {file, listName})
        QVERIFY(QFile::copy(QStringLiteral(LUMBREL_BUILT_PROGRAM "/") + name, dir.filePath(name)));
    damagePicture(dir.filePath(file), damage);
    if (QTest::currentTestFailed()) return;
    if (list == QLatin1String("missing")) QVERIFY(QFile::remove(dir.filePath(listName)));
    else if (list != QLatin1String("as built")) writeDamaged(dir.filePath(listName), listName, list);

    const std::optional<QString> refusedWith = refusal([&] { plat::CheckPictures({dir.filePath(asked)}); });
    QCOMPARE(refusedWith.has_value(), refused);
    if (refused) QCOMPARE(*refusedWith, message);
}

QTEST_GUILESS_MAIN(TestBrokenFiles)
#include "tst_brokenfiles.moc"
