/*
 * Draws a focus ring over a given place in its parent, staying hidden until showAround is called.
 */
#include "focus_mark.h"

#include "focus_ring.h"

#include <QPainter>

namespace quillbay {

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::showAround(const QRect& place) {
    setGeometry(place);
    // Siblings stacked above would otherwise cover the ring.
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFocusRing(painter, rect());
}

} // namespace quillbay
