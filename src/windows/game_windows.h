#pragma once

#include "picture_window.h"
#include "secondary_windows.h"

namespace quillbay {

class ScoreStore;

// The real windows the main window opens: Form2 and Form3 over the score store,
// Form4 and Form5 beside the main window. The windows that close when another
// window of the game takes the focus ask `outside` about windows outside it.
class GameWindows : public SecondaryWindowFactory {
  public:
    GameWindows(const ScoreStore& store, OutsideWindowOfTheGame outside)
        : store_(store), outside_(std::move(outside)) {}

    PictureWindow* create(SecondaryWindow kind, MainWindowLink& mainWindow) override;

  private:
    const ScoreStore& store_;
    OutsideWindowOfTheGame outside_;
};

} // namespace quillbay
