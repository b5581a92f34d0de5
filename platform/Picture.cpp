#include "Picture.h"

#include "DrawingCheck.h"
#include "Files.h"
#include "MessageText.h"
#include "Paths.h"
#include "RuntimeError.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QtEndian>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace plat {
namespace {

constexpr int InvalidPicture = 481;

bool isResource(const QString& path) { return path.startsWith(QLatin1String(":/")); }

bool hasSuffix(const QString& path, const QString& suffix) {
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

// The names of the files that may serve a picture's name, in the order they are preferred:
// the name itself, or for a metafile the drawing (.svg) and then the picture (.png) of its stem.
QStringList servingNames(const QString& name) {
    const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!hasSuffix(path, QStringLiteral(".wmf"))) return {path};
    const QString stem = path.chopped(4);
    return {stem + QStringLiteral(".svg"), stem + QStringLiteral(".png")};
}

// The existing file that serves the name; empty when there is none. Resources are named
// exactly; files are tried by their exact names before their folders are searched.
QString pictureFile(const QString& name) {
    const QStringList names = servingNames(name);
    if (!isResource(name)) return existingFileAmong(names);
    for (const QString& resource : names) {
        if (QFileInfo(resource).isFile()) return resource;
    }
    return {};
}

// The record of the pictures installed in a folder, "pictures.sha1": a line per picture in the
// form sha1sum writes and reads, its SHA-1 in hexadecimal, two blanks (or a blank and "*") and
// its name. The build writes it as it lays out the program folder.
class PictureList {
public:
    static constexpr auto FileName = "pictures.sha1";
    // A line per picture of the program folder (under 300 of them) and room to spare.
    static constexpr qint64 ByteLimit = 64 * 1024;

    PictureList() = default;
    // The list of the folder; empty when it has none. RuntimeError 7 when it is larger than it
    // can be.
    explicit PictureList(const QString& folder) {
        QFile file;
        if (!openRegularFile(file, folder + QLatin1Char('/') + QLatin1String(FileName))) return;
        const QByteArray bytes = file.read(ByteLimit + 1);
        if (bytes.size() > ByteLimit) throw RuntimeError(err::FileTooLarge, fileTooLargeMessage(QLatin1String(FileName), ByteLimit));
        for (const QByteArray& line : bytes.split('\n')) add(line.trimmed());
    }

    // The SHA-1 the list holds for a file of the folder (its name in any case); empty when it
    // holds none.
    QByteArray sha1Of(const QString& fileName) const { return sha1s_.value(fileName.toLower()); }

    // The name the list gives the first of the names it holds; empty when it holds none.
    QString listedAmong(const QStringList& fileNames) const {
        for (const QString& name : fileNames) {
            const auto listed = names_.constFind(name.toLower());
            if (listed != names_.constEnd()) return *listed;
        }
        return {};
    }

private:
    static constexpr int Sha1Digits = 40;

    void add(const QByteArray& line) {
        const QByteArray digits = line.left(Sha1Digits);
        const QByteArray separator = line.mid(Sha1Digits, 2);
        const QByteArray sha1 = QByteArray::fromHex(digits);
        if (sha1.size() != Sha1Digits / 2 || sha1.toHex() != digits.toLower() ||
            (separator != "  " && separator != " *"))
            return;
        const QString name = QString::fromUtf8(line.mid(Sha1Digits + 2));
        sha1s_.insert(name.toLower(), sha1);
        names_.insert(name.toLower(), name);
    }

