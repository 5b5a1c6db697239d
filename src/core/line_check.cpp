#include "board.h"
#include "line_table.h"

#include <algorithm>

namespace quillbay {

// The line check (`Timer5`): the lowest-numbered complete line not yet paid goes to the flash.
void Board::lineCheck() {
    s_.WinLine = 0;
    for (int k = 1; k <= 12; ++k) {
        const auto daubed = [this](const CellRef& cell) { return s_.Card(cell.c, cell.r) == 0; };
        if (s_.LineOpen(k) && std::ranges::all_of(line(k), daubed)) {
            s_.WinLine = static_cast<std::int16_t>(k);
            s_.LineOpen(k) = false;
            break;
        }
    }
    if (s_.WinLine > 0) {
        s_.LineFlashFrame = 1;
        timers_.enable(TimerId::LineFlash);
    }
    timers_.disable(TimerId::LineCheck);
}

} // namespace quillbay
