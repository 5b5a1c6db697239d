#include "hot_spot.h"

namespace quillbay {

HotSpot::HotSpot(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The picture behind shows through.
void HotSpot::paintEvent(QPaintEvent*) {}

} // namespace quillbay
