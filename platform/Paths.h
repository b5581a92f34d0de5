#pragma once
// File names as the program builds them: backslashes are folder separators, and every part
// of a name is found without regard to upper and lower case.

#include <QString>
#include <QStringList>

namespace plat {

// The path of an existing file or folder that the name denotes, ignoring case; for a name
// with no match, the name with its separators made '/' (so opening it fails cleanly).
QString resolvePath(const QString& name);

// The path of the first of the names that denotes an existing file, or empty when none does.
// Every name is tried as written before any is looked up ignoring case, and then each folder
// is listed once for all the names in it.
QString existingFileAmong(const QStringList& names);

// The folder that holds the program: its own executable's folder, unless the test harness
// has set another.
QString programFolder();
void setProgramFolder(const QString& folder);

}  // namespace plat
