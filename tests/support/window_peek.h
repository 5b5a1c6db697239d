#pragma once

#include "board_widget.h"
#include "help_window.h"
#include "high_score_window.h"
#include "main_window.h"
#include "qt_timer_driver.h"

#include <vector>

namespace quillbay::testing {

// What the window tests read of a window beyond what a player can see: where
// the keyboard's mark rests, the help page shown, the rows the high-score
// window prints and the total's place in them. Only tests look; the windows
// befriend this and show nothing of it to the rest of the game.
struct WindowPeek {
    static BoardWidget* boardWidget(const MainWindow& window) { return window.boardWidget_; }
    static QtTimerDriver* timerDriver(const MainWindow& window) { return window.driver_; }

    static HotSpot* labelspin(const BoardWidget& board) { return board.Labelspin_; }
    static MarkPlace markPlace(const BoardWidget& board) { return board.markPlace_; }
    static bool markShown(const BoardWidget& board) { return board.markShown_; }
    static FocusMark* focusMark(const BoardWidget& board) { return board.focusMark_; }

    static int helpPage(const HelpWindow& help) { return help.HelpPage_; }

    static int beatenCount(const HighScoreWindow& table) { return table.state_.BeatenCount; }
    static const std::vector<PrintedRow>& rowsShown(const HighScoreWindow& table) {
        return table.rows_;
    }
};

} // namespace quillbay::testing
