#pragma once
// A window timer: calls Tick every Interval milliseconds while Enabled.
//
// Enabling it, or giving it a new interval, starts the interval afresh. It never fires
// inside a blocking wait, at any depth: a tick that falls due then is owed, and once the
// outermost wait has ended and the input held meanwhile has been handled, each owed timer
// ticks once, in the order its ticks fell due. A timer of an unloaded window never ticks.

#include <QObject>
#include <cstdint>
#include <functional>

class QTimer;

namespace plat {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* owner);
    ~Timer() override;

    std::function<void()> Tick;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    void setInterval(int ms);

    // --- for the clock ---
    bool running() const { return enabled_ && interval_ > 0; }
    std::uint32_t nextDue() const { return nextDue_; }
    void setNextDue(std::uint32_t tick) { nextDue_ = tick; }
    void fire();
    // Records that a tick fell due inside a wait (the first such tick keeps its place in line).
    void owe();
    bool owed() const { return owed_; }
    // The place in line of the owed tick: lower fell due earlier.
    std::uint64_t owedSince() const { return owedSince_; }
    // Delivers the owed tick, unless a wait is in progress (then it stays owed).
    void deliverOwedTick();

private:
    void restart();
    void onRealTimeout();

    bool enabled_ = false;
    int interval_ = 0;
    bool canTick() const;

    bool owed_ = false;
    std::uint64_t owedSince_ = 0;
    std::uint32_t nextDue_ = 0;
    QTimer* realTimer_ = nullptr;
};

}  // namespace plat
