#pragma once
// Pictures from the program folder or from the program's resources.
//
// BMP, GIF, PNG and JPG files load as they are. An SVG is drawn at the size asked for (or its
// own size). A name ending in .wmf (a Windows metafile) is served by an .svg or, failing that,
// a .png of the same stem. Names are found without regard to case and backslashes separate
// folders; a name starting with ":/" is one of the program's resources.

#include <QImage>
#include <QSize>
#include <QString>

namespace plat {

// The picture the name denotes, drawn at targetPixels when it is a drawing (SVG). Throws
// RuntimeError 53 (file not found) when there is no such picture, 481 when it cannot be read.
QImage LoadPicture(const QString& path, QSize targetPixels = {});

// The picture ":/pictures/<name>" from the program's resources.
QImage LoadResourcePicture(const QString& name, QSize targetPixels = {});

}  // namespace plat
