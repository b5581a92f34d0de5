// A geography quiz's content file through loadGeoFile, as the window reads it when it loads:
// usgeo.dat with US Geography's layout, or wgeo.dat with World Geography's (the build makes
// one target of each). A file it takes has every centre on its map, but those of the records
// shown in insets beside it, which stay within the 16-bit range.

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
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    for (int i = 1; i <= geo->Count; ++i) {
        const int x = geo->Map_X.at(i);
        const int y = geo->Map_Y.at(i);
        if (layout.Off_Map.contains(i)) {
            fuzz::expect(within(x, lowest, highest) && within(y, lowest, highest), "an inset's centre stays in range");
        } else {
            fuzz::expect(within(x, 0, layout.Map_Width) && within(y, 0, layout.Map_Height), "every centre lies on its map");
        }
    }
    return 0;
}
