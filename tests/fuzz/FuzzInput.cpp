#include "FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

const QTemporaryDir& runFolder() {
    static const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder: %s\n", qPrintable(folder.errorString()));
        std::abort();
    }
    return folder;
}

}  // namespace

QString scratchPath(const QString& name) { return runFolder().filePath(name); }

QString inputFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString path = scratchPath(name);
    // A new file each time: cutting an existing one short makes some file systems flush it to
    // disk at once, which would slow every run many times over.
    QFile::remove(path);
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                             static_cast<qint64>(size);
    expect(written, "the input file could be written");
    return path;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    expect(file.open(QIODevice::ReadOnly), "a file the target wrote can be opened");
    return file.readAll();
}

void expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz: expected that %s\n", what);
    std::abort();
}

}  // namespace fuzz
