#pragma once

#include "board.h"

namespace quillbay {

// What a simple player clicks next, read off the board as a player sees it.
struct PlayerClick {
    enum class On { Nothing, Box, SpinArea };
    On on = On::Nothing;
    int box = 0; // 1 to 30, when on a box
};

// Nothing runs but, perhaps, a held white wild's animation.
bool boardIsIdle(const Board& board);

// A daub or a white wild the current spin allows now: the box, or 0.
int daubChoice(const Board& board);

// What to click on an idle board: the ship when a card or the game is done, a
// cell when the game's end waits for one, otherwise the spin area.
PlayerClick idleChoice(const Board& board);

// The next click: a daub the spin allows; else, once the board is idle, what
// idleChoice says; else nothing yet.
PlayerClick nextClick(const Board& board);

} // namespace quillbay
