#include "auto_player.h"

#include "awards.h"
#include "line_table.h"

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

// Nothing runs but, perhaps, a held white wild's animation.
bool AutoPlayer::idle() const {
    for (const TimerSpec& spec : TimerTable) {
        if (spec.id != TimerId::Timer3 && board_.timers().enabled(spec.id)) {
            return false;
        }
    }
    return true;
}

// The undaubed cell of a column (or of the whole card) that brings most lines
// nearest to completion.
int AutoPlayer::bestCell(int column) const {
    const GameState& s = board_.state();
    int best = 0;
    int bestScore = -1;
    for (int c = 1; c <= 5; ++c) {
        if (column != 0 && c != column) {
            continue;
        }
        for (int r = 1; r <= 5; ++r) {
            if (s.Card(c, r) == 0) {
                continue;
            }
            int score = 0;
            for (int k = 1; k <= 12; ++k) {
                int daubed = 0;
                bool through = false;
                for (const CellRef& cell : line(k)) {
                    daubed += s.Card(cell.c, cell.r) == 0 ? 1 : 0;
                    through = through || (cell.c == c && cell.r == r);
                }
                if (through && s.LineOpen(k) == 1) {
                    score += daubed * daubed + 1;
                }
            }
            if (score > bestScore) {
                bestScore = score;
                best = cellBox(c, r);
            }
        }
    }
    return best;
}

// One daub, if the current spin allows one now.
bool AutoPlayer::daubSomething() {
    const GameState& s = board_.state();
    const Timers& t = board_.timers();
    const bool held = s.WhiteWildColumn > 0 && !t.enabled(TimerId::Timer4);
    if (held && !t.enabled(TimerId::Timer1)) {
        if (const int box = bestCell(0); box != 0) {
            clickPicture(box);
            return true;
        }
        return false;
    }
    if (t.enabled(TimerId::Timer5) || t.enabled(TimerId::Timer6) || t.enabled(TimerId::Timer4) ||
        t.enabled(TimerId::Timer1)) {
        return false;
    }
    for (int c = 1; c <= 5; ++c) {
        // A player sees a column's result only once its reel box has opened.
        if (s.RevealStep <= c) {
            continue;
        }
        const int draw = s.Draw(c);
        if (draw > 0 && draw < FirstSymbol) {
            for (int r = 1; r <= 5; ++r) {
                if (s.Card(c, r) == draw) {
                    clickPicture(cellBox(c, r));
                    return true;
                }
            }
            continue;
        }
        if (s.ColumnClosed(c) != 0) {
            continue;
        }
        if (draw == SymbolWildBlue || (draw == SymbolFree && s.free == FreesForBonus)) {
            if (const int box = bestCell(c); box != 0) {
                clickPicture(box);
                return true;
            }
        }
        if (draw == SymbolWildWhite && s.WhiteWildColumn == 0 && s.Picture(reelBox(c)).enabled) {
            clickPicture(reelBox(c));
            return true;
        }
    }
    return false;
}

void AutoPlayer::randomClick() {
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
    const GameState& s = board_.state();
    board_.startNewGame();
    while (board_.timers().enabled(TimerId::Timer0) && clock_.step()) {
    }
    if (afterEvent) {
        afterEvent("Timer0");
    }
    std::bernoulli_distribution impatient(0.02);
    for (std::int64_t ticks = 0; ticks < tickLimit; ++ticks) {
        if (s.Ship >= 2) {
            result.total = s.PlayerTotal;
            result.sheets = s.sheet;
            return result;
        }
        if (randomClicks_ && impatient(random_)) {
            randomClick();
        }
        while (daubSomething()) {
            if (board_.timers().enabled(TimerId::Timer5)) {
                break; // wait for this daub's line check
            }
        }
        if (idle()) {
            if (s.Ship == 1 || s.OpenLines == 0) {
                clickPicture(ShipCell);
            } else if (s.ShipPending == 1) {
                clickPicture(bestCell(0) != 0 ? bestCell(0) : 1);
            } else {
                clickLabelspin();
            }
            if (idle() && s.Ship < 2) {
                // Nothing the player can do starts anything: a stuck board.
                result.finished = false;
                return result;
            }
        }
        if (const auto ticked = clock_.step()) {
            if (*ticked == TimerId::Timer10) {
                ++result.spins;
            }
            if (afterEvent) {
                afterEvent(name(*ticked).data());
            }
        }
    }
    result.finished = false;
    return result;
}

} // namespace quillbay
