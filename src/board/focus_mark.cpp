#include "focus_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace quillbay {

namespace {
// Logical pixels; Qt doubles them on a @2x screen with the pictures.
constexpr int Edge = 1;
constexpr int Band = 2;
const QColor Light(0xFF, 0xFF, 0x00);
const QColor Dark(0x00, 0x00, 0x00);
} // namespace

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::showAround(const QRect& place) {
    setGeometry(place);
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*) {
    // Dark, light, dark, from the edge inwards: the light band stands out on
    // the dark pictures, the dark edges on the light ones. Only the ring is
    // painted; the picture inside stays as it is.
    QPainter painter(this);
    const auto ring = [&painter](const QRect& outer, int width, const QColor& colour) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(outer);
        path.addRect(outer.adjusted(width, width, -width, -width));
        painter.fillPath(path, colour);
    };
    const QRect outer = rect();
    ring(outer, Edge, Dark);
    ring(outer.adjusted(Edge, Edge, -Edge, -Edge), Band, Light);
    const int inner = Edge + Band;
    ring(outer.adjusted(inner, inner, -inner, -inner), Edge, Dark);
}

} // namespace quillbay
