#pragma once

#include <Qt>

class QFocusEvent;
class QPainter;
class QWidget;

namespace quillbay {

// Whether a control got the focus from the keyboard, so that it shows the
// focus ring then, and a mouse player never sees one.
class KeyboardFocus {
  public:
    // From the control's focusInEvent and focusOutEvent.
    void focusChanged(QWidget& control, const QFocusEvent& event);
    // Tab has come round to the control that holds the focus already, as it
    // does in a window with one control: it shows the ring all the same.
    void tabbedTo(QWidget& control);
    // Paints the ring round the control while the keyboard has brought the focus.
    void paint(QWidget& control, QPainter& painter) const;

    bool shown() const { return shown_; }

  private:
    bool shown_ = false;
};

// A control that Qt takes for a plain panel, read by a screen reader as the
// push button it is. Call it before anything names the control.
void readAsPushButton(QWidget* control);

} // namespace quillbay
