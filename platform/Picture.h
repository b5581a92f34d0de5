#pragma once
// Pictures from the program folder or from the program's resources.
//
// BMP, GIF, PNG and JPG files load as they are. An SVG is drawn at the size asked for (or its
// own size). A name ending in .wmf (a Windows metafile) is served by an .svg or, failing that,
// a .png of the same stem. Names are found without regard to case (the exact name is tried
// first) and backslashes separate folders; a name starting with ":/" is one of the program's
// resources. Errors name the file that was read, or for a missing picture the file that should
// serve it (the one the folder's picture list records, else the first that would serve it).

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace plat {

// The picture the name denotes, drawn at targetPixels when it is a drawing (SVG). Throws
// RuntimeError 53 (file not found) when there is no such picture, 481 when it cannot be read;
// either names the file by its name alone.
QImage LoadPicture(const QString& path, QSize targetPixels = {});

// Whether each picture is there whole, without drawing it; throws as LoadPicture does for the
// first that is missing or damaged. A picture with the SHA-1 that the folder's picture list
// ("pictures.sha1", which the build writes into the program folder) records for it is the one
// shipped, which reading its bytes once shows at a small part of the cost of drawing it; any
// other (changed since, or not listed) is decoded whole: its structure read to its end (a
// GIF's trailer, a PNG's last chunk, a JPEG's end marker, a bitmap's rows, a drawing's closing
// tag) and every pixel decoded at the size its header gives, and only a picture cut short or
// undecodable is refused. The list is read once for all the pictures of its folder, and one
// larger than it can be is refused (RuntimeError 7). Only regular files are read.
void CheckPictures(const QStringList& paths);
void CheckPicture(const QString& path);

// A drawing (an .svg among the program's resources or at an absolute path) and the size to
// draw it at.
struct Drawing {
    QString path;
    QSize targetPixels;
};

// The drawings the first window shows are read on a thread of their own while the application
// object starts, and drawn there once DrawPreparedDrawings() says it exists (App::prepare does);
// LoadPicture then takes each finished picture once instead of drawing it again. Called before
// the application object is made.
void BeginPreparingDrawings(const QList<Drawing>& drawings);
void DrawPreparedDrawings();

// The picture ":/pictures/<name>" from the program's resources.
QImage LoadResourcePicture(const QString& name, QSize targetPixels = {});

// Where a picture of the given size stands in a box when it is scaled as large as the box
// allows without changing its proportions, centred; empty for an empty picture or box.
QRect FittedRect(QSize picture, QSize box);

// The picture with a line one pixel wide in the colour around its shape: every pixel of its
// opaque part (alpha at least half) that touches the edge of the picture or a clear pixel above,
// below, left or right of it is painted over. A rectangle gets a frame; a shape with clear
// surroundings gets a line that follows it.
QImage Outlined(const QImage& picture, const QColor& colour);

}  // namespace plat
