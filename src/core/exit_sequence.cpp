#include "board.h"

namespace quillbay {

// File > Exit: closing the main window stops every game timer; timer00 plays the
// farewell and ends the program four seconds later.
void Board::startExitSequence() {
    timers_.disableAll();
    timers_.resetInterval(TimerId::timer00);
    timers_.enable(TimerId::timer00);
}

void Board::exitTick() {
    if (timers_.interval(TimerId::timer00) == designInterval(TimerId::timer00)) {
        timers_.setInterval(TimerId::timer00, ExitWait);
        PlaySound(SoundExit);
        return;
    }
    timers_.disable(TimerId::timer00);
    windows_.endProgram();
}

} // namespace quillbay
