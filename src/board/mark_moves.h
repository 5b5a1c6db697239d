#pragma once

#include "box_geometry.h"

namespace quillbay {

// Where the keyboard's mark rests: a box of the 5 × 6 grid (rows 1 to 5 the
// card, row 6 the reel row) or the spin area, which stands below the reel row
// as a seventh row of one place. The column is kept on the spin area, so that
// the mark comes back to the column it left.
struct MarkPlace {
    int column = 1; // 1 to 5
    int row = 1;    // 1 to 6, or SpinRow

    static constexpr int SpinRow = ReelRow + 1;

    bool onSpinArea() const { return row == SpinRow; }
    // Picture1 to Picture30 under the mark; 0 on the spin area.
    int box() const { return onSpinArea() ? 0 : boxAt(column, row); }

    friend bool operator==(const MarkPlace&, const MarkPlace&) = default;
};

enum class MarkMove { Left, Right, Up, Down, RowStart, RowEnd };

// Left and Right wrap within the row; Up and Down wrap within the column,
// passing the spin area below the reel row; Home and End go to the row's ends.
// On the spin area only Up and Down move.
MarkPlace moved(MarkPlace from, MarkMove move);

} // namespace quillbay
