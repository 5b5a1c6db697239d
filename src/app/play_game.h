#pragma once

class QApplication;

namespace quillbay {

class MainWindow;
class SplashWindow;

// What a measurement of the start-up watches; the game itself watches nothing.
class StartWatch {
  public:
    virtual ~StartWatch() = default;
    // Each just before the window is first shown.
    virtual void splashShown(SplashWindow& splash) = 0;
    virtual void mainWindowShown(MainWindow& window) = 0;
};

// Shows the splash, then the main window once the player continues, and runs the
// game until it ends; returns the program's exit status.
int playGame(QApplication& app, StartWatch* watch = nullptr);

} // namespace quillbay
