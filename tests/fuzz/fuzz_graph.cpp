// Graph files (.qgs, .qgr) through graphs::readGraphFile, as Graphs & Charts opens them. A
// graph it takes is saved with graphs::writeGraphFile, opens again with the same numbers and
// saves again to the same bytes.

#include "FuzzInput.h"
#include "GraphFile.h"

namespace {

// The numbers of two graphs alike; their texts are compared as written, since the writer
// turns a double quote into ' and a line break into a blank.
bool sameNumbers(const graphs::Graph& a, const graphs::Graph& b) {
    if (a.type != b.type || a.grid != b.grid || a.percent != b.percent || a.points.size() != b.points.size()) return false;
    for (qsizetype i = 0; i < a.points.size(); ++i) {
        if (a.points[i].value != b.points[i].value || a.points[i].colorIndex != b.points[i].colorIndex) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto graph = fuzz::accepted([&] { return graphs::readGraphFile(fuzz::inputFile(QStringLiteral("GRAPH.qgs"), data, size)); });
    if (!graph) return 0;
    const QString first = fuzz::scratchPath(QStringLiteral("FIRST.qgs"));
    const QString second = fuzz::scratchPath(QStringLiteral("SECOND.qgs"));
    graphs::writeGraphFile(first, *graph);
    const graphs::Graph reopened = graphs::readGraphFile(first);
    fuzz::expect(sameNumbers(reopened, *graph), "a saved graph opens with the same numbers");
    graphs::writeGraphFile(second, reopened);
    fuzz::expect(fuzz::contents(first) == fuzz::contents(second), "a saved graph opens as the same graph");
    return 0;
}
