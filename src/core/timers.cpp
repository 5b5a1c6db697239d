#include "timers.h"

namespace quillbay {

Timers::Timers() {
    for (const TimerSpec& spec : TimerTable) {
        timers_[index(spec.id)].interval = spec.designInterval;
    }
}

void Timers::enable(TimerId id) {
    Timer& timer = timers_[index(id)];
    if (!timer.enabled) {
        timer.enabled = true;
        ++timer.starts;
    }
}

void Timers::disable(TimerId id) {
    timers_[index(id)].enabled = false;
}

void Timers::setInterval(TimerId id, int milliseconds) {
    Timer& timer = timers_[index(id)];
    timer.interval = milliseconds;
    // A running timer restarts its countdown, also when the interval is the same.
    if (timer.enabled) {
        ++timer.starts;
    }
}

void Timers::disableGameTimers() {
    for (int i = index(TimerId::NewGameDeal); i <= index(TimerId::FullCardFlash); ++i) {
        timers_[i].enabled = false;
    }
}

void Timers::disableAll() {
    for (Timer& timer : timers_) {
        timer.enabled = false;
    }
}

} // namespace quillbay
