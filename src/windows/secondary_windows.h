#pragma once

class QWidget;

namespace quillbay {

class MainWindowLink;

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
    virtual QWidget* create(SecondaryWindow kind, MainWindowLink& mainWindow) = 0;
    // Puts it where its menu command opens it, from the main window's position.
    virtual void placeForOpening(SecondaryWindow kind, QWidget* window) = 0;
};

} // namespace quillbay
