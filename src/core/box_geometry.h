#pragma once

namespace quillbay {

// The thirty picture boxes stand in a grid of five columns and six rows: rows 1
// to 5 are the card, Picture1 to Picture25 row by row; row 6 is the reel row,
// Picture26 to Picture30. The one place where a box number and its column and
// row turn into each other, for the core, the board widget, the spoken names
// and the keyboard's mark.
inline constexpr int BoxColumns = 5;
inline constexpr int CardRows = 5;
inline constexpr int ReelRow = 6;
inline constexpr int CardCells = BoxColumns * CardRows;
inline constexpr int BoxCount = BoxColumns * ReelRow;

// The box in column c and row r, the reel row included.
inline constexpr int boxAt(int c, int r) {
    return (r - 1) * BoxColumns + c;
}
// The cell of column c and row r of the card.
inline constexpr int cellBox(int c, int r) {
    return boxAt(c, r);
}
// The reel box under column c.
inline constexpr int reelBox(int c) {
    return boxAt(c, ReelRow);
}

inline constexpr int columnOf(int box) {
    return (box - 1) % BoxColumns + 1;
}
inline constexpr int rowOf(int box) {
    return (box - 1) / BoxColumns + 1;
}
inline constexpr bool isReelBox(int box) {
    return rowOf(box) == ReelRow;
}

inline constexpr int ShipCell = cellBox(3, 3);

} // namespace quillbay