    QHash<QString, QByteArray> sha1s_;
    QHash<QString, QString> names_;
};

// The file a message names for a name no file serves: the one the folder's list records for
// it, or else the first file that would have served it.
QString missingFileName(const QString& name) {
    const QStringList names = servingNames(name);
    if (!isResource(name)) {
        QStringList fileNames;
        for (const QString& path : names) fileNames << QFileInfo(path).fileName();
        const QString listed = PictureList(resolvePath(QFileInfo(names.first()).path())).listedAmong(fileNames);
        if (!listed.isEmpty()) return listed;
    }
    return names.first();
}

// What stands under one of the names that may serve a picture without being a regular file (a
// folder, a named pipe, a device); empty when nothing does.
QString entryInPlace(const QString& name) {
    if (isResource(name)) return {};
    for (const QString& path : servingNames(name)) {
        const QString resolved = resolvePath(path);
        if (QFileInfo::exists(resolved)) return resolved;
    }
    return {};
}

// The file that serves the name. RuntimeError 75 naming what stands in its place when that is no
// regular file, and 53 naming the file that should serve it when there is nothing.
QString existingPictureFile(const QString& name) {
    const QString file = pictureFile(name);
    if (!file.isEmpty()) return file;
    const QString inPlace = entryInPlace(name);
    if (!inPlace.isEmpty())
        throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot open file ") + messageFileName(inPlace));
    throw RuntimeError(err::FileNotFound, QStringLiteral("File not found: ") + messageFileName(missingFileName(name)));
}

[[noreturn]] void failInvalid(const QString& file) {
    throw RuntimeError(InvalidPicture, QStringLiteral("Invalid picture: ") + messageFileName(file));
}

// The picture file's bytes, within PictureFileLimit (readRegularFile's errors).
QByteArray bytesOf(const QString& file) { return readRegularFile(file, PictureFileLimit); }

// The format the first bytes of a picture name, of those Qt reads; empty for any other.
QByteArray rasterFormat(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
    if (bytes.startsWith("BM")) return "bmp";
    if (bytes.startsWith("\xff\xd8\xff")) return "jpeg";
    return {};
}

// The picture the bytes hold. Told the format they name, the reader goes straight to its
// decoder; left to find the format itself, it first loads every image plugin to ask each
// whether it knows the bytes, which costs more than decoding a small picture.
QImage decodeRaster(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = rasterFormat(bytes);
    if (!format.isEmpty()) {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    } else if (reader.format().startsWith("svg")) {
        // A drawing under a raster picture's name would be drawn by the drawing reader, which
        // opens what the drawing names: drawings are read by their own names only.
        return {};
    }
    return reader.read();
}

// --- Whether a picture is whole ---
//
// A decoder alone lets a cut picture through: it gives the rows a cut GIF or bitmap lacks as
// black, and a JPEG's as grey, and reports no error. So the picture's own structure is read to
// its end first, and then every pixel is decoded.

// A number stored low byte first at a place the caller has checked lies within the bytes; one
// that would not gives 0.
template <typename T>
T littleEndianAt(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || bytes.size() - at < static_cast<qsizetype>(sizeof(T))) return 0;
    T value = 0;
    for (qsizetype i = sizeof(T); i-- > 0;) value = static_cast<T>(value << 8 | static_cast<uchar>(bytes.at(at + i)));
    return value;
}
quint32 le32At(const QByteArray& bytes, qsizetype at) { return littleEndianAt<quint32>(bytes, at); }
quint16 le16At(const QByteArray& bytes, qsizetype at) { return littleEndianAt<quint16>(bytes, at); }

// A PNG's chunks, each within the file, up to its closing IEND chunk.
bool pngReachesItsEnd(const QByteArray& bytes) {
    constexpr qsizetype Signature = 8;
    constexpr qsizetype ChunkFrame = 12;  // length, type, CRC
    qsizetype at = Signature;
    while (bytes.size() - at >= ChunkFrame) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > bytes.size() - at - ChunkFrame) return false;
        const bool end = bytes.mid(at + 4, 4) == "IEND";
        at += ChunkFrame + length;
        if (end) return true;
    }
    return false;
}

// A GIF's blocks, each within the file, up to its trailer byte, with at least one image.
bool gifReachesItsTrailer(const QByteArray& bytes) {
    constexpr qsizetype ScreenDescriptorEnd = 13;
    constexpr qsizetype ImageDescriptor = 9;
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const auto colourTable = [](unsigned char packed) -> qsizetype {
        return (packed & 0x80) ? qsizetype(3) << ((packed & 7) + 1) : 0;
    };
    if (bytes.size() < ScreenDescriptorEnd) return false;
    qsizetype at = ScreenDescriptorEnd + colourTable(byteAt(10));
    // Data sub-blocks, each led by its length, up to an empty one.
    const auto skipSubBlocks = [&] {
        while (at < bytes.size()) {
            const int length = byteAt(at++);
            if (length == 0) return true;
            at += length;
        }
        return false;
    };
    bool image = false;
    while (at < bytes.size()) {
        const unsigned char introducer = byteAt(at++);
        if (introducer == ';') return image;
        if (introducer == '!') {  // an extension: its label, then its sub-blocks
            if (++at > bytes.size() || !skipSubBlocks()) return false;
        } else if (introducer == ',') {  // an image: its descriptor, colours, code size, data
            if (bytes.size() - at < ImageDescriptor) return false;
            at += ImageDescriptor + colourTable(byteAt(at + ImageDescriptor - 1)) + 1;
            if (at > bytes.size() || !skipSubBlocks()) return false;
            image = true;
        } else {
            return false;
        }
    }
    return false;
}

