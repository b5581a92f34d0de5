// The drawing check (DrawingNamesNothing) on any bytes, the check every drawing passes before the
// drawing reader reads it. What it promises: the cheap look that settles most drawings takes
// nothing that the full reading, token by token, refuses, so the look can never let through a
// drawing that names another file.

#include "DrawingCheck.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (plat::drawing_check::PlainlyNamesNothing(bytes))
        fuzz::expect(plat::drawing_check::ParsedNamesNothing(bytes), "the cheap look takes only what the full reading takes");
    return 0;
}
