// The pointer "HAND": a white glove pointing up from a red coat cuff, with its
// hot spot on the tip of the finger.
#include "artwork.h"
#include "palette.h"

#include <QPainterPath>

namespace quillbay::art {
namespace {

constexpr QPoint FingerTip{11, 2};

void paintHand(QPainter& p) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8.5, 1.5, 6, 18), 3, 3);   // pointing finger
    hand.addRoundedRect(QRectF(14, 11, 5, 10), 2.5, 2.5); // folded fingers
    hand.addRoundedRect(QRectF(18.5, 12.5, 5, 9.5), 2.5, 2.5);
    hand.addRoundedRect(QRectF(23, 14, 4.5, 9), 2.2, 2.2);
    QPainterPath thumb;
    thumb.moveTo(9, 17);
    thumb.cubicTo(6, 14, 2.5, 15, 3.5, 18.5);
    thumb.lineTo(8, 25);
    thumb.lineTo(10, 22);
    thumb.closeSubpath();
    hand.addPath(thumb);
    hand.addRoundedRect(QRectF(8, 16, 19.5, 11.5), 4, 4); // palm
    hand = hand.simplified();

    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the folded fingers.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.8));
    p.drawLine(QPointF(18.7, 13), QPointF(18.7, 19));
    p.drawLine(QPointF(23.2, 14.5), QPointF(23.2, 20));
    // The cuff.
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(9, 26.5, 18, 5), 1.5, 1.5);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(QColor(0xC0, 0x10, 0x18));
    p.drawPath(cuff);
    p.setPen(QPen(palette::Gold, 1.0));
    p.drawLine(QPointF(10, 27.8), QPointF(26, 27.8));
}

const ArtworkRegistration registration{{
    {QStringLiteral("HAND"), QStringLiteral("cursors"), QSize(32, 32), paintHand,
     QStringLiteral("cursors"), FingerTip},
}};

} // namespace
} // namespace quillbay::art
