#include "virtual_clock.h"

namespace quillbay {

VirtualClock::VirtualClock(Board& board) : board_(board) {
    for (const TimerSpec& spec : TimerTable) {
        schedule_[index(spec.id)].seenStarts = board_.timers().starts(spec.id);
    }
    sync();
}

void VirtualClock::sync() {
    const Timers& timers = board_.timers();
    for (const TimerSpec& spec : TimerTable) {
        Schedule& entry = schedule_[index(spec.id)];
        if (!timers.enabled(spec.id)) {
            entry.scheduled = false;
        } else if (!entry.scheduled || entry.seenStarts != timers.starts(spec.id)) {
            entry.scheduled = true;
            entry.due = now_ + timers.interval(spec.id);
            entry.order = nextOrder_++;
        }
        entry.seenStarts = timers.starts(spec.id);
    }
}

std::optional<std::int64_t> VirtualClock::nextDue() {
    sync();
    std::optional<std::int64_t> earliest;
    for (const Schedule& entry : schedule_) {
        if (entry.scheduled && (!earliest || entry.due < *earliest)) {
            earliest = entry.due;
        }
    }
    return earliest;
}

std::optional<TimerId> VirtualClock::step(std::int64_t limit) {
    sync();
    int next = -1;
    for (int i = 0; i < TimerCount; ++i) {
        const Schedule& entry = schedule_[i];
        if (!entry.scheduled || entry.due > now_ + limit) {
            continue;
        }
        if (next < 0 || entry.due < schedule_[next].due ||
            (entry.due == schedule_[next].due && entry.order < schedule_[next].order)) {
            next = i;
        }
    }
    if (next < 0) {
        return std::nullopt;
    }
    const auto id = static_cast<TimerId>(next);
    Schedule& entry = schedule_[next];
    now_ = entry.due;
    const std::uint32_t startsBefore = board_.timers().starts(id);
    board_.tick(id);
    // A timer that runs on keeps its cadence; one that was restarted by its own
    // handler is rescheduled from now by the next sync.
    if (board_.timers().enabled(id) && board_.timers().starts(id) == startsBefore) {
        entry.due += board_.timers().interval(id);
        entry.order = nextOrder_++;
    }
    return id;
}

void VirtualClock::advance(std::int64_t milliseconds) {
    const std::int64_t target = now_ + milliseconds;
    while (step(target - now_)) {
    }
    now_ = target;
    sync();
}

} // namespace quillbay
