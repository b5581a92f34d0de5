#include "Clock.h"

#include "App.h"
#include "Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace plat {
namespace {

struct ClockState {
    bool virtualMode = false;
    std::uint32_t virtualTick = 0;
    QTime virtualTimeOfDay = QTime(10, 0);
    QDate virtualDate = QDate(2026, 12, 14);
    std::uint32_t virtualTickAtTimeOfDay = 0;
    int blockingDepth = 0;
    std::vector<Timer*> timers;
    std::function<void(std::uint32_t)> waitObserver;
    bool deliveryPosted = false;
    std::vector<std::function<void()>> outsideWaits;
    QEventLoop* waitLoop = nullptr;  // the innermost real wait's loop
};

ClockState& state() {
    static ClockState s;
    return s;
}

QElapsedTimer& realClock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

void scheduleOwedTicks();

// The timer whose owed tick fell due first (none if no tick is owed); owedCount, if given, gets
// how many timers owe one.
Timer* earliestOwedTimer(int* owedCount = nullptr) {
    Timer* first = nullptr;
    int owed = 0;
    for (Timer* timer : state().timers) {
        if (!timer->owed()) continue;
        ++owed;
        if (!first || timer->owedSince() < first->owedSince()) first = timer;
    }
    if (owedCount) *owedCount = owed;
    return first;
}

// Delivers the earliest owed tick, after the input held during the wait (which reaches its
// windows first, whatever order the window system would give them). One tick a time: input
// held during that tick's own waits comes before the next owed tick.
void deliverOwedTicks() {
    ClockState& s = state();
    s.deliveryPosted = false;
    if (s.blockingDepth > 0) return;  // the outermost wait schedules the delivery again
    std::vector<std::function<void()>> jobs;
    jobs.swap(s.outsideWaits);
    for (const auto& job : jobs) job();
    if (s.blockingDepth > 0) return;
    // With no tick owed there is nothing the held input must come before: it reaches its windows
    // through the event loop as usual. (A loop run from here would also hold back what was
    // posted before it, such as the first paint of controls just shown.)
    if (!earliestOwedTimer()) return;
    QCoreApplication::processEvents();
    if (s.blockingDepth > 0) return;
    // Looked for again: the held input may have stopped timers or let others fall due.
    int owed = 0;
    Timer* first = earliestOwedTimer(&owed);
    if (!first) return;
    if (owed > 1) scheduleOwedTicks();
    first->deliverOwedTick();
}

// Ticks owed by timers that fell due during a wait, delivered once the running handler returns.
void scheduleOwedTicks() {
    ClockState& s = state();
    if (s.deliveryPosted || !QCoreApplication::instance()) return;
    s.deliveryPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &deliverOwedTicks, Qt::QueuedConnection);
}

// The virtual clock moves to tick; timers falling due meanwhile owe a tick (inside a wait)
// or fire in time order (otherwise).
void runVirtualClockTo(std::uint32_t target) {
    ClockState& s = state();
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : s.timers) {
            if (!timer->running()) continue;
            const auto dueIn = static_cast<std::int32_t>(timer->nextDue() - s.virtualTick);
            const auto targetIn = static_cast<std::int32_t>(target - s.virtualTick);
            if (dueIn > targetIn) continue;
            if (!next || static_cast<std::int32_t>(timer->nextDue() - next->nextDue()) < 0) next = timer;
        }
        if (!next) break;
        if (static_cast<std::int32_t>(next->nextDue() - s.virtualTick) > 0) s.virtualTick = next->nextDue();
        next->setNextDue(s.virtualTick + static_cast<std::uint32_t>(next->Interval()));
        if (s.blockingDepth > 0) {
            next->owe();
        } else {
            next->fire();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (static_cast<std::int32_t>(target - s.virtualTick) > 0) s.virtualTick = target;
}

void blockVirtual(std::uint32_t ms) {
    ClockState& s = state();
    if (s.waitObserver) s.waitObserver(ms);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    runVirtualClockTo(s.virtualTick + ms);
}

// Sleeps in a nested loop until the wait's end, or until Clock::wake says that done() may
// have come true; painting goes on meanwhile and input waits in the window system's queue.
void blockReal(std::uint32_t ms, const std::function<bool()>& done) {
    ClockState& s = state();
    const std::uint32_t start = Clock::tickCount();
    QEventLoop loop;
    QEventLoop* outer = s.waitLoop;
    s.waitLoop = &loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        const std::uint32_t elapsed = Clock::tickCount() - start;
        if (elapsed >= ms || (done && done())) break;
        deadline.start(static_cast<int>(ms - elapsed));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    s.waitLoop = outer;
}

}  // namespace

std::uint32_t Clock::tickCount() {
    if (state().virtualMode) return state().virtualTick;
    return static_cast<std::uint32_t>(realClock().elapsed());
}

float Clock::secondsSinceMidnight() {
    const ClockState& s = state();
    if (!s.virtualMode) return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    const std::uint32_t sinceSet = s.virtualTick - s.virtualTickAtTimeOfDay;
    const qint64 ms = (s.virtualTimeOfDay.msecsSinceStartOfDay() + static_cast<qint64>(sinceSet)) % 86400000;
    return static_cast<float>(ms) / 1000.0f;
}

QDate Clock::today() { return state().virtualMode ? state().virtualDate : QDate::currentDate(); }

void Clock::block(std::uint32_t ms) { blockUntil(ms, {}); }

void Clock::blockUntil(std::uint32_t ms, const std::function<bool()>& done) {
    if (ms == 0) return;
    ClockState& s = state();
    ++s.blockingDepth;
    if (s.virtualMode) {
        blockVirtual(ms);
    } else {
        blockReal(ms, done);
    }
    --s.blockingDepth;
    if (s.blockingDepth == 0) scheduleOwedTicks();
    endHandlerIfErrorCame();
}

void Clock::runOutsideWaits(std::function<void()> job) {
    state().outsideWaits.push_back(std::move(job));
    scheduleOwedTicks();
}

void Clock::wake() {
    if (QEventLoop* loop = state().waitLoop) loop->quit();
}

bool Clock::blocking() { return state().blockingDepth > 0; }

void Clock::setVirtual(bool on) { state().virtualMode = on; }

bool Clock::isVirtual() { return state().virtualMode; }

void Clock::setVirtualTick(std::uint32_t tick) {
    ClockState& s = state();
    s.virtualTickAtTimeOfDay = tick - (s.virtualTick - s.virtualTickAtTimeOfDay);
    s.virtualTick = tick;
    for (Timer* timer : s.timers) {
        if (timer->running()) timer->setNextDue(tick + static_cast<std::uint32_t>(timer->Interval()));
    }
}

void Clock::setVirtualTimeOfDay(QTime time, QDate date) {
    ClockState& s = state();
    s.virtualTimeOfDay = time;
    s.virtualDate = date;
    s.virtualTickAtTimeOfDay = s.virtualTick;
}

void Clock::advance(std::uint32_t ms) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    runVirtualClockTo(state().virtualTick + ms);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Clock::setWaitObserver(std::function<void(std::uint32_t)> observer) { state().waitObserver = std::move(observer); }

void Clock::registerTimer(Timer* timer) { state().timers.push_back(timer); }

void Clock::unregisterTimer(Timer* timer) {
    auto& timers = state().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

}  // namespace plat
