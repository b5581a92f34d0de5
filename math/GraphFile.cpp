#include "GraphFile.h"

#include "Files.h"
#include "Format.h"
#include "MessageText.h"
#include "RuntimeError.h"

#include <algorithm>

namespace graphs {
namespace {

// The records of a graph file: type, three titles, the scale, the number of points, at most
// MaxPoints points and the percent choice. A title or a label is as long as its box holds,
// with its quotes; the rest of every record is a few numbers, far shorter than 1 KB.
constexpr qint64 GraphFileLimit = (3 + MaxPoints) * (plat::LongestBoxText + 2) + (6 + MaxPoints + 1) * 1024;

int checkedRange(int value, int lowest, int highest, const QString& what, const QString& path) {
    if (value < lowest || value > highest)
        throw plat::RuntimeError(plat::err::InvalidData, QStringLiteral("%1 %2 is not between %3 and %4 (file %5)")
                                                             .arg(what)
                                                             .arg(value)
                                                             .arg(lowest)
                                                             .arg(highest)
                                                             .arg(plat::messageFileName(path)));
    return value;
}

// A text as a graph file can hold it: no double quote, no line break.
QString fileText(QString text) {
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    for (QChar& c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return text;
}

// A value as the file holds it: the shortest decimal that reads back to the same Single (a
// Single's seven digits may not: 1.2345679 would come back as 1.234568).
double fileNumber(float value) { return plat::Val(plat::fittedNumberText(value, 64)); }

}  // namespace

Graph readGraphFile(const QString& path) {
    plat::SeqReader in(path, GraphFileLimit);
    Graph graph;
    graph.type = checkedRange(in.readInteger(), 0, 2, QStringLiteral("Graph type"), path);
    graph.title = in.readString();
    graph.xTitle = in.readString();
    graph.yTitle = in.readString();
    graph.grid = checkedRange(in.readInteger(), 0, 1, QStringLiteral("Grid lines"), path);
    // Every number comes in as the boxes show it, so what the window shows reads back the same.
    graph.minText = boxText(boxValue(in.readSingle()));
    graph.maxText = boxText(boxValue(in.readSingle()));
    graph.divText = QString::number(in.readInteger());
    const int n = checkedRange(in.readInteger(), 0, MaxPoints, QStringLiteral("Number of points"), path);
    for (int i = 0; i < n; ++i) {
        Point point;
        point.label = in.readString();
        point.value = boxValue(in.readSingle());
        point.colorIndex = checkedRange(in.readInteger(), 0, PaletteSize - 1, QStringLiteral("Colour"), path);
        graph.points.append(point);
    }
    graph.percent = checkedRange(in.readInteger(), 0, 1, QStringLiteral("Show percentages"), path);
    return graph;
}

void writeGraphFile(const QString& path, const Graph& graph) {
    plat::SeqWriter out(path);
    out.writeFields({graph.type});
    out.writeFields({fileText(graph.title)});
    out.writeFields({fileText(graph.xTitle)});
    out.writeFields({fileText(graph.yTitle)});
    out.writeFields({graph.grid, plat::Val(graph.minText), plat::Val(graph.maxText), plat::Val(graph.divText)});
    out.writeFields({static_cast<int>(graph.points.size())});
    for (const Point& point : graph.points)
        out.writeFields({fileText(point.label), fileNumber(point.value), point.colorIndex});
    out.writeFields({graph.percent});
    out.close();
}

QString storedName(const QString& name) { return name.left(8).toUpper(); }

bool safeGraphName(const QString& name) {
    if (name.trimmed().isEmpty()) return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c.unicode() == 127;
    });
}

bool savableGraphName(const QString& name) { return safeGraphName(name) && !plat::holdsCharacterNoFileNameHolds(name); }

}  // namespace graphs
