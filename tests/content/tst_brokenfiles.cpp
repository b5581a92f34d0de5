// Every reader of a file that a teacher may edit by hand or a broken copy may replace, met
// with the worst such a file holds: one field of 10 MB, binary garbage, a file of 50 MB, a
// picture of 100 MB or a sparse one of 1 GB, a named pipe, a folder or /dev/zero in its place
// (a drawing naming another file meets the drawing check in tests/platform/tst_drawingcheck).
// Each case says whether the reader takes the file or refuses it, and with which message: a
// refusal comes at once, short, printable, naming the file by its name alone. "At once" is what the reader did, not how long it took: it read no more than its limit,
// took no more memory than a file within it needs, and waited on no pipe.

#include "BytesRead.h"
#include "CalData.h"
#include "GeoQuiz.h"
#include "GraphFile.h"
#include "Help.h"
#include "KeyData.h"
#include "MemoryWatch.h"
#include "NamedPipe.h"
#include "Picture.h"
#include "PresData.h"
#include "Refusal.h"
#include "RuntimeError.h"
#include "SRaceList.h"
#include "Settings.h"
#include "SpellFile.h"
#include "ThiefData.h"
#include "WGeoQuiz.h"
#include "Wav.h"
#include "WaveHeader.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The most a reader may read of one file: the largest file any reader takes is a sound of
// 7.4 MB (WavFileLimit); twice that leaves room for whatever else the process reads meanwhile,
// and is still well short of the smallest file here too large to be read whole (50 MB).
constexpr long long MostAReaderReads = 2 * plat::WavFileLimit;

// The most memory a reader may take while it reads: the largest file it takes and what it makes
// of it (some 15 MB for a sound) many times over, and still far short of a gigabyte read whole
// or a device read without end.
constexpr long long MostAReaderHolds = 256 << 20;

// A reader as its activity calls it: the message it refuses the file with, nothing when it
// takes the file.
using Reader = std::function<std::optional<QString>(const QString& path)>;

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

std::optional<QString> pictureRefusal(const QString& path, const QString& asked) {
    return refusal([&] { plat::CheckPictures({QFileInfo(path).dir().filePath(asked)}); });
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
        // Pictures as their activities meet them: checked as the window opens (US Geography asks
        // for the metafiles "TXflag.wmf" and "TXmap.wmf"), or read to be shown.
        {QStringLiteral("TXflag.png"), [](const QString& p) { return pictureRefusal(p, QStringLiteral("TXflag.wmf")); }},
        {QStringLiteral("TXmap.svg"), [](const QString& p) { return pictureRefusal(p, QStringLiteral("TXmap.wmf")); }},
        {QStringLiteral("presi002.gif"),
         [](const QString& p) { return refusal([&] { plat::LoadPicture(p); }); }},
        // The maps' lookup pictures, read as the geography windows open.
        {QStringLiteral("usplaces.png"),
         [](const QString& p) { return refusal([&] { loadGeoLookup(p, UsMapWidth, UsMapHeight, UsGeoLayout().Records); }); }},
        {QStringLiteral("wplaces.png"),
         [](const QString& p) {
             return refusal([&] { loadGeoLookup(p, WorldMapWidth, WorldMapHeight, WorldGeoLayout().Records); });
         }},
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

// The header of a sound that is whole and right, only long: a "50 MB file" (twenty minutes of
// silence), "just within the size limit at 4 kHz" (half an hour), or seconds of it in CD
// quality, 44.1 kHz stereo at 16 bits ("9.9 s in CD quality"), or at the fastest rate the
// reader takes, 192 kHz stereo.
QByteArray longSoundHeader(const QString& damage) {
    if (damage == QLatin1String("50 MB file")) return waveHeader(22050, 16, 50 * 1024 * 1024 - 44);
    if (damage == QLatin1String("just within the size limit at 4 kHz")) return waveHeader(4000, 8, plat::WavFileLimit - 44);
    const quint32 rate = damage.contains(QLatin1String("192 kHz")) ? 192000 : 44100;
    const double seconds = damage.section(QLatin1Char(' '), 0, 0).toDouble();
    return waveHeader(rate, 16, static_cast<quint32>(std::lround(rate * seconds)) * 4, 2);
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
    } else if (damage == QLatin1String("cut in half") || damage == QLatin1String("cut by one byte")) {
        // The file as the build lays it out, its second half or its last byte lost.
        QFile built(QStringLiteral(LUMBREL_BUILT_PROGRAM "/") + name);
        QVERIFY(built.open(QIODevice::ReadOnly));
        out.write(built.read(damage == QLatin1String("cut in half") ? built.size() / 2 : built.size() - 1));
    } else if (damage == QLatin1String("100 MB of random bytes")) {
        QRandomGenerator random(43);
        QByteArray piece(1024 * 1024, '\0');
        for (int i = 0; i < 100; ++i) {
            random.fillRange(reinterpret_cast<quint32*>(piece.data()), piece.size() / 4);
            out.write(piece);
        }
    } else if (damage == QLatin1String("1 GB, sparse")) {
        // The good file and then a gigabyte of zeros that take no room on the disk.
        out.write(contentFile(name));
        QVERIFY(out.resize(qint64(1) << 30));
    } else if (name.endsWith(QLatin1String(".wav"))) {
        const QByteArray header = longSoundHeader(damage);
        out.write(header);
        const qint64 fileBytes = header.size() + qFromLittleEndian<quint32>(header.constData() + 40);
        const QByteArray silence(1024 * 1024, '\0');
        while (out.size() < fileBytes) out.write(silence.left(fileBytes - out.size()));
    } else {
        // The good file over and over: a reader of fixed counts takes its records from the
        // start, a reader that reads to the end stops at its limit.
        const QByteArray good = contentFile(name);
        QVERIFY(!good.isEmpty());
        while (out.size() < 50 * 1024 * 1024) out.write(good);
    }
}

