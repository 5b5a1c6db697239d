#pragma once

#include "secondary_windows.h"

namespace quillbay {

class ScoreStore;

// The real windows the main window opens: Form2 and Form3 over the score store,
// Form4 and Form5 beside the main window.
class GameWindows : public SecondaryWindowFactory {
  public:
    explicit GameWindows(const ScoreStore& store) : store_(store) {}

    PictureWindow* create(SecondaryWindow kind, MainWindowLink& mainWindow) override;

  private:
    const ScoreStore& store_;
};

} // namespace quillbay
