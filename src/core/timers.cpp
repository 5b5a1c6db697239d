/*
 * Switching a timer flips its bit and bumps counters; no tick is delivered here, since a driver
 * reads this state and acts on it.
 */
#include "timers.h"

namespace quillbay {

Timers::Timers() {
    for (const TimerSpec& spec : TimerTable) {
        timers_[index(spec.id)].interval = spec.designInterval;
    }
}

void Timers::enable(TimerId id) {
    // A timer already running is left alone, so its countdown does not start over.
    if (!enabled(id)) {
        running_ |= bit(id);
        ++timers_[index(id)].starts;
        ++changes_;
    }
}

void Timers::disable(TimerId id) {
    if (enabled(id)) {
        running_ &= ~bit(id);
        ++changes_;
    }
}

void Timers::setInterval(TimerId id, int milliseconds) {
    Timer& timer = timers_[index(id)];
    timer.interval = milliseconds;
    ++changes_;
    // A running timer restarts its countdown, also when the interval is the same.
    if (enabled(id)) {
        ++timer.starts;
    }
}

void Timers::disableGameTimers() {
    // Relies on the enum's order: numbers 0 to 8 stop, while Splash to ExitSequence keep their
    // state.
    for (int i = index(TimerId::NewGameDeal); i <= index(TimerId::FullCardFlash); ++i) {
        disable(static_cast<TimerId>(i));
    }
}

void Timers::disableAll() {
    for (const TimerSpec& spec : TimerTable) {
        disable(spec.id);
    }
}

} // namespace quillbay
