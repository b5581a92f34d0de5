// The settings file lumb52.ini through Read_Settings, as the menu reads it at start. A file it
// takes is written back by Write_Settings, and that file reads and writes again to the same
// bytes: what the program writes is what it reads.

#include "FuzzInput.h"
#include "Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = fuzz::accepted([&] {
        Read_Settings(fuzz::inputFile(QStringLiteral("lumb52.ini"), data, size));
        return true;
    });
    if (!read) return 0;
    const QString first = fuzz::scratchPath(QStringLiteral("first.ini"));
    const QString second = fuzz::scratchPath(QStringLiteral("second.ini"));
    Write_Settings(first);
    Read_Settings(first);
    Write_Settings(second);
    fuzz::expect(fuzz::contents(first) == fuzz::contents(second), "written settings read back the same");
    return 0;
}
