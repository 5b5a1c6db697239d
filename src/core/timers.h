#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillbay {

// The thirteen timers of the main window, in the order of its timer table.
enum class TimerId {
    Timer0,
    Timer1,
    Timer2,
    Timer3,
    Timer4,
    Timer5,
    Timer6,
    Timer7,
    Timer8,
    Timer9,
    Timer10,
    timer11,
    timer00
};

inline constexpr int TimerCount = 13;

struct TimerSpec {
    TimerId id;
    std::string_view name;
    int designInterval; // milliseconds
};

inline constexpr std::array<TimerSpec, TimerCount> TimerTable{{
    {TimerId::Timer0, "Timer0", 1},    // new-game reset and card deal
    {TimerId::Timer1, "Timer1", 75},   // card reveal and first draw of a sheet
    {TimerId::Timer2, "Timer2", 1000}, // reel reveal
    {TimerId::Timer3, "Timer3", 75},   // white-wild animation
    {TimerId::Timer4, "Timer4", 1},    // white-wild closing
    {TimerId::Timer5, "Timer5", 50},   // line check
    {TimerId::Timer6, "Timer6", 75},   // winning-line flash
    {TimerId::Timer7, "Timer7", 1000}, // blue-wild animation (75 while it runs)
    {TimerId::Timer8, "Timer8", 1000}, // full-card flash (75 once it runs)
    {TimerId::Timer9, "Timer9", 1},    // splash over the reel row
    {TimerId::Timer10, "Timer10", 1},  // normal draw
    {TimerId::timer11, "timer11", 1},  // game-over event
    {TimerId::timer00, "timer00", 1},  // exit sequence (4000 after its first tick)
}};

inline constexpr int index(TimerId id) {
    return static_cast<int>(id);
}
inline constexpr std::string_view name(TimerId id) {
    return TimerTable[index(id)].name;
}
inline constexpr int designInterval(TimerId id) {
    return TimerTable[index(id)].designInterval;
}

// The pace of the blue-wild and full-card animations (Timer7, Timer8) once their
// resting second is over.
inline constexpr int AnimationFrameInterval = 75;
// timer00's wait between the farewell and the end of the program.
inline constexpr int ExitWait = 4000;

// Timers as data: the handlers switch and re-time them; a driver (QTimer in the
// game, a virtual clock in tests) delivers the ticks.
class Timers {
  public:
    Timers();

    void enable(TimerId id);
    void disable(TimerId id);
    bool enabled(TimerId id) const { return timers_[index(id)].enabled; }

    // Re-timing a running timer restarts its countdown: the new interval counts
    // from now.
    void setInterval(TimerId id, int milliseconds);
    int interval(TimerId id) const { return timers_[index(id)].interval; }
    // Back to the interval of the timer table, as setInterval does it.
    void resetInterval(TimerId id) { setInterval(id, designInterval(id)); }

    // Counts every start and restart, so that a driver that looks only after an
    // event still sees a timer that was switched off and on again within it.
    std::uint32_t starts(TimerId id) const { return timers_[index(id)].starts; }

    // `Timer0` to `Timer8` together: what the load, the new game, the next-sheet
    // deal and the normal draw switch off.
    void disableGameTimers();
    void disableAll();

  private:
    struct Timer {
        bool enabled = false;
        int interval = 0;
        std::uint32_t starts = 0;
    };
    std::array<Timer, TimerCount> timers_{};
};

} // namespace quillbay