// A JPEG's segments, each within the file, up to its end-of-image marker: each marker (after any
// fill bytes, and stray bytes the decoder passes over) with the length its segment gives, and after a start of scan the coded data up to
// the next marker that is neither a stuffed byte nor a restart. What follows the end marker (a
// phone's own data, zeros some writers pad with) is no part of the picture. A search for the
// last end marker instead would take a picture cut short after a thumbnail written into its
// header, and a look at the last two bytes would refuse a whole photo with data after its end.
bool jpegReachesItsEnd(const QByteArray& bytes) {
    constexpr uchar Marker = 0xFF, EndOfImage = 0xD9, StartOfScan = 0xDA, Temporary = 0x01;
    const auto byteAt = [&](qsizetype at) { return static_cast<uchar>(bytes[at]); };
    const auto standsAlone = [](uchar marker) { return marker == Temporary || (marker >= 0xD0 && marker <= 0xD7); };
    qsizetype at = 2;  // after the start-of-image marker
    for (;;) {
        // The decoder passes over stray bytes before a marker, as some writers leave them.
        while (at < bytes.size() && byteAt(at) != Marker) ++at;
        while (at < bytes.size() && byteAt(at) == Marker) ++at;
        if (at >= bytes.size()) return false;
        const uchar marker = byteAt(at++);
        if (marker == EndOfImage) return true;
        if (marker == 0) return false;
        if (standsAlone(marker)) continue;
        if (bytes.size() - at < 2) return false;
        const qsizetype length = byteAt(at) << 8 | byteAt(at + 1);
        if (length < 2 || length > bytes.size() - at) return false;
        at += length;
        if (marker != StartOfScan) continue;
        // The coded data: a marker byte in it is followed by a stuffed zero or a restart.
        for (;;) {
            while (at < bytes.size() && byteAt(at) != Marker) ++at;
            qsizetype next = at + 1;
            while (next < bytes.size() && byteAt(next) == Marker) ++next;
            if (next >= bytes.size()) return false;
            if (byteAt(next) != 0 && !standsAlone(byteAt(next))) break;
            at = next + 1;
        }
    }
}

// A bitmap's pixel rows, as many as its header says, within the file: uncompressed rows by
// their width, height and bits, compressed ones by the size the header gives them.
bool bitmapHoldsItsRows(const QByteArray& bytes) {
    constexpr qsizetype CoreHeaderEnd = 26;  // file header and the oldest, 12-byte, info header
    constexpr qsizetype InfoHeaderEnd = 54;  // file header and a 40-byte info header or longer
    if (bytes.size() < CoreHeaderEnd) return false;
    const qint64 pixelsAt = le32At(bytes, 10);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = 0;
    qint64 codedSize = 0;
    if (le32At(bytes, 14) == 12) {
        width = le16At(bytes, 18);
        height = le16At(bytes, 20);
        bits = le16At(bytes, 24);
    } else {
        if (bytes.size() < InfoHeaderEnd) return false;
        width = static_cast<qint32>(le32At(bytes, 18));
        height = std::abs(static_cast<qint64>(static_cast<qint32>(le32At(bytes, 22))));  // negative: top row first
        bits = le16At(bytes, 28);
        compression = le32At(bytes, 30);
        codedSize = le32At(bytes, 34);
    }
    if (pixelsAt > bytes.size() || width <= 0 || height <= 0 || bits <= 0) return false;
    const qint64 room = bytes.size() - pixelsAt;
    constexpr quint32 Rgb = 0, BitFields = 3, AlphaBitFields = 6;
    if (compression != Rgb && compression != BitFields && compression != AlphaBitFields) return codedSize <= room;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;  // rows are padded to whole 32-bit words
    return height <= room / rowBytes;
}

// Whether the picture's structure reaches its end within the file; of a format the program
// knows no structure of, the decoder alone says.
bool reachesItsEnd(const QByteArray& format, const QByteArray& bytes) {
    if (format == "png") return pngReachesItsEnd(bytes);
    if (format == "gif") return gifReachesItsTrailer(bytes);
    if (format == "jpeg") return jpegReachesItsEnd(bytes);
    if (format == "bmp") return bitmapHoldsItsRows(bytes);
    return true;
}

bool isDrawing(const QString& file) { return hasSuffix(file, QStringLiteral(".svg")); }

