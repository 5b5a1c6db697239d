#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillbay {

// The thirteen timers of the main window, in the order of its timer table,
// named for what their ticks do.
enum class TimerId {
    NewGameDeal,
    CardReveal,
    ReelReveal,
    WhiteWildAnimation,
    WhiteWildClosing,
    LineCheck,
    LineFlash,
    BlueWildAnimation,
    FullCardFlash,
    Splash,
    NormalDraw,
    GameOver,
    ExitSequence
};

inline constexpr int TimerCount = 13;

struct TimerSpec {
    TimerId id;
    std::string_view name; // the timer's own name: its QTimer's object name, and in tests
    int designInterval;    // milliseconds
};

inline constexpr std::array<TimerSpec, TimerCount> TimerTable{{
    {TimerId::NewGameDeal, "Timer0", 1},
    {TimerId::CardReveal, "Timer1", 75}, // and the first draw of a sheet
    {TimerId::ReelReveal, "Timer2", 1000},
    {TimerId::WhiteWildAnimation, "Timer3", 75},
    {TimerId::WhiteWildClosing, "Timer4", 1},
    {TimerId::LineCheck, "Timer5", 50},
    {TimerId::LineFlash, "Timer6", 75},           // the winning line's
    {TimerId::BlueWildAnimation, "Timer7", 1000}, // 75 while it runs
    {TimerId::FullCardFlash, "Timer8", 1000},     // 75 once it runs
    {TimerId::Splash, "Timer9", 1},               // over the reel row
    {TimerId::NormalDraw, "Timer10", 1},
    {TimerId::GameOver, "timer11", 1},
    {TimerId::ExitSequence, "timer00", 1}, // 4000 after its first tick
}};

// The table is in the enum's order, so a timer's place in it is its number.
static_assert([] {
    for (int i = 0; i < TimerCount; ++i) {
        if (static_cast<int>(TimerTable[static_cast<std::size_t>(i)].id) != i) {
            return false;
        }
    }
    return true;
}());

inline constexpr int index(TimerId id) {
    return static_cast<int>(id);
}
inline constexpr std::string_view name(TimerId id) {
    return TimerTable[index(id)].name;
}
inline constexpr int designInterval(TimerId id) {
    return TimerTable[index(id)].designInterval;
}

// The pace of the blue-wild and full-card animations once their
// resting second is over.
inline constexpr int AnimationFrameInterval = 75;
// The exit sequence's wait between the farewell and the end of the program.
inline constexpr int ExitWait = 4000;

// Timers as data: the handlers switch and re-time them; a driver (QTimer in the
// game, a virtual clock in tests) delivers the ticks.
class Timers {
  public:
    Timers();

    void enable(TimerId id);
    void disable(TimerId id);
    bool enabled(TimerId id) const { return (running_ & bit(id)) != 0; }

    // Re-timing a running timer restarts its countdown: the new interval counts
    // from now.
    void setInterval(TimerId id, int milliseconds);
    int interval(TimerId id) const { return timers_[index(id)].interval; }
    // Back to the interval of the timer table, as setInterval does it.
    void resetInterval(TimerId id) { setInterval(id, designInterval(id)); }

    // Counts every start and restart, so that a driver that looks only after an
    // event still sees a timer that was switched off and on again within it.
    std::uint32_t starts(TimerId id) const { return timers_[index(id)].starts; }

    // Counts every change to which timers run and when they next tick, so that a
    // driver can pass over the many ticks that change none.
    std::uint32_t changes() const { return changes_; }

    // The enabled timers as a set of bits, bit i for the timer numbered i.
    std::uint32_t enabledSet() const { return running_; }

    // No timer runs but, perhaps, `id`.
    bool noneEnabledBut(TimerId id) const { return (running_ & ~bit(id)) == 0; }

    // `Timer0` to `Timer8` (NewGameDeal to FullCardFlash) together: what the load, the new game,
    // the next-sheet deal and the normal draw switch off.
    void disableGameTimers();
    void disableAll();

  private:
    static constexpr std::uint32_t bit(TimerId id) { return 1U << index(id); }

    struct Timer {
        int interval = 0;
        std::uint32_t starts = 0;
    };
    std::array<Timer, TimerCount> timers_{};
    std::uint32_t running_ = 0; // a bit for each enabled timer, by its number
    std::uint32_t changes_ = 0;
};

} // namespace quillbay
