#include "hot_spot.h"

#include <QMouseEvent>

namespace quillbay {

HotSpot::HotSpot(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace quillbay