// A raster picture decoded and written again as PNG, as an image tool saves it: other bytes.
void saveAgain(const QString& path, const QImage& image) {
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    QVERIFY(image.save(path, "PNG", 0));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll() != before);
}

// A change made to a picture file, by a teacher or by damage: "none", "missing", "cut to 100
// bytes", "cut in half", "cut by one byte", "cut before its closing tag" (a drawing), "a figure
// changed" (a digit from the middle of the file on made another: the drawing still reads),
// "saved again" (the same picture in other bytes), "saved again, then cut in half", "one pixel
// changed", or "a new design" (another picture, of another size).
void damagePicture(const QString& path, const QString& damage) {
    QFile picture(path);
    const QImage image = damage.contains(QLatin1String("saved again")) || damage.contains(QLatin1String("pixel")) ||
                                 damage.contains(QLatin1String("design"))
                             ? QImage(path)
                             : QImage();
    if (damage == QLatin1String("saved again")) {
        saveAgain(path, image);
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    } else if (damage == QLatin1String("saved again, then cut in half")) {
        saveAgain(path, image);
        QVERIFY(picture.resize(picture.size() / 2));
    } else if (damage == QLatin1String("one pixel changed")) {
        QImage changed = image.convertToFormat(QImage::Format_ARGB32);
        changed.setPixelColor(changed.width() / 2, changed.height() / 2, QColor(1, 2, 3));
        saveAgain(path, changed);
    } else if (damage == QLatin1String("a new design")) {
        QImage design(image.width() + 66, image.height() - 40, QImage::Format_RGB32);
        design.fill(QColor(0, 40, 104));
        for (int y = design.height() / 3; y < design.height() * 2 / 3; ++y)
            for (int x = 0; x < design.width(); ++x) design.setPixelColor(x, y, Qt::white);
        saveAgain(path, design);
    } else if (damage == QLatin1String("cut by one byte")) {
        QVERIFY(picture.resize(picture.size() - 1));
    } else if (damage == QLatin1String("cut before its closing tag")) {
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const qsizetype end = picture.readAll().lastIndexOf("</svg>");
        picture.close();
        QVERIFY(end > 0);
        QVERIFY(picture.resize(end));
    } else if (damage == QLatin1String("missing")) {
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
    void notARegularFileIsRefusedAtOnce_data();
    void notARegularFileIsRefusedAtOnce();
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
    row("lumbrel.hlp", "garbage bytes", QStringLiteral("The help file lumbrel.hlp is damaged."));
    row("lumbrel.hlp", "cut in half", QStringLiteral("The help file lumbrel.hlp is damaged."));
    row("lumbrel.hlp", "50 MB file", QStringLiteral("File lumbrel.hlp is too large (more than 589824 bytes)"));
    row("uhoh.wav", "garbage bytes", QStringLiteral("uhoh.wav: not a RIFF/WAVE file"));
    row("uhoh.wav", "50 MB file", QStringLiteral("File uhoh.wav is too large (more than 7745536 bytes)"));
    row("uhoh.wav", "just within the size limit at 4 kHz", QStringLiteral("File uhoh.wav is too long (more than 10 seconds)"));
    // The length limit alone decides, whatever the quality: a sound within it is played.
    row("uhoh.wav", "9.9 s in CD quality", takes);
    row("uhoh.wav", "10.1 s in CD quality", QStringLiteral("File uhoh.wav is too long (more than 10 seconds)"));
    row("uhoh.wav", "9.9 s at 192 kHz stereo", takes);
    // A picture is refused unread past its limit, as the other files are.
    const QString pictureTooLarge = QStringLiteral("File %1 is too large (more than 4194304 bytes)");
    row("TXflag.png", "100 MB of random bytes", pictureTooLarge.arg(QStringLiteral("TXflag.png")));
    row("TXmap.svg", "1 GB, sparse", pictureTooLarge.arg(QStringLiteral("TXmap.svg")));
    row("presi002.gif", "100 MB of random bytes", pictureTooLarge.arg(QStringLiteral("presi002.gif")));
    row("usplaces.png", "1 GB, sparse", pictureTooLarge.arg(QStringLiteral("usplaces.png")));
    // The lookup pictures are read whole by the rule of every picture: a cut one is refused as
    // a flag is, though a decoder alone would take it.
    row("TXflag.png", "cut by one byte", QStringLiteral("Invalid picture: TXflag.png"));
    row("usplaces.png", "cut by one byte", QStringLiteral("Invalid picture: usplaces.png"));
    row("wplaces.png", "cut by one byte", QStringLiteral("Invalid picture: wplaces.png"));
    row("usplaces.png", "cut in half", QStringLiteral("Invalid picture: usplaces.png"));
}

void TestBrokenFiles::eachReaderTakesOrRefusesWithItsMessage() {
    QFETCH(QString, name);
    QFETCH(QString, damage);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeDamaged(path, name, damage);

    std::optional<QString> said;
    {
        const MemoryWatch memory(MostAReaderHolds);
        const BytesRead read;
        said = readers()[name](path);
        // A reader stops at its limit instead of reading 50 MB, 100 MB or a gigabyte.
        QVERIFY2(read.bytes() <= MostAReaderReads, qPrintable(QStringLiteral("%1 bytes read").arg(read.bytes())));
    }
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
// their SHA-1s beside them (US Geography asks for "TXflag.wmf" and "TXmap.wmf", US Presidents for
// "presi002.gif"). A picture as shipped is taken by its SHA-1; a changed one is taken when it is
// whole (a state's new flag, a picture saved again by an image tool), and refused by the name of
// its file only when it is cut short or cannot be decoded, whether the decoder notices (a PNG cut
// in half) or not (a GIF cut in half, a PNG or bitmap cut by a byte). Without the list each
// picture is decoded whole.
void TestBrokenFiles::picturesQuestionsShow_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("list");  // the picture list: "as built", "missing" or a damage
    QTest::addColumn<QString>("refusal");  // the whole message of a refusal; empty: taken
    const QString flag = QStringLiteral("TXflag.wmf");
    const QString map = QStringLiteral("TXmap.wmf");
    const QString portrait = QStringLiteral("presi002.gif");
    const QString inset = QStringLiteral("akyellow.bmp");
    const QString asBuilt = QStringLiteral("as built");
    const QString noList = QStringLiteral("missing");
    const auto row = [](const char* name, const QString& asked, const char* file, const char* damage,
                        const QString& list, const char* refusal) {
        QTest::newRow(name) << asked << QString::fromLatin1(file) << QString::fromLatin1(damage) << list
                            << QString::fromLatin1(refusal);
    };
    row("a flag as shipped", flag, "TXflag.png", "none", asBuilt, "");
    row("a flag saved again by an image tool", flag, "TXflag.png", "saved again", asBuilt, "");
    row("a flag with one pixel changed", flag, "TXflag.png", "one pixel changed", asBuilt, "");
    row("a flag's new design, of another size", flag, "TXflag.png", "a new design", asBuilt, "");
    row("a map with a figure changed", map, "TXmap.svg", "a figure changed", asBuilt, "");
    row("a flag cut to 100 bytes", flag, "TXflag.png", "cut to 100 bytes", asBuilt, "Invalid picture: TXflag.png");
    row("a flag cut by one byte", flag, "TXflag.png", "cut by one byte", asBuilt, "Invalid picture: TXflag.png");
    row("a flag saved again, then cut in half", flag, "TXflag.png", "saved again, then cut in half", asBuilt,
        "Invalid picture: TXflag.png");
    row("a portrait cut in half", portrait, "presi002.gif", "cut in half", asBuilt, "Invalid picture: presi002.gif");
    row("a portrait cut by one byte", portrait, "presi002.gif", "cut by one byte", asBuilt,
        "Invalid picture: presi002.gif");
    row("an inset cut by one byte", inset, "akyellow.bmp", "cut by one byte", asBuilt, "Invalid picture: akyellow.bmp");
    row("a map cut in half", map, "TXmap.svg", "cut in half", asBuilt, "Invalid picture: TXmap.svg");
    row("a map cut before its closing tag", map, "TXmap.svg", "cut before its closing tag", asBuilt,
        "Invalid picture: TXmap.svg");
    row("a map missing", map, "TXmap.svg", "missing", asBuilt, "File not found: TXmap.svg");
    row("a world flag missing", QStringLiteral("flag050.wmf"), "flag050.png", "missing", asBuilt,
        "File not found: flag050.png");
    row("no list, a flag whole", flag, "TXflag.png", "none", noList, "");
    row("no list, a flag cut to 100 bytes", flag, "TXflag.png", "cut to 100 bytes", noList,
        "Invalid picture: TXflag.png");
    row("no list, a portrait cut in half", portrait, "presi002.gif", "cut in half", noList,
        "Invalid picture: presi002.gif");
    row("list of garbage bytes, a portrait whole", portrait, "presi002.gif", "none", QStringLiteral("garbage bytes"), "");
    row("list of 10 MB", portrait, "presi002.gif", "none", QStringLiteral("10 MB field"),
        "File pictures.sha1 is too large (more than 65536 bytes)");
}

void TestBrokenFiles::picturesQuestionsShow() {
    QFETCH(QString, asked);
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, list);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString listName = QStringLiteral("pictures.sha1");
    for (const QString& name : {file, listName})
        QVERIFY(QFile::copy(QStringLiteral(LUMBREL_BUILT_PROGRAM "/") + name, dir.filePath(name)));
    damagePicture(dir.filePath(file), damage);
    if (QTest::currentTestFailed()) return;
    if (list == QLatin1String("missing")) QVERIFY(QFile::remove(dir.filePath(listName)));
    else if (list != QLatin1String("as built")) writeDamaged(dir.filePath(listName), listName, list);

    const std::optional<QString> refusedWith = ::refusal([&] { plat::CheckPictures({dir.filePath(asked)}); });
    QCOMPARE(refusedWith.value_or(QString()), refusal);
}

