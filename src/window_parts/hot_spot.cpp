/*
 * Leaves drawing to the picture behind and passes focus events to `keyboardFocus_`, which decides
 * when the ring shows.
 */
#include "hot_spot.h"

#include <QPainter>

namespace quillbay {

HotSpot::HotSpot(QWidget* parent) : QAbstractButton(parent) {
    // Replaces the focus policy QAbstractButton takes from the style.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The picture behind shows through, ringed while the keyboard is on it.
void HotSpot::paintEvent(QPaintEvent*) {
    if (keyboardFocus_.shown()) {
        QPainter painter(this);
        keyboardFocus_.paint(*this, painter);
    }
}

void HotSpot::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    keyboardFocus_.focusChanged(*this, *event);
}

void HotSpot::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    keyboardFocus_.focusChanged(*this, *event);
}

bool HotSpot::focusNextPrevChild(bool next) {
    // The base call comes first: if it moved the focus away, `tabbedTo` finds none here and does
    // nothing.
    const bool handled = QAbstractButton::focusNextPrevChild(next);
    keyboardFocus_.tabbedTo(*this);
    return handled;
}

} // namespace quillbay
