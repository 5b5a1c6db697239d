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

// Line k, 1 to 12.
inline constexpr const Line& line(int k) {
    return LineTable[static_cast<std::size_t>(k - 1)];
}

} // namespace quillbay
