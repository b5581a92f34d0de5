// Pictures as the windows name them: any case, backslashes, metafiles served by drawings,
// the errors for a missing or unreadable picture, and the check that a picture is whole.

#include "Picture.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// A one-pixel red GIF (Qt reads GIF but does not write it).
const QByteArray RedGif = QByteArray::fromHex(
    "474946383961010001008000" "00ff0000000000" "2c00000000010001000002024401003b");

QByteArray drawing(const QColor& colour) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"15\" viewBox=\"0 0 30 15\">"
                          "<rect width=\"30\" height=\"15\" fill=\"%1\"/></svg>")
        .arg(colour.name())
        .toUtf8();
}

// A 4 by 3 picture of one colour in the format.
QByteArray pictureOf(const QColor& colour, const char* format = "PNG", QSize size = QSize(4, 3)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngOf(const QColor& colour) { return pictureOf(colour); }

// The committed content folder, beside this test's own folder.
const QString Content = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../content/");

QByteArray shippedPicture(const QString& name) {
    QFile file(Content + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same bitmap stored top row first, as some writers store it: a negative height.
QByteArray topRowFirst(QByteArray bitmap) {
    const qint32 height = -qFromLittleEndian<qint32>(bitmap.constData() + 22);
    qToLittleEndian(height, bitmap.data() + 22);
    return bitmap;
}

// A GIF with a graphic control extension (a delay and a clear colour) after its colour table.
QByteArray withExtension(const QByteArray& gif) {
    const auto packed = static_cast<unsigned char>(gif[10]);
    const qsizetype colourTable = (packed & 0x80) ? 3 << ((packed & 7) + 1) : 0;
    const qsizetype blocks = 13 + colourTable;
    return gif.left(blocks) + QByteArray::fromHex("21f90401000000" "00") + gif.mid(blocks);
}

// A byte of a PNG's pixels changed: its chunk's check sum no longer matches.
QByteArray pixelsChanged(QByteArray png) {
    const qsizetype pixels = png.indexOf("IDAT") + 6;
    png[pixels] = static_cast<char>(png[pixels] ^ 0x55);
    return png;
}

// Bytes a phone writes after a photo's end marker: a second picture's start among them.
const QByteArray PhoneData = QByteArray("\0\0MPF\0", 6) + QByteArray::fromHex("ffd8ffe1") + QByteArray(2040, '\x33');

// A photo of 3000 by 2000 pixels, as a phone writes it, with its own data after the end: 3 MB.
QByteArray photo() {
    static const QByteArray bytes = [] {
        QImage image(3000, 2000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) line[x] = qRgb((x * 7 + y * 3) & 255, (x * y) & 255, (x ^ y) & 255);
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 80);
        return jpeg + PhoneData;
    }();
    return bytes;
}

// A progressive JPEG of random pixels with a restart marker after every row of blocks, its coded
// data full of stuffed bytes: ten scans, 46 restarts (written here by libjpeg).
QByteArray restartJpeg() { return shippedPicture(QStringLiteral("../tests/platform/fixtures/restarts.jpg")); }

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

}  // namespace

class TestPicture : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void save(const QString& name, const QColor& colour, const char* format) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(folder.filePath(name), format));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Pics")));
        save(QStringLiteral("Car.BMP"), Red, "BMP");
        save(QStringLiteral("Pics/Win.bmp"), Red, "BMP");
        save(QStringLiteral("Flag.png"), Red, "PNG");
        save(QStringLiteral("photo.jpg"), Red, "JPG");
        write(QStringLiteral("one.gif"), RedGif);
        write(QStringLiteral("Map.svg"), drawing(Red));
        save(QStringLiteral("seal.png"), Red, "PNG");
        write(QStringLiteral("both.svg"), drawing(Red));
        save(QStringLiteral("both.png"), Blue, "PNG");
        write(QStringLiteral("broken.bmp"), "not a picture");
        write(QStringLiteral("broken.png"), "not a picture");
        save(QStringLiteral("exact.png"), Red, "PNG");
        write(QStringLiteral("EXACT.svg"), drawing(Blue));
        // 20000 by 20000 pixels at its own size, 1.6 GB drawn.
        write(QStringLiteral("huge.svg"), drawing(Red).replace("width=\"30\" height=\"15\"", "width=\"20000\" height=\"20000\""));
        // drawing(Red) compressed by gzip, which the drawing reader unpacks: what a compressed
        // drawing names cannot be seen before it is read.
        write(QStringLiteral("packed.svg"),
              QByteArray::fromHex("1f8b0800000000000203758c490e83300c00bf62993b368db854710efd4a9b4d0a508185797ed307701d"
                                  "cd8c3fce0cd7d2d643b0a87e9f4466369a1bb73dd38399a91b08563f5a041d2394587351c16946386bb4"
                                  "d7760932303886ce82dfe35bef82545b131c52ea67460afebf0f3f2f76108d86000000"));
    }

    void loads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("size");

        QTest::newRow("bitmap, name in other case") << QStringLiteral("car.bmp") << QSize() << QSize(4, 3);
        QTest::newRow("backslashes separate folders") << QStringLiteral("PICS\\WIN.BMP") << QSize() << QSize(4, 3);
        QTest::newRow("png") << QStringLiteral("FLAG.PNG") << QSize() << QSize(4, 3);
        QTest::newRow("gif") << QStringLiteral("One.Gif") << QSize() << QSize(1, 1);
        QTest::newRow("jpg") << QStringLiteral("Photo.JPG") << QSize() << QSize(4, 3);
        QTest::newRow("a bitmap keeps its size") << QStringLiteral("car.bmp") << QSize(40, 30) << QSize(4, 3);
        QTest::newRow("svg at its own size") << QStringLiteral("map.svg") << QSize() << QSize(30, 15);
        QTest::newRow("metafile served by svg, drawn at the size asked") << QStringLiteral("MAP.WMF") << QSize(60, 20) << QSize(60, 20);
        QTest::newRow("metafile served by png") << QStringLiteral("Seal.wmf") << QSize() << QSize(4, 3);
        QTest::newRow("metafile: svg preferred to png") << QStringLiteral("both.wmf") << QSize() << QSize(30, 15);
        // Names are tried as written before the folder is searched.
        QTest::newRow("metafile: the exact name before another case") << QStringLiteral("exact.wmf") << QSize()
                                                                      << QSize(4, 3);
    }

    void loads() {
        QFETCH(QString, name);
        QFETCH(QSize, target);
        QFETCH(QSize, size);
        const QImage picture = plat::LoadPicture(folder.path() + QLatin1Char('/') + name, target);
        QCOMPARE(picture.size(), size);
        const QColor centre = picture.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(near(centre, Red), qPrintable(centre.name()));
    }

    void errors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("named");  // the file the message names
        QTest::newRow("missing picture") << QStringLiteral("nothere.gif") << plat::err::FileNotFound << "nothere.gif";
        QTest::newRow("metafile with no drawing") << QStringLiteral("nothere.wmf") << plat::err::FileNotFound
                                                  << "nothere.svg";
        QTest::newRow("a folder is no picture") << QStringLiteral("Pics") << plat::err::PathFileAccess << "Pics";
        QTest::newRow("unreadable picture") << QStringLiteral("broken.bmp") << 481 << "broken.bmp";
        QTest::newRow("metafile served by an unreadable picture") << QStringLiteral("Broken.WMF") << 481 << "broken.png";
        QTest::newRow("a drawing larger than the decoder takes a picture") << QStringLiteral("huge.svg") << 481
                                                                           << "huge.svg";
        QTest::newRow("a compressed drawing") << QStringLiteral("packed.svg") << 481 << "packed.svg";
    }

    void errors() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, named);
        const QString description = number == plat::err::FileNotFound     ? QStringLiteral("File not found: ")
                                    : number == plat::err::PathFileAccess ? QStringLiteral("Cannot open file ")
                                                                          : QStringLiteral("Invalid picture: ");
        try {
            plat::LoadPicture(folder.path() + QLatin1Char('/') + name);
            QFAIL("no error");
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.number(), number);
            QCOMPARE(error.description(), description + named);
        }
        // Checked without being drawn, the same picture fails the same way.
        try {
            plat::CheckPicture(folder.path() + QLatin1Char('/') + name);
            QFAIL("no error");
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.number(), number);
            QCOMPARE(error.description(), description + named);
        }
    }

    // Pictures beside a picture list, as the build lays out the program folder: a listed one with
    // the SHA-1 the list records is taken as shipped, and a missing one is named as the list
    // names it. Any other picture, changed since the list was made or left out of it, is decoded
    // whole: taken when every pixel decodes and its structure reaches its end within the file,
    // refused when it is cut short, even where the decoder lets the cut through.
    void checkedWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");  // a file written for the test; empty: none
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");  // empty: the picture is taken
        const QByteArray gif = shippedPicture(QStringLiteral("presi002.gif"));
        const QByteArray bitmap = pictureOf(Red, "BMP", QSize(33, 20));
        const QByteArray jpeg = pictureOf(Red, "JPG", QSize(40, 30));
        const QByteArray png = pictureOf(Blue, "PNG", QSize(40, 30));
        QVERIFY(!gif.isEmpty());
        const auto row = [](const char* what, const char* name, const char* file, const QByteArray& bytes,
                            const char* refusal) {
            QTest::newRow(what) << QString::fromLatin1(name) << QString::fromLatin1(file) << bytes
                                << QString::fromLatin1(refusal);
        };
        row("listed, whole", "Seal.wmf", "", {}, "");
        row("listed, asked in another case", "SEAL.WMF", "", {}, "");
        row("listed, painted over after the list was made", "Seal.wmf", "seal.png", pngOf(Blue), "");
        row("listed drawing, its colour changed", "Map.wmf", "map.svg", drawing(Blue), "");
        row("listed GIF, its last byte lost", "mark.gif", "mark.gif", RedGif.chopped(1), "Invalid picture: mark.gif");
        row("listed drawing, cut before its end", "Map.wmf", "map.svg", drawing(Blue).chopped(7),
            "Invalid picture: map.svg");
        row("listed metafile missing", "Stamp.wmf", "", {}, "File not found: stamp.png");
        row("metafile neither listed nor there", "other.wmf", "", {}, "File not found: other.svg");
        row("not listed, whole", "Loose.gif", "", {}, "");
        row("not listed, a GIF without its last byte", "loose.gif", "loose.gif", RedGif.chopped(1),
            "Invalid picture: loose.gif");
        row("a GIF with an extension before its image", "new.gif", "new.gif", withExtension(gif), "");
        row("a GIF cut in half and given its last byte", "new.gif", "new.gif", gif.left(gif.size() / 2) + ';',
            "Invalid picture: new.gif");
        row("a PNG whole", "new.png", "new.png", png, "");
        row("a PNG cut by a byte", "new.png", "new.png", png.chopped(1), "Invalid picture: new.png");
        row("a PNG with a byte of its pixels changed", "new.png", "new.png", pixelsChanged(png),
            "Invalid picture: new.png");
        row("a bitmap whole", "new.bmp", "new.bmp", bitmap, "");
        row("a bitmap stored top row first", "new.bmp", "new.bmp", topRowFirst(bitmap), "");
        row("a bitmap cut by a byte", "new.bmp", "new.bmp", bitmap.chopped(1), "Invalid picture: new.bmp");
        row("a JPEG whole", "new.png", "new.png", jpeg, "");
        row("a JPEG padded with zeros after its end", "new.png", "new.png", jpeg + QByteArray(16, '\0'), "");
        row("a JPEG cut by a byte", "new.png", "new.png", jpeg.chopped(1), "Invalid picture: new.png");
        row("a JPEG cut before its end marker", "new.png", "new.png", jpeg.chopped(2), "Invalid picture: new.png");
        // Whatever follows a whole picture's end is no part of it: a phone's own data after a
        // photo, or anything else.
        const QByteArray after = QByteArray::fromHex("ffd8ffd9") + QByteArray(2048, '\x5a') + "\xff\xd8\0\0";
        row("a JPEG with data after its end", "new.png", "new.png", jpeg + after, "");
        row("a PNG with data after its end", "new.png", "new.png", png + after, "");
        row("a GIF with data after its trailer", "new.gif", "new.gif", gif + after, "");
        row("a bitmap with data after its rows", "new.bmp", "new.bmp", bitmap + after, "");
        row("a drawing with data after its end", "new.svg", "new.svg", drawing(Blue) + after, "");
        row("a drawing cut by a byte", "new.svg", "new.svg", drawing(Blue).chopped(1), "Invalid picture: new.svg");
        row("a photo as a phone writes it, data after its end", "TXflag.png", "TXflag.png", photo(), "");
        row("that photo cut by a byte", "TXflag.png", "TXflag.png", photo().left(photo().indexOf(PhoneData)).chopped(1),
            "Invalid picture: TXflag.png");
        row("a JPEG whose coded data holds stuffed bytes and restarts, cut in its coded data", "new.png", "new.png",
            restartJpeg().left(restartJpeg().size() * 3 / 4), "Invalid picture: new.png");
        row("a JPEG whose coded data holds stuffed bytes and restarts", "new.png", "new.png", restartJpeg(), "");
        // Stray bytes after its first segment (the start marker, then the header of 2 + 16 bytes).
        row("a JPEG with stray bytes between its segments", "new.png", "new.png",
            QByteArray(jpeg).insert(2 + 2 + 16, "\x12\x34\x56"), "");
        row("a list larger than any the build writes", "Seal.wmf", "pictures.sha1", {},
            "File pictures.sha1 is too large (more than 65536 bytes)");
    }

    void checkedWhole() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QTemporaryDir listed;
        const auto put = [&](const QString& file, const QByteArray& bytes) {
            QFile out(listed.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        const QByteArray redPng = pngOf(Red);
        put(QStringLiteral("seal.png"), redPng);
        put(QStringLiteral("map.svg"), drawing(Red));
        put(QStringLiteral("mark.gif"), RedGif);
        put(QStringLiteral("loose.gif"), RedGif);
        QByteArray list;
        for (const auto& [file, bytes] : {std::pair{"map.svg", drawing(Red)}, std::pair{"mark.gif", RedGif},
                                          std::pair{"seal.png", redPng}, std::pair{"stamp.png", redPng}})
            list += QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() + "  " + file + "\n";
        put(QStringLiteral("pictures.sha1"), list);
        if (file == QLatin1String("pictures.sha1")) put(file, list.repeated(70 * 1024 / list.size() + 1));
        else if (!file.isEmpty()) put(file, bytes);

        try {
            plat::CheckPictures({listed.filePath(name)});
            QCOMPARE(QString(), refusal);
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.description(), refusal);
        }
    }

    // Every picture the program ships is whole when decoded, as it is checked once a teacher has
    // changed it or where the picture list is lost: no kind of file the program ships is refused
    // for the way its writer stored it.
    void everyShippedPictureDecodesWhole() {
        const QStringList names = QDir(Content).entryList(
            {QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.svg"), QStringLiteral("*.bmp"),
             QStringLiteral("*.jpg")},
            QDir::Files);
        QVERIFY(names.size() > 200);
        QVERIFY(!QFile::exists(Content + QStringLiteral("pictures.sha1")));
        QStringList paths;
        for (const QString& name : names) paths << Content + name;
        plat::CheckPictures(paths);
    }

    // Drawings prepared on their own thread while the program starts: nothing waits for them
    // before the application runs, each prepared picture is handed out once (it was drawn from
    // the file as it was then), and a missing drawing fails as it always does.
    void preparedDrawings() {
        write(QStringLiteral("early.svg"), drawing(Blue));
        const QString early = folder.filePath(QStringLiteral("early.svg"));
        const QString gone = folder.filePath(QStringLiteral("gone.svg"));
        plat::BeginPreparingDrawings({{early, QSize(20, 10)}, {early, QSize(40, 20)}, {gone, QSize(5, 5)}});
        QVERIFY(near(plat::LoadPicture(early, QSize(20, 10)).pixelColor(10, 5), Blue));

        plat::DrawPreparedDrawings();
        QCOMPARE(plat::LoadPicture(early, QSize(20, 10)).size(), QSize(20, 10));
        write(QStringLiteral("early.svg"), drawing(Red));
        const QImage prepared = plat::LoadPicture(early, QSize(40, 20));
        QCOMPARE(prepared.size(), QSize(40, 20));
        QVERIFY2(near(prepared.pixelColor(20, 10), Blue), qPrintable(prepared.pixelColor(20, 10).name()));
        QVERIFY(near(plat::LoadPicture(early, QSize(40, 20)).pixelColor(20, 10), Red));
        try {
            plat::LoadPicture(gone, QSize(5, 5));
            QFAIL("no error");
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.number(), plat::err::FileNotFound);
        }
    }

    void resourcesAreNotLookedUpOnDisk() {
        try {
            plat::LoadResourcePicture(QStringLiteral("nothere.wmf"), QSize(10, 10));
            QFAIL("no error");
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.number(), plat::err::FileNotFound);
            QCOMPARE(error.description(), QStringLiteral("File not found: nothere.svg"));
        }
    }

    // A picture keeps its proportions in its box: as large as the box allows, centred.
    void fittedRect_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("square in a wide box") << QSize(50, 50) << QSize(233, 153) << QRect(40, 0, 153, 153);
        QTest::newRow("wide in a wide box") << QSize(466, 183) << QSize(233, 153) << QRect(0, 31, 233, 91);
        QTest::newRow("tall in a wide box") << QSize(251, 306) << QSize(97, 65) << QRect(22, 0, 53, 65);
        QTest::newRow("same shape, smaller") << QSize(466, 306) << QSize(233, 153) << QRect(0, 0, 233, 153);
        QTest::newRow("empty picture") << QSize() << QSize(233, 153) << QRect();
        QTest::newRow("empty box") << QSize(50, 50) << QSize(0, 0) << QRect();
    }
    void fittedRect() {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QRect, fitted);
        QCOMPARE(plat::FittedRect(picture, box), fitted);
    }

    // The outline follows the opaque part: a rectangle gets a frame, a shape on a clear ground
    // a line along its edge, and neither the inside nor the clear ground changes.
    void outlineFollowsTheShape() {
        QImage rectangle(6, 4, QImage::Format_ARGB32);
        rectangle.fill(Red);
        const QImage framed = plat::Outlined(rectangle, Blue);
        for (int x = 0; x < 6; ++x) {
            QCOMPARE(framed.pixelColor(x, 0), Blue);
            QCOMPARE(framed.pixelColor(x, 3), Blue);
        }
        QCOMPARE(framed.pixelColor(0, 1), Blue);
        QCOMPARE(framed.pixelColor(5, 2), Blue);
        QCOMPARE(framed.pixelColor(2, 1), Red);
        QCOMPARE(framed.pixelColor(3, 2), Red);

        // A diamond: clear corners, the edge outlined, the middle kept.
        QImage diamond(7, 7, QImage::Format_ARGB32);
        diamond.fill(Qt::transparent);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                if (std::abs(x - 3) + std::abs(y - 3) <= 3) diamond.setPixelColor(x, y, Red);
        const QImage outlined = plat::Outlined(diamond, Blue);
        QCOMPARE(qAlpha(outlined.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(outlined.pixel(6, 6)), 0);
        QCOMPARE(outlined.pixelColor(3, 0), Blue);
        QCOMPARE(outlined.pixelColor(1, 2), Blue);
        QCOMPARE(outlined.pixelColor(6, 3), Blue);
        QCOMPARE(outlined.pixelColor(3, 3), Red);
        QCOMPARE(outlined.pixelColor(2, 3), Red);
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