// Whether a picture of the size fits within what the raster decoder allocates for one (its limit
// in megabytes; none when it is 0).
bool allocatable(QSize size) {
    constexpr qint64 BytesPerPixel = 4;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit == 0 || qint64(size.width()) * size.height() * BytesPerPixel <= limit;
}

// The drawing the bytes hold, read when it names nothing outside itself and its own size can be
// drawn; nothing otherwise. The drawing reader reads it to its first closing </svg> and no
// further, and takes it only when it is whole to there.
std::unique_ptr<QSvgRenderer> readWholeDrawing(const QByteArray& bytes) {
    if (!DrawingNamesNothing(bytes)) return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(bytes);
    const QSize size = renderer->defaultSize();
    if (!renderer->isValid() || size.isEmpty() || !allocatable(size)) return nullptr;
    return renderer;
}

// The bytes up to the first that does not belong to a UTF-8 text (a byte that starts no
// character, a character cut short, written too long, or beyond Unicode).
QByteArray utf8TextAtStart(const QByteArray& bytes) {
    const auto byteAt = [&](qsizetype at) { return static_cast<uchar>(bytes[at]); };
    qsizetype at = 0;
    while (at < bytes.size()) {
        const uchar lead = byteAt(at);
        const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0 || bytes.size() - at < length) break;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool continued = true;
        for (int i = 1; i < length; ++i) {
            continued = continued && (byteAt(at + i) & 0xC0) == 0x80;
            code = code << 6 | (byteAt(at + i) & 0x3F);
        }
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!continued || code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) break;
        at += length;
    }
    return bytes.left(at);
}

// The drawing the bytes hold. A drawing is text, and its reader decodes all of it before it
// parses it: bytes after its end that are no text (a program's own data written after it) make
// the reader refuse the whole. Such a drawing is the text its bytes begin with, taken when that
// text holds the whole drawing.
std::unique_ptr<QSvgRenderer> readDrawing(const QByteArray& bytes) {
    if (std::unique_ptr<QSvgRenderer> whole = readWholeDrawing(bytes)) return whole;
    const QByteArray text = utf8TextAtStart(bytes);
    return text.size() < bytes.size() ? readWholeDrawing(text) : nullptr;
}

// The raster picture the bytes hold when it is whole; a null image otherwise.
QImage wholeRaster(const QByteArray& bytes) {
    if (!reachesItsEnd(rasterFormat(bytes), bytes)) return {};
    return decodeRaster(bytes);
}

// Whether the bytes hold a whole picture, a drawing that stands alone or a whole raster picture.
bool decodesWhole(const QString& file, const QByteArray& bytes) {
    if (isDrawing(file)) return readDrawing(bytes) != nullptr;
    return !wholeRaster(bytes).isNull();
}

