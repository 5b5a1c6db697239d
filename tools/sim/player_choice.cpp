#include "player_choice.h"

#include "awards.h"
#include "line_table.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quillbay {

namespace {

// A set of card cells as bits, box b at bit b.
constexpr std::uint32_t cellBit(int c, int r) {
    return 1U << cellBox(c, r);
}

// Line k's cells, 1 to 12.
constexpr std::array<std::uint32_t, 13> LineCells = [] {
    std::array<std::uint32_t, 13> cells{};
    for (int k = 1; k <= 12; ++k) {
        for (const CellRef& cell : line(k)) {
            cells[static_cast<std::size_t>(k)] |= cellBit(cell.c, cell.r);
        }
    }
    return cells;
}();

// The lines through each cell of the card, as bits: bit k for line k.
constexpr std::array<std::uint32_t, CardCells + 1> LinesThrough = [] {
    std::array<std::uint32_t, CardCells + 1> lines{};
    for (int k = 1; k <= 12; ++k) {
        for (const CellRef& cell : line(k)) {
            lines[static_cast<std::size_t>(cellBox(cell.c, cell.r))] |= 1U << k;
        }
    }
    return lines;
}();

// The undaubed cell of a column (or of the whole card) that brings most lines
// nearest to completion.
int bestCell(const GameState& s, int column) {
    // A blue wild on a column with every cell daubed stays there for the rest of
    // the spin, and the player looks at it again on every tick.
    if (column != 0) {
        bool undaubed = false;
        for (int r = 1; r <= 5; ++r) {
            undaubed = undaubed || s.Card(column, r) != 0;
        }
        if (!undaubed) {
            return 0;
        }
    }
    std::uint32_t daubedCells = 0;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            daubedCells |= s.Card(c, r) == 0 ? cellBit(c, r) : 0;
        }
    }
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
            auto lines = LinesThrough[static_cast<std::size_t>(cellBox(c, r))];
            for (; lines != 0; lines &= lines - 1) {
                const int k = std::countr_zero(lines);
                if (s.LineOpen(k)) {
                    const int daubed =
                        std::popcount(daubedCells & LineCells[static_cast<std::size_t>(k)]);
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

} // namespace

bool boardIsIdle(const Board& board) {
    return board.timers().noneEnabledBut(TimerId::WhiteWildAnimation);
}

int daubChoice(const Board& board) {
    const GameState& s = board.state();
    const Timers& t = board.timers();
    const bool held = s.WhiteWildColumn > 0 && !t.enabled(TimerId::WhiteWildClosing);
    if (held && !t.enabled(TimerId::CardReveal)) {
        return bestCell(s, 0);
    }
    if (t.enabled(TimerId::LineCheck) || t.enabled(TimerId::LineFlash) ||
        t.enabled(TimerId::WhiteWildClosing) || t.enabled(TimerId::CardReveal)) {
        return 0;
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
                    return cellBox(c, r);
                }
            }
            continue;
        }
        if (s.ColumnClosed(c)) {
            continue;
        }
        if (draw == SymbolWildBlue || (draw == SymbolFree && s.free == FreesForBonus)) {
            if (const int box = bestCell(s, c); box != 0) {
                return box;
            }
        }
        if (draw == SymbolWildWhite && s.WhiteWildColumn == 0 && s.Picture(reelBox(c)).enabled) {
            return reelBox(c);
        }
    }
    return 0;
}

PlayerClick idleChoice(const Board& board) {
    const GameState& s = board.state();
    if (s.Ship == ShipState::GameOver || s.OpenLines == 0) {
        return {PlayerClick::On::Box, ShipCell};
    }
    if (s.ShipPending) {
        const int box = bestCell(s, 0);
        return {PlayerClick::On::Box, box != 0 ? box : 1};
    }
    return {PlayerClick::On::SpinArea};
}

PlayerClick nextClick(const Board& board) {
    if (const int box = daubChoice(board); box != 0) {
        return {PlayerClick::On::Box, box};
    }
    if (!boardIsIdle(board)) {
        return {};
    }
    return idleChoice(board);
}

} // namespace quillbay
