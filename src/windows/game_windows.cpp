#include "game_windows.h"

#include "about_window.h"
#include "help_window.h"
#include "high_score_window.h"
#include "main_window_link.h"
#include "player_selection_window.h"

namespace quillbay {

QWidget* GameWindows::create(SecondaryWindow kind, MainWindowLink& mainWindow) {
    auto position = [&mainWindow] { return mainWindow.position(); };
    switch (kind) {
    case SecondaryWindow::About:
        return new AboutWindow(position);
    case SecondaryWindow::Help:
        return new HelpWindow(position);
    case SecondaryWindow::PlayerSelection:
        return new PlayerSelectionWindow(store_, mainWindow);
    case SecondaryWindow::HighScores:
        return new HighScoreWindow(store_, mainWindow);
    case SecondaryWindow::Splash:
        break;
    }
    return nullptr;
}

void GameWindows::placeForOpening(SecondaryWindow kind, QWidget* window) {
    switch (kind) {
    case SecondaryWindow::About:
        static_cast<AboutWindow*>(window)->placeForOpening();
        break;
    case SecondaryWindow::Help:
        static_cast<HelpWindow*>(window)->placeForOpening();
        break;
    case SecondaryWindow::PlayerSelection:
        static_cast<PlayerSelectionWindow*>(window)->placeForOpening();
        break;
    case SecondaryWindow::HighScores:
        static_cast<HighScoreWindow*>(window)->placeForOpening();
        break;
    case SecondaryWindow::Splash:
        break;
    }
}

} // namespace quillbay
