// Drawings that name another file: the drawing reader would open it itself, a named pipe too,
// which it would wait on for ever, or a device it would read without end. Each hostile drawing
// meets every route a drawing takes: the check as an activity opens, the picture drawn, and a
// help page that shows it; each is refused (or, naming nothing, taken) the same way on all
// three, and nothing it names is ever opened. The cheap look that settles most drawings is never
// looser than the full reading, on these drawings and on every drawing the program ships.

#include "DrawingCheck.h"
#include "Harness.h"
#include "Help.h"
#include "MemoryWatch.h"
#include "NamedPipe.h"
#include "Picture.h"
#include "Refusal.h"
#include "RuntimeError.h"
#include "WorkingFolder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextBrowser>
#include <QtEndian>

#include <functional>
#include <optional>

namespace {

const QByteArray Opening = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "width=\"40\" height=\"30\" viewBox=\"0 0 40 30\">";
const QByteArray RedRectangle = "<rect width=\"40\" height=\"30\" fill=\"#ff0000\"/>";
const QByteArray Closing = "</svg>";
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A one-pixel red GIF (Qt reads GIF but does not write it).
const QByteArray RedGif = QByteArray::fromHex("474946383961010001008000" "00ff0000000000" "2c00000000010001000002024401003b");

QByteArray pictureOf(const char* format) {
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, format);
    return bytes;
}

// An <image> over the whole drawing, showing what the reference names.
QByteArray imageNaming(const QByteArray& reference, const QByteArray& element = "image") {
    return "<" + element + " x=\"0\" y=\"0\" width=\"40\" height=\"30\" xlink:href=\"" + reference + "\"/>";
}

QByteArray embedded(const char* type, const QByteArray& bytes) {
    return QByteArray("data:") + type + ";base64," + bytes.toBase64();
}

