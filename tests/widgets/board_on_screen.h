#pragma once

#include "board_events.h"
#include "board_widget.h"
#include "virtual_board.h"

namespace quillbay::testing {

// The board widget over the virtual board: every event and every advance of
// the clock is followed by a refresh, as the QTimer driver does it. Nothing
// happens by chance: after its script the random source gives 0.0.
class BoardOnScreen : public VirtualBoard, public BoardEvents {
  public:
    explicit BoardOnScreen(ScoreFiles& scoreFiles)
        : VirtualBoard(scoreFiles, ScriptedRandom::AfterScript::Zero) {
        board.tellNewsTo(widget.news());
    }

    void deliver(const std::function<void(Board&)>& event) override {
        ++deliveries;
        event(board);
        widget.refresh();
    }
    void advance(std::int64_t milliseconds) {
        clock.advance(milliseconds);
        widget.refresh();
    }

    int deliveries = 0;
    BoardWidget widget{board, *this};
};

} // namespace quillbay::testing
