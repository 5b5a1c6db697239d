#pragma once

#include "keyboard_focus.h"

#include <QAbstractButton>

namespace quillbay {

// A transparent, caption-less label over a word drawn in the picture behind
// it, clicked like a button: the board's spin area over "Press to Spin", the
// windows' drawn "Exit", "Continue" and close box, the splash legends. It takes
// no focus unless its window gives it some; reached by the keyboard, it shows
// the focus ring.
class HotSpot : public QAbstractButton {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    KeyboardFocus keyboardFocus_;
};

} // namespace quillbay