// A drawing whose image names the named pipe "pipe" beside the working folder: the name an inner
// drawing gives, which is read from bytes and has no folder of its own.
QByteArray innerDrawingNamingThePipe() { return Opening + imageNaming("pipe") + Closing; }

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uchar>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The bytes as gzip writes them: its header, the deflated data (from qCompress, without the
// length and the two-byte zlib header before it and the check sum after it), the CRC and size.
QByteArray gzipped(const QByteArray& bytes) {
    const QByteArray zlib = qCompress(bytes);
    const QByteArray deflated = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    QByteArray trailer(8, '\0');
    qToLittleEndian(crc32(bytes), trailer.data());
    qToLittleEndian(static_cast<quint32>(bytes.size()), trailer.data() + 4);
    return QByteArray::fromHex("1f8b0800000000000003") + deflated + trailer;
}

QByteArray inUtf16(const QByteArray& drawing) {
    const QString text = QString::fromUtf8(drawing);
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Every drawing the program ships: the content folder's and the resources' sources.
QStringList shippedDrawings() {
    QStringList paths;
    for (const char* folder : {"content", "shell/pictures", "math/pictures", "words/pictures", "quizzes/pictures",
                               "business/pictures", "games/pictures"}) {
        const QDir dir(QStringLiteral(LUMBREL_SOURCE_DIR "/") + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.svg")}, QDir::Files)) paths << dir.filePath(name);
    }
    return paths;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestDrawingCheck : public QObject {
    Q_OBJECT

private slots:
    void hostileDrawings_data();
    void hostileDrawings();
    void theCheapLookIsNoLooserThanTheFullReading_data();
    void theCheapLookIsNoLooserThanTheFullReading();
    void theLargeShippedDrawingsTakeTheCheapLook();
};

// {pipe}: the named pipe's whole name; "pipe" and "#pipe" are named pipes beside the working
// folder, which is the program folder here; "zero" is a link to /dev/zero there.
void TestDrawingCheck::hostileDrawings_data() {
    QTest::addColumn<QString>("name");  // the file the drawing is written as
    QTest::addColumn<QByteArray>("drawing");
    QTest::addColumn<bool>("taken");
    const auto row = [](const char* what, const QByteArray& drawing, bool taken, const char* name = "drawing.svg") {
        QTest::newRow(what) << QString::fromLatin1(name) << drawing << taken;
    };
    const QByteArray stylesheet = "<?xml-stylesheet type=\"text/css\" href=\"{pipe}\"?>";
    const QByteArray relativeStylesheet = "<?xml-stylesheet type=\"text/css\" href=\"pipe\"?>";
    const QByteArray red = Opening + RedRectangle + Closing;
    const auto withInside = [](const QByteArray& inside) { return Opening + inside + RedRectangle + Closing; };

    // A style sheet named by a processing instruction, wherever it stands.
    row("a style sheet instruction first", stylesheet + red, false);
    row("a style sheet instruction first, by a name beside the working folder", relativeStylesheet + red, false);
    row("a style sheet instruction after a byte-order mark", "\xEF\xBB\xBF" + stylesheet + red, false);
    row("a style sheet instruction after a byte-order mark, by a name beside the working folder",
        "\xEF\xBB\xBF" + relativeStylesheet + red, false);
    row("a style sheet instruction after the declaration", Declaration + stylesheet + red, false);
    row("a style sheet instruction after the declaration, by a name beside the working folder",
        Declaration + relativeStylesheet + red, false);
    row("a style sheet instruction inside the drawing", withInside(stylesheet), false);
    row("another instruction inside the drawing", withInside("<?other data?>"), false);
    row("a style sheet instruction first, in UTF-16", inUtf16(stylesheet + red), false);
    // An image naming the pipe, in every spelling the drawing reader takes.
    row("an image naming a pipe", withInside(imageNaming("{pipe}")), false);
    row("an image naming a pipe beside the working folder", withInside(imageNaming("pipe")), false);
    row("an image naming a pipe by what looks like a fragment", withInside(imageNaming("#pipe")), false);
    row("an image naming a pipe in character references", withInside(imageNaming(" &#x2F;{pipe} ")), false);
    row("an image with a prefix naming a pipe", withInside(imageNaming("{pipe}", "svg:image")), false);
    row("an image with a prefix naming a pipe by what looks like a fragment",
        withInside(imageNaming("#pipe", "svg:image")), false);
    row("an image in capitals naming a pipe", withInside(imageNaming("{pipe}", "IMAGE")), false);
    row("an image naming a pipe by a plain href", withInside("<image width=\"40\" height=\"30\" href=\"{pipe}\"/>"), false);
    row("an image naming a pipe, in UTF-16", inUtf16(withInside(imageNaming("{pipe}"))), false);
    row("an image naming /dev/zero", withInside(imageNaming("zero")), false);
    row("a flag holding a drawing with an image naming a pipe", withInside(imageNaming("{pipe}")), false, "flag.png");
    // A drawing written into the drawing: the image readers draw it, and it opens what it names.
    row("an embedded drawing naming a pipe", withInside(imageNaming(embedded("image/svg+xml", innerDrawingNamingThePipe()))), false);
    row("an embedded compressed drawing naming a pipe",
        withInside(imageNaming(embedded("image/svg+xml", gzipped(innerDrawingNamingThePipe())))), false);
    row("an embedded drawing said to be a PNG", withInside(imageNaming(embedded("image/png", innerDrawingNamingThePipe()))), false);
    // Other names of other files.
    row("a document type", "<!DOCTYPE svg [<!ENTITY pipe SYSTEM \"{pipe}\">]>" + withInside("<text>&pipe;</text>"), false);
    row("a use of another file's figure", withInside("<use xlink:href=\"{pipe}#figure\"/>"), false);
    row("a style importing another file", withInside("<style>@import url({pipe});</style>"), false);
    row("a style in a character section importing another file", withInside("<style><![CDATA[@import \"pipe\";]]></style>"), false);
    row("a fill naming a picture file", withInside("<rect width=\"9\" height=\"9\" style=\"fill:url('{pipe}')\"/>"), false);
    row("a compressed drawing", gzipped(red), false);
    // Drawings that name nothing outside themselves.
    row("a drawing as the program draws them", Declaration + red, true);
    row("a PNG written into it", withInside(imageNaming(embedded("image/png", pictureOf("PNG")))), true);
    row("a JPEG written into it", withInside(imageNaming(embedded("image/jpeg", pictureOf("JPG")))), true);
    row("a GIF written into it", withInside(imageNaming(embedded("image/gif", RedGif))), true);
    row("a gradient taking another's stops by a fragment",
        withInside("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
                   "<linearGradient id=\"h\" xlink:href=\"#g\"/></defs><rect width=\"9\" height=\"9\" fill=\"url(#h)\"/>"),
        true);
    row("a comment holding an image naming a pipe", withInside("<!-- " + imageNaming("{pipe}") + " -->"), true);
    row("a style sheet instruction after the drawing's end", red + "\n" + stylesheet, true);
    row("an image naming a pipe after the drawing's end", red + imageNaming("{pipe}"), true);
    // The drawing reader reads no further than the first closing </svg>, a nested one too.
    row("an image naming a pipe after a closed group", withInside("<g></g>" + imageNaming("{pipe}")), false);
    row("an image naming a pipe after a nested drawing",
        Opening + RedRectangle + "<svg width=\"1\" height=\"1\"></svg>" + imageNaming("{pipe}") + Closing, true);
    row("another encoding declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + red, true);
}

void TestDrawingCheck::hostileDrawings() {
    QFETCH(QString, name);
    QFETCH(QByteArray, drawing);
    QFETCH(bool, taken);
    Harness h;
    const QString folder = h.folder();
    const QString pipe = h.file(QStringLiteral("pipe"));
    const QString fragmentPipe = h.file(QStringLiteral("#pipe"));
    QVERIFY(PipeWatch::make(pipe));
    QVERIFY(PipeWatch::make(fragmentPipe));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), h.file(QStringLiteral("zero"))));
    // The pipe's whole name, in the drawing's own encoding.
    const bool utf16 = drawing.startsWith("\xFF\xFE");
    if (utf16) {
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(drawing.constData() + 2), (drawing.size() - 2) / 2);
        text.replace(QStringLiteral("{pipe}"), pipe);
        drawing = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    } else {
        drawing.replace("{pipe}", QFile::encodeName(pipe));
    }
    h.writeFile(name, drawing);
    h.writeFile(QStringLiteral("pictures.hlp"), "<!-- help-context: 4 -->\n<h1>Pictures</h1><p>Before</p><img src=\"" +
                                                    name.toUtf8() + "\"><p>After</p>\n<!-- help-end -->\n");

    std::optional<QString> checked;
    std::optional<QString> drawn;
    QImage picture;
    int shownRed = 0;
    {
        const WorkingFolder running(folder);
        QVERIFY(running.entered());
        const PipeWatch watch(pipe);
        const PipeWatch fragmentWatch(fragmentPipe);
        const MemoryWatch memory(256 << 20);
        checked = refusal([&] { plat::CheckPictures({h.file(name)}); });
        drawn = refusal([&] { picture = plat::LoadPicture(h.file(name), QSize(40, 30)); });
        plat::Help::showTopic(h.file(QStringLiteral("pictures.hlp")), 4);
        QWidget* window = plat::Help::window();
        QVERIFY(window && window->isVisible());
        shownRed = Harness::redPixelsShown(window);
        QVERIFY2(!watch.readerWasHeld() && !fragmentWatch.readerWasHeld(),
                 "a reader waited on the pipe until the test let it go");
    }
    const QString invalid = QStringLiteral("Invalid picture: ") + name;
    QCOMPARE(checked.value_or(QString()), taken ? QString() : invalid);
    QCOMPARE(drawn.value_or(QString()), taken ? QString() : invalid);
    QVERIFY(plat::Help::window()->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("After")));
    if (taken) {
        QCOMPARE(picture.pixelColor(20, 15), QColor(Qt::red));
        QVERIFY2(shownRed >= 40 * 30, qPrintable(QStringLiteral("%1 red pixels shown").arg(shownRed)));
    } else {
        QCOMPARE(shownRed, 0);
    }
}

