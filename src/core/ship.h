#pragma once

#include <cstdint>

namespace quillbay {

// The values of `Ship`: how far the game has come towards its end, in this
// order. A new game sets Playing from any of them.
enum class ShipState : std::int16_t {
    Playing = 0,     // a game runs, or none has started
    GameOver = 1,    // the ship waits for the click that ends it
    Ended = 2,       // clicked; the total stays out of the table
    EntersTable = 3, // the high-score window takes the total
    TableSaved = 4,  // the high-score window has saved it
};

} // namespace quillbay
