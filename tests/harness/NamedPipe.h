#pragma once
// A named pipe in place of a file the program reads, and a watch over it. A reader that opens a
// pipe to read waits until something opens it to write, which here is never: such a reader would
// hold the test for ever. While a PipeWatch lives, a reader held on the pipe longer than the
// watch's patience is let go (the watch opens the pipe to write and closes it, so the reader
// reads an empty file), and readerWasHeld() says so: the test fails instead of hanging.

#include "Watcher.h"

#include <QFile>
#include <QString>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PipeWatch {
public:
    // Makes a named pipe at the path; false when it cannot.
    static bool make(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

    explicit PipeWatch(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : path_(QFile::encodeName(path)), watcher_(patience, [this] { letReaderGo(); }) {}

    // Whether a reader waited on the pipe until the watch let it go.
    bool readerWasHeld() const { return held_; }

private:
    // Opening to write without waiting succeeds only while a reader has the pipe open.
    void letReaderGo() {
        const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer < 0) return;
        ::close(writer);
        held_ = true;
    }

    const QByteArray path_;
    std::atomic<bool> held_ = false;
    Watcher watcher_;  // last: it starts once the rest is made
};
