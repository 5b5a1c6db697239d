#pragma once

#include "score_entry.h"

#include <cstdint>

namespace quillbay {

// How many entries the total beats: those whose Score is strictly lower, the
// empty ones counting with their Score 0. Ties therefore go below.
int beatenCount(const ScoreTable& table, std::int32_t total);

// Puts `entry` at position 11 - BeatenCount, moving the entries below it one
// place down and dropping entry 10. With BeatenCount 0 nothing changes. A table
// out of order (damaged, or edited by hand) is first sorted best first, ties
// keeping their order, so that it is sorted after the insert.
void enterScore(ScoreTable& table, int BeatenCount, const ScoreEntry& entry);

} // namespace quillbay
