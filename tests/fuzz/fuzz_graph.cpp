// Graph files (.qgs, .qgr) through graphs::readGraphFile, as Graphs & Charts opens them. A
// graph it takes keeps to the ranges the window draws from (type, points, colours, grid and
// percent choices) and holds only numbers its boxes show whole: the scale's ends as texts that
// fit a number box and read back to the same Single, values that a box shows and reads back.
// It is saved with graphs::writeGraphFile, opens again with the same numbers and saves again to
// the same bytes.

#include "Format.h"
#include "FuzzInput.h"
#include "GraphFile.h"

#include <algorithm>

namespace {

// The numbers of two graphs alike; their texts are compared as written, since the writer
// turns a double quote into ' and a line break into a blank.
bool sameNumbers(const graphs::Graph& a, const graphs::Graph& b) {
    if (a.type != b.type || a.grid != b.grid || a.percent != b.percent || a.points.size() != b.points.size() ||
        a.minText != b.minText || a.maxText != b.maxText || a.divText != b.divText)
        return false;
    for (qsizetype i = 0; i < a.points.size(); ++i) {
        if (a.points[i].value != b.points[i].value || a.points[i].colorIndex != b.points[i].colorIndex) return false;
    }
    return true;
}

// A number box's text: at most its length, and what the box shows again for its value.
bool boxShown(const QString& text) {
    return text.size() <= graphs::NumberLength && graphs::boxText(graphs::singleValue(text)) == text;
}

bool shownWhole(const graphs::Graph& graph) {
    return boxShown(graph.minText) && boxShown(graph.maxText) &&
           std::all_of(graph.points.cbegin(), graph.points.cend(), [](const graphs::Point& point) {
               return graphs::singleValue(graphs::boxText(point.value)) == point.value;
           });
}

bool withinRanges(const graphs::Graph& graph) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(graph.type, 0, 2) && within(graph.grid, 0, 1) && within(graph.percent, 0, 1) &&
           graph.points.size() <= graphs::MaxPoints &&
           std::all_of(graph.points.cbegin(), graph.points.cend(),
                       [&](const graphs::Point& point) { return within(point.colorIndex, 0, graphs::PaletteSize - 1); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto graph = fuzz::accepted([&] { return graphs::readGraphFile(fuzz::inputFile(QStringLiteral("GRAPH.qgs"), data, size)); });
    if (!graph) return 0;
    fuzz::expect(withinRanges(*graph), "a graph taken keeps to its ranges");
    fuzz::expect(shownWhole(*graph), "a graph taken holds numbers its boxes show and read back");
    const QString first = fuzz::scratchPath(QStringLiteral("FIRST.qgs"));
    const QString second = fuzz::scratchPath(QStringLiteral("SECOND.qgs"));
    graphs::writeGraphFile(first, *graph);
    const graphs::Graph reopened = graphs::readGraphFile(first);
    fuzz::expect(sameNumbers(reopened, *graph), "a saved graph opens with the same numbers");
    graphs::writeGraphFile(second, reopened);
    fuzz::expect(fuzz::contents(first) == fuzz::contents(second), "a saved graph opens as the same graph");
    return 0;
}
