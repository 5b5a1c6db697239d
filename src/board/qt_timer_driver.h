#pragma once

#include "board_events.h"
#include "timers.h"

#include <QObject>

#include <array>
#include <cstdint>

class QTimer;

namespace quillbay {

class Board;

// The thirteen timers of Form1 as QTimers that follow the board's timer data.
// After every event the board sees, a switched-off timer is stopped and one that
// was switched on or re-timed since the last look is (re)started; then
// `eventHandled` tells the display to catch up.
class QtTimerDriver : public QObject, public BoardEvents {
    Q_OBJECT
  public:
    explicit QtTimerDriver(Board& board, QObject* parent = nullptr);

    void deliver(const std::function<void(Board&)>& event) override;

    QTimer* timer(TimerId id) const { return timers_[index(id)]; }

  signals:
    void eventHandled();

  private:
    void sync();

    Board& board_;
    std::array<QTimer*, TimerCount> timers_{};
    std::array<std::uint32_t, TimerCount> seenStarts_{};
};

} // namespace quillbay
