/*
 * Drives one game by alternating clicks with single steps of the virtual clock. Each pass may
 * click at random, then daubs what daubChoice offers, makes the idle click if no timer that
 * matters is running, and lets one timer fire. Clicks go through two small wrappers, so that
 * afterEvent hears of them once the board has reacted.
 */
#include "auto_player.h"

#include "player_choice.h"

namespace quillbay {

AutoPlayer::AutoPlayer(Board& board, VirtualClock& clock, std::uint64_t seed, bool randomClicks)
    : board_(board), clock_(clock), random_(seed), randomClicks_(randomClicks) {}

void AutoPlayer::clickPicture(int box) {
    board_.clickPicture(box);
    if (afterEvent) {
        afterEvent("click");
    }
}

void AutoPlayer::clickLabelspin() {
    board_.clickLabelspin();
    if (afterEvent) {
        afterEvent("spin");
    }
}

void AutoPlayer::randomClick() {
    // Of 32 equal chances, 0 spins, 1 to 30 click that box and 31 does nothing.
    std::uniform_int_distribution<int> what(0, 31);
    const int box = what(random_);
    if (box == 0) {
        clickLabelspin();
    } else if (box <= 30) {
        clickPicture(box);
    }
}

AutoPlayer::GameResult AutoPlayer::playGame(std::int64_t tickLimit) {
    GameResult result;
    // A reference to the live state: later reads see what clicks and ticks have changed.
    const GameState& s = board_.state();
    board_.startNewGame();
    while (board_.timers().enabled(TimerId::NewGameDeal) && clock_.step()) {
    }
    if (afterEvent) {
        afterEvent("Timer0");
    }
    std::bernoulli_distribution impatient(0.02);
    for (std::int64_t ticks = 0; ticks < tickLimit; ++ticks) {
        if (s.Ship >= ShipState::Ended) {
            result.total = s.PlayerTotal;
            result.sheets = s.sheet;
            return result;
        }
        if (randomClicks_ && impatient(random_)) {
            randomClick();
        }
        while (const int box = daubChoice(board_)) {
            const GameState before = s;
            clickPicture(box);
            // The clock stands still in this loop, so an ignored click would be offered again
            // forever.
            if (s == before) {
                break; // the click changed nothing: wait for the clock
            }
            if (board_.timers().enabled(TimerId::LineCheck)) {
                break; // wait for this daub's line check
            }
        }
        if (boardIsIdle(board_)) {
            if (const PlayerClick click = idleChoice(board_); click.on == PlayerClick::On::Box) {
                clickPicture(click.box);
            } else {
                clickLabelspin();
            }
            if (boardIsIdle(board_) && s.Ship < ShipState::Ended) {
                // Nothing the player can do starts anything: a stuck board.
                result.finished = false;
                return result;
            }
        }
        if (const auto ticked = clock_.step()) {
            if (*ticked == TimerId::NormalDraw) {
                // Counted when the draw timer fires, not on the click, so ignored spin clicks add
                // nothing.
                ++result.spins;
            }
            if (afterEvent) {
                afterEvent(name(*ticked).data());
            }
        }
    }
    // Unfinished games carry their spins, but total and sheets stay 0.
    result.finished = false;
    return result;
}

} // namespace quillbay
