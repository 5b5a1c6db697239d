#pragma once

class QAction;
class QMenuBar;

namespace quillbay {

// The commands of Form1's menu bar.
struct MainMenu {
    QAction* mnuFileNewGame = nullptr;
    QAction* mnuFileHighScores = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuTarnwick = nullptr;
    QAction* mnuVelmora = nullptr;
    QAction* mnuTarnwickGroup = nullptr;
    QAction* mnuDunmoreStore = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

// Where the Help menu's links open their pages.
enum class LinksOpen { InGameBrowser, InDesktopBrowser };

// Fills the menu bar with File and Help, their items, separators and shortcuts.
MainMenu buildMainMenu(QMenuBar* menuBar, LinksOpen links = LinksOpen::InGameBrowser);

} // namespace quillbay
