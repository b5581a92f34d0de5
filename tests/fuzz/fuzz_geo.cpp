// A geography quiz's content file through loadGeoFile, as the window reads it when it loads:
// usgeo.dat with US Geography's layout, or wgeo.dat with World Geography's (the build makes
// one target of each). A file it takes has every centre within the map's 16-bit range.

#include "FuzzInput.h"
#include "GeoQuiz.h"
#include "WGeoQuiz.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef FUZZ_WORLD_GEOGRAPHY
    const QString name = QStringLiteral("wgeo.dat");
    const GeoFileLayout& layout = WorldGeoLayout();
#else
    const QString name = QStringLiteral("usgeo.dat");
    const GeoFileLayout& layout = UsGeoLayout();
#endif
    const auto geo = fuzz::accepted([&] { return loadGeoFile(fuzz::inputFile(name, data, size), layout); });
    if (!geo) return 0;
    fuzz::expect(geo->Count == layout.Records, "a file taken has every record");
    constexpr int lowest = std::numeric_limits<qint16>::min();
    constexpr int highest = std::numeric_limits<qint16>::max();
    const auto onMap = [&](int centre) {
        return centre - layout.Centre_Margin >= lowest && centre + layout.Centre_Margin <= highest;
    };
    for (int i = 1; i <= geo->Count; ++i) {
        fuzz::expect(onMap(geo->Map_X.at(i)) && onMap(geo->Map_Y.at(i)), "every centre lies on the map with its margin");
    }
    return 0;
}
