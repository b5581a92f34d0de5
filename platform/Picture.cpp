#include "Picture.h"

#include "MessageText.h"
#include "Paths.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace plat {
namespace {

constexpr int InvalidPicture = 481;

bool isResource(const QString& path) { return path.startsWith(QLatin1String(":/")); }

QString locate(const QString& path) { return isResource(path) ? path : resolvePath(path); }

bool hasSuffix(const QString& path, const QString& suffix) {
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

// The existing file that serves the name: the file itself, or for a metafile the drawing
// (.svg, preferred) or picture (.png) of the same stem. Empty when there is none.
QString pictureFile(const QString& name) {
    const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (hasSuffix(path, QStringLiteral(".wmf"))) {
        const QString stem = path.chopped(4);
        for (const QString& suffix : {QStringLiteral(".svg"), QStringLiteral(".png")}) {
            const QString found = locate(stem + suffix);
            if (QFileInfo(found).isFile()) return found;
        }
        return {};
    }
    const QString found = locate(path);
    return QFileInfo(found).isFile() ? found : QString();
}

// The file that serves the name; RuntimeError 53 naming it when there is none.
QString existingPictureFile(const QString& path) {
    const QString file = pictureFile(path);
    if (file.isEmpty()) throw RuntimeError(err::FileNotFound, QStringLiteral("File not found: ") + messageFileName(path));
    return file;
}

[[noreturn]] void failInvalid(const QString& path) {
    throw RuntimeError(InvalidPicture, QStringLiteral("Invalid picture: ") + messageFileName(path));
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
                                                                 : QImageReader(file).read();
    if (image.isNull()) failInvalid(path);
    return image;
}

void CheckPicture(const QString& path) {
    const QString file = existingPictureFile(path);
    const bool readable = hasSuffix(file, QStringLiteral(".svg")) ? QSvgRenderer(file).isValid()
                                                                  : QImageReader(file).size().isValid();
    if (!readable) failInvalid(path);
}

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
