#pragma once

namespace quillbay {

class MainWindowLink;
class PictureWindow;

// The windows that open over the board, in the order in which the main
// window's activation closes them.
enum class SecondaryWindow { Splash, About, Help, PlayerSelection, HighScores };

inline constexpr SecondaryWindow ActivationClosingOrder[] = {
    SecondaryWindow::Splash, SecondaryWindow::About, SecondaryWindow::Help,
    SecondaryWindow::PlayerSelection, SecondaryWindow::HighScores};

// Makes the windows the menus open, so the main window need not know their
// classes and tests can hand in their own.
class SecondaryWindowFactory {
  public:
    virtual ~SecondaryWindowFactory() = default;
    // A fresh top-level window, not shown yet. The splash is never made here.
    virtual PictureWindow* create(SecondaryWindow kind, MainWindowLink& mainWindow) = 0;
};

} // namespace quillbay
