#pragma once

#include "game_state.h"

#include <QStringList>

namespace quillbay {

// What a blind player is told when the board changes from `before` to `after`:
// a daub, a reel box opening and what its symbol did, a line, a full card and
// its bonus, the ships, the next sheet and the end of the game. One sentence
// for each; nothing for what only moves (splashes, flashes, turning wilds).
QStringList narration(const GameState& before, const GameState& after);

// The scoreboard as one sentence: spins remaining, the totals, the best score,
// the sheet and the FREE symbols.
QString scoreboardText(const GameState& state);

// What the "Free Spins" label counts, for its description.
QString freeSpinsDescription();

} // namespace quillbay
