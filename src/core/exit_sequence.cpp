#include "board.h"

namespace quillbay {

// File > Exit: closing the main window stops every game timer; timer00 plays the
// farewell and ends the program four seconds later.
void Board::startExitSequence() {
    timers_.disableAll();
    timers_.resetInterval(TimerId::ExitSequence);
    timers_.enable(TimerId::ExitSequence);
}

void Board::exitTick() {
    if (timers_.interval(TimerId::ExitSequence) == designInterval(TimerId::ExitSequence)) {
        timers_.setInterval(TimerId::ExitSequence, ExitWait);
        PlaySound(SoundExit);
        return;
    }
    timers_.disable(TimerId::ExitSequence);
    windows_.endProgram();
}

} // namespace quillbay
