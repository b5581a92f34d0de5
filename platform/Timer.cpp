#include "Timer.h"

#include "App.h"
#include "Clock.h"

#include <QTimer>

namespace plat {

Timer::Timer(QObject* owner) : QObject(owner) {
    Clock::registerTimer(this);
    if (!Clock::isVirtual()) {
        realTimer_ = new QTimer(this);
        realTimer_->setTimerType(Qt::PreciseTimer);
        connect(realTimer_, &QTimer::timeout, this, &Timer::onRealTimeout);
    }
}

Timer::~Timer() { Clock::unregisterTimer(this); }

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

void Timer::restart() {
    owed_ = false;
    nextDue_ = Clock::tickCount() + static_cast<std::uint32_t>(interval_);
    if (!realTimer_) return;
    if (running()) {
        realTimer_->start(interval_);
    } else {
        realTimer_->stop();
    }
}

void Timer::onRealTimeout() {
    if (Clock::blocking()) {
        owe();
        return;
    }
    fire();
}

void Timer::fire() {
    if (!running()) return;
    owed_ = false;
    if (Tick) runHandler(Tick);
}

void Timer::deliverOwedTick() {
    if (!owed_) return;
    owed_ = false;
    if (running() && Tick) runHandler(Tick);
}

}  // namespace plat
