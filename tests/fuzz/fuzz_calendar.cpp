// Calendar's calendar.dat through loadCalData, as the window reads it when it loads. A file it
// takes has every month at its normal length.

#include "CalData.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto calendar = fuzz::accepted([&] { return loadCalData(fuzz::inputFile(QStringLiteral("calendar.dat"), data, size)); });
    if (!calendar) return 0;
    for (int month = 1; month <= 12; ++month) {
        fuzz::expect(calendar->Cal_Count[month] == NormalMonthLengths[month - 1], "every month has its normal length");
    }
    return 0;
}
