#include "board.h"
#include "line_table.h"

namespace quillbay {

// The line check (`Timer5`): the lowest-numbered complete line not yet paid goes to the flash.
void Board::lineCheck() {
    s_.WinLine = 0;
    for (int k = 1; k <= 12; ++k) {
        int sum = 0;
        for (const CellRef& cell : line(k)) {
            sum += s_.Card(cell.c, cell.r);
        }
        if (s_.WinLine == 0 && sum == 0 && s_.LineOpen(k)) {
            s_.WinLine = static_cast<std::int16_t>(k);
            s_.LineOpen(k) = false;
        }
    }
    if (s_.WinLine > 0) {
        s_.LineFlashFrame = 1;
        timers_.enable(TimerId::LineFlash);
    }
    timers_.disable(TimerId::LineCheck);
}

} // namespace quillbay
