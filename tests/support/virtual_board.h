#pragma once

#include "board.h"
#include "board_set_up.h"
#include "core_fakes.h"
#include "virtual_clock.h"

namespace quillbay::testing {

// The board on a virtual clock, with fakes all round: the one set-up that the
// core tests and the window tests build on. Its score files are a fake unless
// a test hands in real ones.
class VirtualBoard {
  public:
    explicit VirtualBoard(
        ScriptedRandom::AfterScript afterScript = ScriptedRandom::AfterScript::SeededGenerator)
        : random(afterScript), scoreFiles_(files) {
        board.tellNewsTo(news);
    }
    VirtualBoard(ScoreFiles& scoreFiles, ScriptedRandom::AfterScript afterScript)
        : random(afterScript), scoreFiles_(scoreFiles) {
        board.tellNewsTo(news);
    }

    ScriptedRandom random;
    RecordingSound sound;
    FakeScoreFiles files;
    RecordingRequests windows;
    RecordingNews news;

  private:
    ScoreFiles& scoreFiles_;

  public:
    Board board{random, sound, scoreFiles_, windows};
    VirtualClock clock{board};

    // The position a test starts from.
    GameState& s = BoardSetUp::state(board);
    Timers& timers = BoardSetUp::timers(board);
};

} // namespace quillbay::testing
