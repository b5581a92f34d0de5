#include "Picture.h"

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
        QFile file(folder + QLatin1Char('/') + QLatin1String(FileName));
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.read(ByteLimit + 1);
        if (bytes.size() > ByteLimit) throw RuntimeError(err::FileTooLarge, fileTooLargeMessage(file.fileName(), ByteLimit));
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

// The file that serves the name; RuntimeError 53 naming the file that should when there is none.
QString existingPictureFile(const QString& name) {
    const QString file = pictureFile(name);
    if (file.isEmpty())
        throw RuntimeError(err::FileNotFound,
                           QStringLiteral("File not found: ") + messageFileName(missingFileName(name)));
    return file;
}

[[noreturn]] void failInvalid(const QString& file) {
    throw RuntimeError(InvalidPicture, QStringLiteral("Invalid picture: ") + messageFileName(file));
}

QByteArray bytesOf(const QString& file) {
    QFile bytes(file);
    return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
}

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
    }
    return reader.read();
}

// Whether the file reads as a whole picture: the whole drawing parsed, or every pixel decoded
// and, for a GIF, the file going on to its trailer, the byte that ends every GIF (the decoder
// gives the rows a cut GIF lacks as black and reports no error).
bool decodesWhole(const QString& file) {
    if (hasSuffix(file, QStringLiteral(".svg"))) return QSvgRenderer(file).isValid();
    const QByteArray bytes = bytesOf(file);
    if (rasterFormat(bytes) == "gif" && !bytes.endsWith(';')) return false;
    return !decodeRaster(bytes).isNull();
}

QByteArray sha1OfFile(const QString& file) {
    QFile bytes(file);
    if (!bytes.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    sha1.addData(&bytes);
    return sha1.result();
}

QImage draw(QSvgRenderer& renderer, QSize targetPixels) {
    if (!renderer.isValid()) return {};
    const QSize size = targetPixels.isEmpty() ? renderer.defaultSize() : targetPixels;
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage renderDrawing(const QString& file, QSize targetPixels) {
    QSvgRenderer renderer(file);
    return draw(renderer, targetPixels);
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
    void prepare() {
        std::vector<std::unique_ptr<QSvgRenderer>> read;
        for (const Drawing& drawing : drawings_) {
            // Found without asking the application for its folder: it does not exist yet.
            const bool readable = hasSuffix(drawing.path, QStringLiteral(".svg")) &&
                                  (isResource(drawing.path) || QDir::isAbsolutePath(drawing.path));
            read.push_back(readable ? std::make_unique<QSvgRenderer>(drawing.path) : nullptr);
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
    const QImage image = hasSuffix(file, QStringLiteral(".svg")) ? renderDrawing(file, targetPixels)
                                                                 : decodeRaster(bytesOf(file));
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
        const QByteArray listed = list->second.sha1Of(info.fileName());
        const bool whole = listed.isEmpty() ? decodesWhole(file) : sha1OfFile(file) == listed;
        if (!whole) failInvalid(file);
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
