/*
 * Builds the secondary window asked for, handing each the main window or its position, plus the
 * score store or outside-window test it needs.
 */
#include "game_windows.h"

#include "about_window.h"
#include "help_window.h"
#include "high_score_window.h"
#include "main_window_link.h"
#include "player_selection_window.h"

namespace quillbay {

PictureWindow* GameWindows::create(SecondaryWindow kind, MainWindowLink& mainWindow) {
    switch (kind) {
    case SecondaryWindow::About:
        return new AboutWindow(positionOf(mainWindow), outside_);
    case SecondaryWindow::Help:
        return new HelpWindow(positionOf(mainWindow));
    case SecondaryWindow::PlayerSelection:
        return new PlayerSelectionWindow(store_, mainWindow);
    case SecondaryWindow::HighScores:
        return new HighScoreWindow(store_, mainWindow, outside_);
    // main makes the splash itself, so this kind yields null and a caller must check for it.
    case SecondaryWindow::Splash:
        break;
    }
    return nullptr;
}

} // namespace quillbay
