// The six toolbar pictures of the web browser, in the shapes every browser
// uses, so they need no words.

#include "artwork.h"
#include "windows_common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace quillbay::art::windows {
namespace {

// The painters below write their coordinates for a 24 by 24 square, and the mirrored arrow relies
// on that 24 as well, so another size here would need them redrawn.
constexpr QSize IconSize{24, 24};
const QColor Edge{0x1a, 0x2a, 0x1a};

// One outline serves both directions. For "back" the coordinates are negated first and then moved
// by 24, so x becomes 24 - x and the tip at 21.5 lands on 2.5. The restore takes the mirroring off
// the painter again.
void paintArrow(QPainter& painter, bool forward) {
    painter.save();
    if (!forward) {
        painter.translate(24, 0);
        painter.scale(-1, 1);
    }
    QPainterPath arrow;
    arrow.moveTo(21.5, 12);
    arrow.lineTo(12.5, 3);
    arrow.lineTo(12.5, 8);
    arrow.lineTo(3, 8);
    arrow.lineTo(3, 16);
    arrow.lineTo(12.5, 16);
    arrow.lineTo(12.5, 21);
    arrow.closeSubpath();
    QLinearGradient fill(QPointF(0, 3), QPointF(0, 21));
    fill.setColorAt(0, QColor(0x7c, 0xd6, 0x5a));
    fill.setColorAt(1, QColor(0x2a, 0x8a, 0x2a));
    painter.setPen(QPen(Edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(arrow);
    painter.restore();
}

void paintStop(QPainter& painter) {
    QPainterPath octagon;
    for (int corner = 0; corner < 8; ++corner) {
        // Starting half a step round, at 22.5 degrees, gives the octagon flat sides at top,
        // bottom, left and right. The first and last corners both have x = 21.24 and form the
        // upright right side.
        const qreal angle = std::numbers::pi / 8 + corner * std::numbers::pi / 4;
        const QPointF at(12 + 10 * std::cos(angle), 12 + 10 * std::sin(angle));
        // A fresh path stands at the origin, so a lineTo for the first corner would draw a stray
        // edge from the picture's top left.
        corner == 0 ? octagon.moveTo(at) : octagon.lineTo(at);
    }
    octagon.closeSubpath();
    QRadialGradient fill(QPointF(9, 8), 14);
    fill.setColorAt(0, QColor(0xff, 0x6a, 0x5a));
    fill.setColorAt(1, QColor(0xc0, 0x10, 0x10));
    painter.setPen(QPen(QColor(0x50, 0x00, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(octagon);
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    painter.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

void paintRefresh(QPainter& painter) {
    // Nearly a full turn, with the arrowhead at its open end.
    const QRectF ring(4.5, 4.5, 15, 15);
    QPainterPath turn;
    // Qt counts these angles in degrees, anticlockwise from three o'clock. The arc goes from 60 to
    // 350 and leaves a gap of 70 degrees. Without arcMoveTo a line would join the origin to its
    // start.
    turn.arcMoveTo(ring, 60);
    turn.arcTo(ring, 60, 290);
    painter.setBrush(Qt::NoBrush);
    // The same path is stroked twice, 4.6 wide in the dark colour and then 2.6 wide in blue, which
    // leaves a dark rim one pixel wide on either side.
    painter.setPen(QPen(Edge, 4.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(turn);
    painter.setPen(QPen(QColor(0x3a, 0x8a, 0xe0), 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(turn);

    const qreal angle = 60 * std::numbers::pi / 180;
    // The arrowhead hangs on the arc's starting point. The sine is subtracted because y grows
    // downwards: 60 degrees on a radius of 7.5 gives (15.75, 5.5). A change to the ring or its
    // starting angle has to be repeated here.
    const QPointF end(12 + 7.5 * std::cos(angle), 12 - 7.5 * std::sin(angle));
    QPainterPath head;
    head.moveTo(end + QPointF(-4.8, -3.2));
    head.lineTo(end + QPointF(4.2, -2.6));
    head.lineTo(end + QPointF(-0.8, 5.2));
    head.closeSubpath();
    painter.setPen(QPen(Edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x3a, 0x8a, 0xe0));
    painter.drawPath(head);
}

// Walls, door and chimney come before the roof, which then covers the top of the walls and the
// lower part of the chimney.
void paintHome(QPainter& painter) {
    QPainterPath walls;
    walls.addRect(QRectF(5.5, 11, 13, 10));
    QLinearGradient plaster(QPointF(0, 11), QPointF(0, 21));
    plaster.setColorAt(0, QColor(0xfa, 0xf0, 0xd8));
    plaster.setColorAt(1, QColor(0xd8, 0xc8, 0xa0));
    painter.setPen(QPen(Edge, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(plaster);
    painter.drawPath(walls);
    painter.setBrush(QColor(0x8a, 0x52, 0x24));
    painter.drawRect(QRectF(10.5, 14.5, 4, 6.5));
    painter.setBrush(QColor(0x8a, 0x52, 0x24));
    painter.drawRect(QRectF(15.5, 4.5, 2.5, 5));

    // The outline goes up over an outer ridge at 3.5 and back under an inner one at 6, so the roof
    // is a bent band and not a filled triangle.
    QPainterPath roof;
    roof.moveTo(2.5, 12.5);
    roof.lineTo(12, 3.5);
    roof.lineTo(21.5, 12.5);
    roof.lineTo(19.5, 12.5);
    roof.lineTo(12, 6);
    roof.lineTo(4.5, 12.5);
    roof.closeSubpath();
    painter.setBrush(QColor(0xd0, 0x30, 0x20));
    painter.drawPath(roof);
}

void paintSearch(QPainter& painter) {
    // The handle is drawn before the lens so that the lens covers its inner end. The wider dark
    // stroke under the brown one serves as its outline.
    painter.setPen(QPen(Edge, 4.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
    painter.setPen(QPen(QColor(0x8a, 0x52, 0x24), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15.5, 15.5), QPointF(20.5, 20.5));

    QRadialGradient glass(QPointF(8, 8), 8);
    glass.setColorAt(0, QColor(0xf0, 0xfa, 0xff));
    glass.setColorAt(1, QColor(0x90, 0xc8, 0xf0));
    painter.setPen(QPen(Edge, 2));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, unlike the path's arcTo. The glint runs from 100 to
    // 170 degrees, along the upper left of the glass.
    painter.drawArc(QRectF(6, 6, 8, 8), 100 * 16, 70 * 16);
}

// The painter is a plain function pointer, so a lambda passed here must capture nothing.
Artwork icon(const char* name, void (*paint)(QPainter&)) {
    return {QString::fromLatin1(name), QStringLiteral("bitmaps"), IconSize, paint,
            QStringLiteral("frmBrowser")};
}

const ArtworkRegistration registration{{
    icon("BROWSERBACK", [](QPainter& painter) { paintArrow(painter, false); }),
    icon("BROWSERFORWARD", [](QPainter& painter) { paintArrow(painter, true); }),
    icon("BROWSERSTOP", paintStop),
    icon("BROWSERREFRESH", paintRefresh),
    icon("BROWSERHOME", paintHome),
    icon("BROWSERSEARCH", paintSearch),
}};

} // namespace
} // namespace quillbay::art::windows
