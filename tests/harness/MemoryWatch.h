#pragma once
// A watch over the memory a step takes. A reader that reads a device without end (/dev/zero in
// place of a file) takes memory until the machine has none left. While a MemoryWatch lives,
// the test process growing by more than the watch's bound ends the test at once with a message
// saying so: the test fails instead of taking the machine's memory.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <unistd.h>

class MemoryWatch {
public:
    explicit MemoryWatch(long long boundBytes)
        : bound_(boundBytes), start_(residentBytes()), watcher_([this] { watch(); }) {}

    ~MemoryWatch() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        watcher_.join();
    }

    MemoryWatch(const MemoryWatch&) = delete;
    MemoryWatch& operator=(const MemoryWatch&) = delete;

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
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stop_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopped_; })) {
            if (residentBytes() - start_ > bound_)
                qFatal("The step took more than the %lld MB it may: a reader reads without end", bound_ >> 20);
        }
    }

    const long long bound_;
    const long long start_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::thread watcher_;  // last: it starts once the rest is made
};
