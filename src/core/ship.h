#pragma once

#include <cstdint>

namespace quillbay {

// The values of `Ship`: how far the game has come towards its end. A new game
// sets ShipPlaying from any of them.
inline constexpr std::int16_t ShipPlaying = 0;     // a game runs, or none has started
inline constexpr std::int16_t ShipGameOver = 1;    // the ship waits for the click that ends it
inline constexpr std::int16_t ShipEnded = 2;       // clicked; the total stays out of the table
inline constexpr std::int16_t ShipEntersTable = 3; // the high-score window takes the total
inline constexpr std::int16_t ShipTableSaved = 4;  // the high-score window has saved it

} // namespace quillbay
