#pragma once

#include "board.h"
#include "virtual_clock.h"

#include <cstdint>
#include <functional>
#include <random>

namespace quillbay {

// Plays whole games on the virtual clock as a simple player would: it daubs what
// each spin allows as soon as the rules let it, takes up white wilds, spins when
// the board is idle and clicks the ship when a card or the game is done. With
// `randomClicks` it also clicks anywhere at random moments, as an impatient
// player does, to shake out the phases' guards.
class AutoPlayer {
  public:
    struct GameResult {
        std::int32_t total = 0;
        std::int32_t sheets = 0;
        std::int32_t spins = 0;
        bool finished = true; // false when the game ran past the tick limit
    };

    AutoPlayer(Board& board, VirtualClock& clock, std::uint64_t seed, bool randomClicks = false);

    // Called after every event the player or the clock delivers.
    std::function<void(const char* event)> afterEvent;

    GameResult playGame(std::int64_t tickLimit = 2'000'000);

  private:
    void randomClick();
    void clickPicture(int box);
    void clickLabelspin();

    Board& board_;
    VirtualClock& clock_;
    std::mt19937_64 random_;
    bool randomClicks_;
};

} // namespace quillbay
