#pragma once
// A window timer: calls Tick every Interval milliseconds while Enabled.
//
// Enabling it, or giving it a new interval, starts the interval afresh. It never fires
// inside a blocking wait: a tick that falls due then is owed and delivered once afterwards.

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
    void owe() { owed_ = true; }
    void deliverOwedTick();

private:
    void restart();
    void onRealTimeout();

    bool enabled_ = false;
    int interval_ = 0;
    bool owed_ = false;
    std::uint32_t nextDue_ = 0;
    QTimer* realTimer_ = nullptr;
};

}  // namespace plat