// A named pipe, a folder or a link to /dev/zero in place of each kind of file the program reads:
// each reader refuses it at once with the same message, naming the file, where opening the pipe
// to read would have waited for ever for a writer and reading the device would have gone on
// until the memory ran out; a picture too says what stands in its place, not that it is
// missing. A picture list that is no file is no list.
void TestBrokenFiles::notARegularFileIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // empty: taken
    for (const char* kind : {"a named pipe", "a folder", "/dev/zero"}) {
        const auto row = [&](const QString& name, const QString& message) {
            QTest::addRow("%s, %s", qPrintable(name), kind) << name << QString::fromLatin1(kind) << message;
        };
        for (const QString& name : readers().keys()) row(name, QStringLiteral("Cannot open file %1").arg(name));
        row(QStringLiteral("pictures.sha1"), QString());
    }
}

void TestBrokenFiles::notARegularFileIsRefusedAtOnce() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // A program folder's picture list beside each, and a whole flag to check beside a list that
    // is no file.
    const QString listName = QStringLiteral("pictures.sha1");
    for (const QString& built : {listName, QStringLiteral("TXflag.png")}) {
        if (built != name) QVERIFY(QFile::copy(QStringLiteral(LUMBREL_BUILT_PROGRAM "/") + built, dir.filePath(built)));
    }
    const QString path = dir.filePath(name);
    if (kind == QLatin1String("a named pipe")) QVERIFY(PipeWatch::make(path));
    else if (kind == QLatin1String("a folder")) QVERIFY(QDir(dir.path()).mkdir(name));
    else QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    const Reader read = name == listName ? readers()[QStringLiteral("TXflag.png")] : readers()[name];
    const QString readPath = name == listName ? dir.filePath(QStringLiteral("TXflag.png")) : path;

    std::optional<QString> said;
    {
        const PipeWatch watch(path);
        const MemoryWatch memory(MostAReaderHolds);
        said = read(readPath);
        QVERIFY2(!watch.readerWasHeld(), "the reader waited on the pipe until the test let it go");
    }
    QCOMPARE(said.value_or(QString()), message);
}

QTEST_GUILESS_MAIN(TestBrokenFiles)
#include "tst_brokenfiles.moc"
