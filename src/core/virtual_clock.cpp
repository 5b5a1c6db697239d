#include "virtual_clock.h"

#include <bit>

namespace quillbay {

namespace {

// visit(i) for each bit i of `set`, the lowest first.
template <typename Visit> void forEachBit(std::uint32_t set, Visit visit) {
    for (; set != 0; set &= set - 1) {
        visit(std::countr_zero(set));
    }
}

} // namespace

VirtualClock::VirtualClock(Board& board) : board_(board) {
    for (const TimerSpec& spec : TimerTable) {
        schedule_[index(spec.id)].seenStarts = board_.timers().starts(spec.id);
    }
    sync();
}

void VirtualClock::sync() {
    const Timers& timers = board_.timers();
    // Most ticks (a splash frame, a flash frame) leave every timer as it was.
    if (synced_ && timers.changes() == seenChanges_) {
        return;
    }
    synced_ = true;
    seenChanges_ = timers.changes();
    // A timer that was off at the last sync and is off now needs nothing.
    forEachBit(timers.enabledSet() | scheduledSet_, [&](int i) {
        const auto id = static_cast<TimerId>(i);
        Schedule& entry = schedule_[i];
        if (!timers.enabled(id)) {
            entry.due = Never;
        } else if (!entry.scheduled() || entry.seenStarts != timers.starts(id)) {
            entry.due = now_ + timers.interval(id);
            entry.order = nextOrder_++;
        }
        entry.seenStarts = timers.starts(id);
    });
    scheduledSet_ = timers.enabledSet();
}

std::optional<std::int64_t> VirtualClock::nextDue() {
    sync();
    std::optional<std::int64_t> earliest;
    for (const Schedule& entry : schedule_) {
        if (entry.scheduled() && (!earliest || entry.due < *earliest)) {
            earliest = entry.due;
        }
    }
    return earliest;
}

std::optional<TimerId> VirtualClock::step(std::int64_t limit) {
    sync();
    // The earliest due tick; of ticks due together, the one scheduled first. Once
    // synced, they are the enabled timers, seldom more than three.
    int next = -1;
    forEachBit(scheduledSet_, [&](int i) {
        const Schedule& entry = schedule_[i];
        if (next < 0 || entry.due < schedule_[next].due ||
            (entry.due == schedule_[next].due && entry.order < schedule_[next].order)) {
            next = i;
        }
    });
    if (next < 0 || schedule_[next].due > now_ + limit) {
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
