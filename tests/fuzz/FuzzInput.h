#pragma once
// What every fuzz target shares: the fuzzer's bytes laid down as the file the program opens,
// under that file's own name, in a folder of the run's own; and the check that ends the run
// as a crash when something the program wrote does not read back the same.

#include "RuntimeError.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

// Writes the bytes as a file of this name in the run's folder and returns its path.
QString inputFile(const QString& name, const std::uint8_t* data, std::size_t size);
// The path of a file of this name in the run's folder, for a file a target writes itself.
QString scratchPath(const QString& name);
// The whole contents of a file.
QByteArray contents(const QString& path);
// Aborts the run, naming what differed, when the condition does not hold.
void expect(bool condition, const char* what);

// What a reader gives, or nothing when it refuses the input with the program's own error
// (any other exception is a fault and ends the run).
template <typename Read>
auto accepted(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const plat::RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace fuzz