QImage draw(QSvgRenderer& renderer, QSize targetPixels) {
    const QSize size = targetPixels.isEmpty() ? renderer.defaultSize() : targetPixels;
    if (size.isEmpty() || !allocatable(size)) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage renderDrawing(const QByteArray& bytes, QSize targetPixels) {
    const std::unique_ptr<QSvgRenderer> renderer = readDrawing(bytes);
    return renderer ? draw(*renderer, targetPixels) : QImage();
}

// Reads the drawings on a thread of its own from the moment it starts, draws them once the
// application object exists (images and painters ask the application for the screen and the
// default font), and hands each finished picture out once.
class DrawingPreparer {
public:
    ~DrawingPreparer() {
        {
            std::lock_guard lock(mutex_);
            abandoned_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void start(const QList<Drawing>& drawings) {
        std::lock_guard lock(mutex_);
        if (worker_.joinable()) return;
        drawings_ = drawings;
        pictures_.assign(drawings.size(), std::nullopt);
        // The thread that makes Qt's first object is Qt's main thread: make sure that is this
        // one, not the reader.
        QThread::currentThread();
        worker_ = std::thread([this] { prepare(); });
    }

    void allowDrawing() {
        {
            std::lock_guard lock(mutex_);
            drawingAllowed_ = true;
        }
        changed_.notify_all();
    }

    // The prepared picture of this drawing at this size, once; nothing when it was not asked
    // for, could not be drawn, or cannot be drawn yet.
    std::optional<QImage> take(const QString& path, QSize targetPixels) {
        std::unique_lock lock(mutex_);
        if (!worker_.joinable() || !drawingAllowed_) return std::nullopt;
        changed_.wait(lock, [this] { return done_; });
        for (qsizetype i = 0; i < drawings_.size(); ++i) {
            if (drawings_[i].path != path || drawings_[i].targetPixels != targetPixels || !pictures_[i]) continue;
            std::optional<QImage> picture = std::move(pictures_[i]);
            pictures_[i].reset();
            if (picture->isNull()) return std::nullopt;
            return picture;
        }
        return std::nullopt;
    }

private:
    // The drawing read from its file; nothing when it cannot be read, which LoadPicture then
    // says as it reads it again.
    static std::unique_ptr<QSvgRenderer> preparedDrawing(const QString& path) {
        try {
            return readDrawing(bytesOf(path));
        } catch (const RuntimeError&) {
            return nullptr;
        }
    }

    void prepare() {
        std::vector<std::unique_ptr<QSvgRenderer>> read;
        for (const Drawing& drawing : drawings_) {
            // Found without asking the application for its folder: it does not exist yet.
            const bool readable = isDrawing(drawing.path) && (isResource(drawing.path) || QDir::isAbsolutePath(drawing.path));
            read.push_back(readable ? preparedDrawing(drawing.path) : nullptr);
        }
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return drawingAllowed_ || abandoned_; });
        if (abandoned_) return;
        lock.unlock();
        std::vector<QImage> drawn;
        for (std::size_t i = 0; i < read.size(); ++i)
            drawn.push_back(read[i] ? draw(*read[i], drawings_[static_cast<qsizetype>(i)].targetPixels) : QImage());
        read.clear();
        lock.lock();
        for (std::size_t i = 0; i < drawn.size(); ++i) pictures_[i] = std::move(drawn[i]);
        done_ = true;
        lock.unlock();
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    QList<Drawing> drawings_;
    std::vector<std::optional<QImage>> pictures_;
    bool drawingAllowed_ = false;
    bool done_ = false;
    bool abandoned_ = false;
    std::thread worker_;
};

DrawingPreparer& preparer() {
    static DrawingPreparer preparer;
    return preparer;
}

}  // namespace

void BeginPreparingDrawings(const QList<Drawing>& drawings) { preparer().start(drawings); }

void DrawPreparedDrawings() { preparer().allowDrawing(); }

QImage LoadPicture(const QString& path, QSize targetPixels) {
    if (std::optional<QImage> prepared = preparer().take(path, targetPixels)) return *prepared;
    const QString file = existingPictureFile(path);
    const QByteArray bytes = bytesOf(file);
    const QImage image = isDrawing(file) ? renderDrawing(bytes, targetPixels) : wholeRaster(bytes);
    if (image.isNull()) failInvalid(file);
    return image;
}

void CheckPictures(const QStringList& paths) {
    std::map<QString, PictureList> lists;  // by folder, each read once
    for (const QString& path : paths) {
        const QString file = existingPictureFile(path);
        const QFileInfo info(file);
        auto list = lists.find(info.path());
        if (list == lists.end())
            list = lists.emplace(info.path(), isResource(file) ? PictureList() : PictureList(info.path())).first;
        // The list is a fast path only: a picture changed since the build (a flag's new design,
        // a picture saved again by an image tool) is as good as the one shipped when it is whole.
        const QByteArray bytes = bytesOf(file);
        const QByteArray listed = list->second.sha1Of(info.fileName());
        const bool asShipped = !listed.isEmpty() && QCryptographicHash::hash(bytes, QCryptographicHash::Sha1) == listed;
        if (!asShipped && !decodesWhole(file, bytes)) failInvalid(file);
    }
}

void CheckPicture(const QString& path) { CheckPictures({path}); }

QImage LoadResourcePicture(const QString& name, QSize targetPixels) {
    return LoadPicture(QStringLiteral(":/pictures/") + name, targetPixels);
}

QRect FittedRect(QSize picture, QSize box) {
    if (picture.isEmpty() || box.isEmpty()) return {};
    const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
    return {QPoint((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted};
}

namespace {

bool isOpaque(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= 128;
}

bool isOnEdge(const QImage& image, int x, int y) {
    return !isOpaque(image, x - 1, y) || !isOpaque(image, x + 1, y) || !isOpaque(image, x, y - 1) ||
           !isOpaque(image, x, y + 1);
}

}  // namespace

QImage Outlined(const QImage& picture, const QColor& colour) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result = source;
    const QRgb line = colour.rgb();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (isOpaque(source, x, y) && isOnEdge(source, x, y)) result.setPixel(x, y, line);
    return result;
}

}  // namespace plat
