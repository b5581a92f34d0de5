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

// The largest picture file read: ten times the largest picture the program ships (the world
// map, world.svg, 378 KB; the largest in the program folder, a state's map, is 73 KB), room for a
// teacher's own flag or portrait. A larger file is refused at once, unread: "File TXmap.svg is
// too large (more than 4194304 bytes)" (RuntimeError 7).
constexpr qint64 PictureFileLimit = 4 * 1024 * 1024;

// Every picture is read by one rule, whether it is shown or only checked:
// - only a regular file is read (openRegularFile): a folder, a named pipe or a device in a
//   picture's place is RuntimeError 75, "Cannot open file TXflag.png"; no file at all is 53,
//   "File not found: TXflag.png"; a file over PictureFileLimit is 7;
// - a picture is taken only when it is whole: its structure read to its end within the file (a
//   GIF's trailer, a PNG's last chunk, a JPEG's end marker, a bitmap's rows, a drawing's first
//   closing </svg>) and every pixel decoded, else it is 481, "Invalid picture: TXflag.png";
//   whatever follows that end (a phone's own data after a photo) is no part of the picture;
// - a drawing (SVG) is read from its bytes alone and names nothing outside itself
//   (DrawingNamesNothing in DrawingCheck.h: no processing instruction or document type, no
//   href but a fragment of the drawing or a PNG, JPEG or GIF written into it, not compressed);
//   any other is refused as invalid, since the drawing reader would open what it names itself,
//   a named pipe too, and wait on it for ever; bytes under a raster picture's name that hold a
//   drawing are refused the same way;
// - a drawing is drawn only at a size whose pixels the raster decoder would also allocate.

// The picture the name denotes, drawn at targetPixels when it is a drawing (SVG). Throws as said
// above, naming the file by its name alone.
QImage LoadPicture(const QString& path, QSize targetPixels = {});

// Whether each picture is there whole, without drawing it; throws as LoadPicture does for the
// first that is missing or damaged. A picture with the SHA-1 that the folder's picture list
// ("pictures.sha1", which the build writes into the program folder) records for it is the one
// shipped, which reading its bytes once shows at a small part of the cost of drawing it; any
// other (changed since, or not listed) is decoded whole by the rule above, every pixel at the
// size its header gives, and only a picture cut short or undecodable is refused. The list is
// read once for all the pictures of its folder, and one larger than it can be is refused
// (RuntimeError 7); a list that is not a regular file is no list.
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
