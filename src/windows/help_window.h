#pragma once

#include "picture_window.h"

namespace quillbay {

class SizedPictureBox;
class SpokenNotice;
namespace testing {
struct WindowPeek;
}

// Form4: six pages of rules, each one picture, stepped through with the Back
// and Next picture buttons. Every activation starts again at page 1. It closes
// only through its close box or from outside, never on losing the focus.
class HelpWindow : public PictureWindow {
    Q_OBJECT
  public:
    // The main window's frame position, in logical pixels, to place itself by.
    explicit HelpWindow(std::function<QPoint()> mainWindowPosition, QWidget* parent = nullptr);

    void next();
    void back();

  protected:
    void activated() override;

  private:
    friend struct testing::WindowPeek;

    void showPage(int page);

    SizedPictureBox* picture1_;
    SizedPictureBox* picture2_;
    SpokenNotice* notice_;
    int HelpPage_ = 1;
};

} // namespace quillbay
