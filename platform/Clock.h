#pragma once
// Time for the program: the 32-bit millisecond tick count, the seconds since midnight,
// the date, and the blocking wait that holds the child's input.
//
// A blocking wait (Clock::block) keeps windows repainting but holds every click, key and
// close request until it ends, then lets them through in their order; timers that fall due
// meanwhile owe one tick. No tick runs inside any wait, however deep: after the outermost
// wait the held input is handled first, then each owed timer ticks once, in the order its
// tick fell due. In the test harness the clock is virtual: a wait advances it at once, and
// timers fire only when the harness advances it.

#include <QDate>
#include <QTime>
#include <cstdint>
#include <functional>

namespace plat {

class Timer;

class Clock {
public:
    // Milliseconds since an arbitrary start; wraps after about 49.7 days.
    static std::uint32_t tickCount();
    // Seconds since midnight, as the program's clock-seeded generator and timers use them.
    static float secondsSinceMidnight();
    static QDate today();

    // Blocks for at least ms milliseconds as described above. A wait of 0 returns at once.
    static void block(std::uint32_t ms);
    // Blocks until done() returns true or ms milliseconds have passed. The wait sleeps until
    // its end; whatever may make done() true early calls wake().
    static void blockUntil(std::uint32_t ms, const std::function<bool()>& done);
    static void wake();
    // Runs job once the running handler lets the event loop go on, or after the outermost
    // wait if one is in progress then (a window's Paint, say).
    static void runOutsideWaits(std::function<void()> job);
    // True while a blocking wait runs (timers then owe their tick instead of firing).
    static bool blocking();

    // --- virtual clock, for the test harness ---
    static void setVirtual(bool on);
    static bool isVirtual();
    static void setVirtualTick(std::uint32_t tick);
    static void setVirtualTimeOfDay(QTime time, QDate date = QDate(2026, 12, 14));
    // Advances the virtual clock by ms, firing due timers in time order.
    static void advance(std::uint32_t ms);
    // Called with the wait's length at the start of every blocking wait on the virtual
    // clock, so a test can deliver input "during" the wait.
    static void setWaitObserver(std::function<void(std::uint32_t)> observer);

    // --- for Timer ---
    static void registerTimer(Timer* timer);
    static void unregisterTimer(Timer* timer);
};

}  // namespace plat
