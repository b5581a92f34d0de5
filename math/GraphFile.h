#pragma once
// Graph files of Graphs & Charts: a child's saved graphs (NAME.qgs) and the lesson graphs
// (.qgr), both in the program folder, and the names a graph may be saved under.

#include "GraphModel.h"

#include <QString>

namespace graphs {

// Graph files: one record a line, CR LF, texts in double quotes.
//   type / title / horizontal title / vertical title / grid, min, max, divisions / N /
//   N lines of label, value, colour / percent
// Reading takes the whole file or nothing: a file that ends early, holds a word where a
// number belongs, or a number outside its range (type 0-2, N 0-12, colours 0-11, grid and
// percent 0 or 1, values within a Single) raises a RuntimeError that describes it. The scale's
// ends and the values come in as the number boxes show them (boxText), and values are written
// in the digits that read back to the same Single.
Graph readGraphFile(const QString& path);
// Writes through a temporary file, so a failed write leaves an old file whole. A double
// quote in a text is written as ' and a line break as a blank, so every text reads back.
void writeGraphFile(const QString& path, const Graph& graph);
// The name a graph is stored under: its first eight characters, upper-cased.
QString storedName(const QString& name);
// Whether a typed name names a file in the program folder: not empty or blank, and no '/', '\'
// or control character. A graph file that is there opens whatever else its name holds.
bool safeGraphName(const QString& name);
// Whether a typed name is one to save a graph under, a file name on every system: a safe name
// holding none of plat::CharactersNoFileNameHolds (\ / : * ? " < > |).
bool savableGraphName(const QString& name);

}  // namespace graphs
