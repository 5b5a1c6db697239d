/*
 * A button that paints nothing, so whatever lies beneath it stays visible.
 */
#include "click_area.h"

namespace quillbay {

ClickArea::ClickArea(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::paintEvent(QPaintEvent*) {}

} // namespace quillbay
