// Vidi Zavez!'s thief.dat through loadThiefData, as the window reads it when it loads. A file
// it takes must make cases: the case maker redraws a cell until it finds an unused one, which
// the loader's checks promise it will.

#include "FuzzInput.h"
#include "ThiefCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto thief = fuzz::accepted([&] { return loadThiefData(fuzz::inputFile(QStringLiteral("thief.dat"), data, size)); });
    if (!thief) return 0;
    // A boys' case at the first level and a girls' case at the last.
    for (const qint32 caseNumber : {1000011, 2300005}) {
        ThiefCase made;
        Make_Case(*thief, caseNumber, made);
    }
    return 0;
}
