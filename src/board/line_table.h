#pragma once

#include <array>

namespace quillbay {

struct CellRef {
    int c; // column, 1 to 5
    int r; // row, 1 to 5
};

using Line = std::array<CellRef, 5>;

// The twelve lines in the order the line check tests them: rows 1 to 5,
// columns 1 to 5, then the two diagonals.
inline constexpr std::array<Line, 12> LineTable{{
    {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    {{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
    {{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    {{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
    {{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
    {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
    {{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
    {{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}},
    {{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
    {{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}},
    {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    {{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}},
}};

// Line k of the rules, 1 to 12.
inline constexpr const Line& line(int k) {
    return LineTable[static_cast<std::size_t>(k - 1)];
}

// Awards.
inline constexpr int DaubPoints = 200;
inline constexpr int BonusSheetDaubExtra = 50;
inline constexpr int LinePoints = 1000;
inline constexpr int BonusSheetLineExtra = 1000;
inline constexpr int MoneyPoints = 1000;
inline constexpr int BonusSheetMoneyExtra = 500;
inline constexpr int SpinsAtNewGame = 20;
inline constexpr int SpinsAfterFullCard = 5;

// The sheet bonus, by the spins left when the full-card flash ends.
inline constexpr int sheetBonus(int spinsLeft) {
    if (spinsLeft > 2) {
        return 10000;
    }
    if (spinsLeft == 2) {
        return 7000;
    }
    if (spinsLeft == 1) {
        return 4000;
    }
    return 2000;
}

} // namespace quillbay