// Every drawing above and every drawing shipped: what the cheap look takes, the full reading
// takes too, and the check as a whole says what the table says.
void TestDrawingCheck::theCheapLookIsNoLooserThanTheFullReading_data() {
    hostileDrawings_data();
    for (const QString& path : shippedDrawings())
        QTest::newRow(qPrintable(QDir(QStringLiteral(LUMBREL_SOURCE_DIR)).relativeFilePath(path)))
            << QStringLiteral("drawing.svg") << contentsOf(path) << true;
}

void TestDrawingCheck::theCheapLookIsNoLooserThanTheFullReading() {
    QFETCH(QString, name);
    QFETCH(QByteArray, drawing);
    QFETCH(bool, taken);
    drawing.replace("{pipe}", "/tmp/pipe");
    using namespace plat::drawing_check;
    QVERIFY2(!PlainlyNamesNothing(drawing) || ParsedNamesNothing(drawing), "the cheap look took what the reading refuses");
    // A drawing's bytes under a raster picture's name are refused before they are looked at.
    if (name.endsWith(QLatin1String(".svg"))) QCOMPARE(plat::DrawingNamesNothing(drawing), taken);
}

// The maps are read whenever a geography question shows one: the cheap look settles them.
void TestDrawingCheck::theLargeShippedDrawingsTakeTheCheapLook() {
    const QStringList drawings = shippedDrawings();
    QVERIFY(drawings.size() > 60);
    for (const QString& path : drawings) {
        const QByteArray bytes = contentsOf(path);
        if (bytes.size() >= 20 * 1024) QVERIFY2(plat::drawing_check::PlainlyNamesNothing(bytes), qPrintable(path));
    }
}

QTEST_MAIN(TestDrawingCheck)
#include "tst_drawingcheck.moc"
