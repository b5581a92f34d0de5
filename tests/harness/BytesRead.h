#pragma once
// The bytes a test step reads. A reader that reads a whole file before it looks at the file's
// size reads 50 MB or a gigabyte where it should have stopped at its limit; the bytes it read
// show that whatever the machine's load. A BytesRead counts what the process reads (every read
// of a file, a pipe or a device, by any of its threads) from its making on, by the kernel's own
// count in /proc/self/io. Without that file (a kernel without task I/O accounting) the test ends
// at once saying so, instead of passing unchecked.

#include <QtGlobal>

#include <cstdio>

class BytesRead {
public:
    BytesRead() : start_(soFar()) {}

    // The bytes read since the count was made.
    long long bytes() const { return soFar() - start_; }

    // The bytes the process has read since it started.
    static long long soFar() {
        long long read = -1;
        if (std::FILE* io = std::fopen("/proc/self/io", "r")) {
            if (std::fscanf(io, "rchar: %lld", &read) != 1) read = -1;
            std::fclose(io);
        }
        if (read < 0)
            qFatal("/proc/self/io gives no count of the bytes this process read: the test cannot tell what a step read");
        return read;
    }

private:
    const long long start_;
};
