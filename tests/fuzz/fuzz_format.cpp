// Number formats: a value (the first eight bytes, as a Double) shown through a pattern (the
// rest, as UTF-8), in Double and in Single; the same bytes read as a typed number by Val, and
// that number joined to text by Str. An overflow is the program's own error, not a fault.

#include "Format.h"
#include "FuzzInput.h"
#include "RuntimeError.h"

#include <cstring>

namespace {

void formatBoth(double value, const QString& pattern) {
    try {
        plat::Format(value, pattern);
        plat::Format(static_cast<float>(value), pattern);
    } catch (const plat::RuntimeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value) return 0;
    std::memcpy(&value, data, sizeof value);
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char*>(data + sizeof value),
                                              static_cast<qsizetype>(size - sizeof value));
    formatBoth(value, pattern);
    const double typed = plat::Val(pattern);
    formatBoth(typed, pattern);
    plat::Str(typed);
    plat::Str(static_cast<float>(typed));
    return 0;
}
