#pragma once
// Whether a drawing (SVG) names nothing outside itself, judged on its bytes before anything
// draws it.
//
// Qt's drawing reader opens what a drawing names itself: the file an <image> names (by a whole
// name, or beside the working folder for any other, "#x" too), the style sheet an
// <?xml-stylesheet?> instruction names, and a picture written into the drawing as data, which
// it hands to the image readers whatever the data says it is, so an inner drawing is drawn by
// the same reader and opens what it names. Opening a named pipe waits for ever and reading a
// device never ends, so a drawing is drawn only when it names nothing the reader would open:
//
// - no processing instruction (the XML declaration at the very start is the declaration, not
//   an instruction), no document type, no entity left unread;
// - every href, by any prefix and in any letters, is a fragment of the drawing itself ("#id")
//   on an element that looks its target up there, or a raster picture (PNG, JPEG, GIF) written
//   into the drawing as base64 data, which the image readers take for that format; an <image>
//   names a picture by data only;
// - every url(...) in an attribute or a style names a fragment, and no style imports another;
// - not compressed (what compressed bytes name cannot be seen).
//
// The drawing is read as the drawing reader reads it (the same XML reader, its namespaces left
// unprocessed) up to where that reader stops: the first closing </svg>. What follows it is never
// read by anyone and is not judged.

#include <QByteArray>

namespace plat {

bool DrawingNamesNothing(const QByteArray& bytes);

namespace drawing_check {

// The look that settles most drawings without parsing them: read as UTF-8 (no NUL byte, no
// other encoding declared), nothing after the XML declaration that could open a processing
// instruction, a document type or a character reference ("<?", "<!", "&"), and no "href",
// "url(" or "@import" in any letters. It never takes a drawing the full reading refuses; it
// leaves the rest to it.
bool PlainlyNamesNothing(const QByteArray& bytes);

// The full reading, token by token, as the drawing reader reads the drawing.
bool ParsedNamesNothing(const QByteArray& bytes);

}  // namespace drawing_check

}  // namespace plat
