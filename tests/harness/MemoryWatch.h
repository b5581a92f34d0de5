#pragma once
// A watch over the memory a step takes. A reader that reads a device without end (/dev/zero in
// place of a file) takes memory until the machine has none left. While a MemoryWatch lives,
// the test process growing by more than the watch's bound ends the test at once with a message
// saying so: the test fails instead of taking the machine's memory.

#include "Watcher.h"

#include <QtGlobal>

#include <cstdio>

#include <unistd.h>

class MemoryWatch {
public:
    explicit MemoryWatch(long long boundBytes)
        : bound_(boundBytes), start_(residentBytes()), watcher_(std::chrono::milliseconds(0), [this] { check(); }) {}

    // The memory the process holds, in bytes (its resident pages).
    static long long residentBytes() {
        long long pages = 0;
        long long resident = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        return resident * ::sysconf(_SC_PAGESIZE);
    }

private:
    void check() const {
        if (residentBytes() - start_ > bound_)
            qFatal("The step took more than the %lld MB it may: a reader reads without end or past its limit",
                   bound_ >> 20);
    }

    const long long bound_;
    const long long start_;
    Watcher watcher_;  // last: it starts once the rest is made
};
