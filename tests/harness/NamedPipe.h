#pragma once
// A named pipe in place of a file the program reads, and a watch over it. A reader that opens a
// pipe to read waits until something opens it to write, which here is never: such a reader would
// hold the test for ever. While a PipeWatch lives, a reader held on the pipe longer than the
// watch's patience is let go (the watch opens the pipe to write and closes it, so the reader
// reads an empty file), and readerWasHeld() says so: the test fails instead of hanging.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PipeWatch {
public:
    // Makes a named pipe at the path; false when it cannot.
    static bool make(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

    explicit PipeWatch(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : path_(QFile::encodeName(path)), watcher_([this, patience] { watch(patience); }) {}

    ~PipeWatch() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        watcher_.join();
    }

    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether a reader waited on the pipe until the watch let it go.
    bool readerWasHeld() const { return held_; }

private:
    void watch(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        if (stop_.wait_for(lock, patience, [this] { return stopped_; })) return;
        // Opening to write without waiting succeeds only while a reader has the pipe open.
        while (!stop_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopped_; })) {
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer < 0) continue;
            ::close(writer);
            held_ = true;
        }
    }

    const QByteArray path_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::atomic<bool> held_ = false;
    std::thread watcher_;  // last: it starts once the rest is made
};
