#pragma once

#include "board.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quillbay {

// Delivers the board's timer ticks on a clock that only moves when asked, in
// time order, so a whole game runs in microseconds and every run repeats.
// A timer that is switched on (or re-timed) at time t first ticks at t + interval
// and then every interval after; a click made between two calls is seen at the
// next call, at the current time.
class VirtualClock {
  public:
    explicit VirtualClock(Board& board);

    std::int64_t now() const { return now_; }

    // Runs every tick due up to now + milliseconds, then stands at that time.
    void advance(std::int64_t milliseconds);

    // Runs the next due tick, if one is due within `limit` milliseconds, and
    // stands at its time. Returns the timer that ticked.
    std::optional<TimerId> step(std::int64_t limit = INT64_MAX / 4);

    // The time of the next tick, if any timer runs.
    std::optional<std::int64_t> nextDue();

  private:
    static constexpr std::int64_t Never = INT64_MAX;
    struct Schedule {
        std::int64_t due = Never; // Never while the timer is off
        std::uint64_t order = 0;  // ticks due at the same time go in this order
        std::uint32_t seenStarts = 0;
        bool scheduled() const { return due != Never; }
    };
    void sync();

    Board& board_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool synced_ = false;
    std::uint32_t seenChanges_ = 0;
    std::uint32_t scheduledSet_ = 0; // the timers whose ticks are due, bit i for timer i
    std::array<Schedule, TimerCount> schedule_{};
};

} // namespace quillbay
