#pragma once

#include "board.h"
#include "board_events.h"
#include "board_widget.h"
#include "core_fakes.h"
#include "virtual_clock.h"

namespace quillbay::testing {

// The board widget on the core's virtual clock: every event and every advance
// of the clock is followed by a refresh, as the QTimer driver does it.
class VirtualBoard : public BoardEvents {
  public:
    explicit VirtualBoard(ScoreFiles& files) : files_(files) {}

    void deliver(const std::function<void(Board&)>& event) override {
        ++deliveries;
        event(board);
        widget.refresh();
    }
    void advance(std::int64_t milliseconds) {
        clock.advance(milliseconds);
        widget.refresh();
    }

    ScriptedRandom random{ScriptedRandom::AfterScript::Zero};
    RecordingSound sound;
    RecordingRequests requests;
    int deliveries = 0;

  private:
    ScoreFiles& files_;

  public:
    Board board{random, sound, files_, requests};
    VirtualClock clock{board};
    BoardWidget widget{board, *this};
};

} // namespace quillbay::testing
