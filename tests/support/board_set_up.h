#pragma once

#include "board.h"

namespace quillbay::testing {

// Tests start from positions that would take many events to reach, so they
// write the board's state and timers directly. Only tests do.
struct BoardSetUp {
    static GameState& state(Board& board) { return board.s_; }
    static Timers& timers(Board& board) { return board.timers_; }
};

} // namespace quillbay::testing
