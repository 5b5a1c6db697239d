/*
 * Works out where a move takes the mark, from its arguments alone. Vertical moves are settled
 * first because they work from every row; the rest need a box row.
 */
#include "mark_moves.h"

namespace quillbay {

namespace {

// One step round a cycle of `count` places numbered from 1.
int wrapped(int place, int step, int count) {
    // Adding count keeps the left side of % from going negative: place 1, step -1, count 5 gives
    // (0 - 1 + 5) % 5 + 1 = 5.
    return (place - 1 + step + count) % count + 1;
}

} // namespace

MarkPlace moved(MarkPlace from, MarkMove move) {
    MarkPlace to = from;
    switch (move) {
    case MarkMove::Up:
        to.row = wrapped(from.row, -1, MarkPlace::SpinRow);
        return to;
    case MarkMove::Down:
        to.row = wrapped(from.row, +1, MarkPlace::SpinRow);
        return to;
    case MarkMove::Left:
    case MarkMove::Right:
    case MarkMove::RowStart:
    case MarkMove::RowEnd:
        break;
    }
    if (from.onSpinArea()) {
        return from;
    }
    switch (move) {
    case MarkMove::Left:
        to.column = wrapped(from.column, -1, BoxColumns);
        break;
    case MarkMove::Right:
        to.column = wrapped(from.column, +1, BoxColumns);
        break;
    case MarkMove::RowStart:
        to.column = 1;
        break;
    case MarkMove::RowEnd:
        to.column = BoxColumns;
        break;
    case MarkMove::Up:
    case MarkMove::Down:
        break;
    }
    return to;
}

} // namespace quillbay
