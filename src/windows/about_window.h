#pragma once

#include "picture_window.h"

namespace quillbay {

// Form5: the About picture. Its drawn "Exit" button closes it, and so does
// losing the focus to any other window; the other drawn button does nothing.
class AboutWindow : public PictureWindow {
    Q_OBJECT
  public:
    // The main window's frame position, in logical pixels, to place itself by;
    // `outside` tells whether a window outside the program is the game's.
    explicit AboutWindow(std::function<QPoint()> mainWindowPosition,
                         OutsideWindowOfTheGame outside = {}, QWidget* parent = nullptr);

  protected:
    void activated() override;
};

} // namespace quillbay
