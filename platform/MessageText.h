#pragma once
// What a message may show of a file: its name, and a piece of its text. A broken file can
// hold anything (megabytes on one line, binary bytes), and a message box lays out all it is
// given, so every file name and every quoted field goes through here first.

#include <QString>

namespace plat {

// The most characters a message quotes of one field or name.
constexpr int MessageFieldLength = 40;

// A text from a file as a message quotes it: every control or other character that cannot be
// shown becomes "?", and a text longer than MessageFieldLength characters is cut to that
// length, its last character an ellipsis.
QString messageField(const QString& text);

// A file as a message names it: its own name without the folders (backslashes separate them
// too), quoted like a field.
QString messageFileName(const QString& path);

// The message for a file larger than its reader's limit: "File uspres.dat is too large (more
// than 140800 bytes)".
QString fileTooLargeMessage(const QString& path, qint64 limit);

}  // namespace plat
