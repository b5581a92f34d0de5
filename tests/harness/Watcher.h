#pragma once
// A thread that watches over a test step: after a first wait it runs its check every 10 ms
// until the watcher is destroyed, which stops it at once and waits for it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class Watcher {
public:
    Watcher(std::chrono::milliseconds firstWait, std::function<void()> check)
        : check_(std::move(check)), thread_([this, firstWait] { run(firstWait); }) {}

    ~Watcher() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        thread_.join();
    }

    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

private:
    void run(std::chrono::milliseconds firstWait) {
        std::unique_lock lock(mutex_);
        const auto stopped = [this] { return stopped_; };
        if (stop_.wait_for(lock, firstWait, stopped)) return;
        do {
            check_();
        } while (!stop_.wait_for(lock, std::chrono::milliseconds(10), stopped));
    }

    std::function<void()> check_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};
