#include "Picture.h"

#include "Paths.h"
#include "RuntimeError.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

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

QImage renderDrawing(const QString& file, QSize targetPixels) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    const QSize size = targetPixels.isEmpty() ? renderer.defaultSize() : targetPixels;
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace

QImage LoadPicture(const QString& path, QSize targetPixels) {
    const QString file = pictureFile(path);
    if (file.isEmpty()) throw RuntimeError(err::FileNotFound, QStringLiteral("File not found: ") + path);
    const QImage image = hasSuffix(file, QStringLiteral(".svg")) ? renderDrawing(file, targetPixels)
                                                                 : QImageReader(file).read();
    if (image.isNull()) throw RuntimeError(InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

QImage LoadResourcePicture(const QString& name, QSize targetPixels) {
    return LoadPicture(QStringLiteral(":/pictures/") + name, targetPixels);
}

}  // namespace plat
