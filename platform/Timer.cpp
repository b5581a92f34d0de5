#include "Timer.h"

#include "App.h"
#include "Clock.h"
#include "Form.h"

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

void Timer::onRealTimeout() { fire(); }

void Timer::owe() {
    static std::uint64_t sequence = 0;
    if (owed_) return;
    owed_ = true;
    owedSince_ = ++sequence;
}

// A timer ticks while it runs, outside every wait, and only for a window still loaded.
bool Timer::canTick() const {
    if (!running() || !Tick || Clock::blocking()) return false;
    for (QObject* owner = parent(); owner; owner = owner->parent()) {
        if (auto* form = qobject_cast<Form*>(owner)) return !form->retired();
    }
    return true;
}

void Timer::fire() {
    if (Clock::blocking()) {
        owe();
        return;
    }
    owed_ = false;
    if (canTick()) runHandler(Tick);
}

void Timer::deliverOwedTick() {
    if (!owed_ || Clock::blocking()) return;
    owed_ = false;
    if (canTick()) runHandler(Tick);
}

}  // namespace plat
