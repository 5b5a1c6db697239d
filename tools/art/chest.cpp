// The treasure chest that marks a daubed cell, and the frames of it turning on
// the spot (a quarter, a half, three quarters) and opening, for the line flash.
#include "artwork.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace quillbay::art {
namespace {

// Each x position below is laid out around the middle of this width, 31.5, so the frames share one
// axis and the chest turns on the spot. A change of size means moving those numbers too.
constexpr QSize CellSize{63, 55};

// Front, Back and Open share the wide drawing, and the two ends share the narrow one. paintChest
// picks between them.
enum class View { Front, LeftEnd, Back, RightEnd, Open };

// The shading runs from the top edge down to the bottom edge. It is fixed to the coordinates of r,
// so pass the very rectangle that is about to be filled.
QLinearGradient woodAcross(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, palette::WoodLight);
    g.setColorAt(0.55, palette::Wood);
    g.setColorAt(1, palette::WoodDark);
    return g;
}

// A round fading spot squashed to 22 percent of its height. With a half width of 22 the radius is
// 26, so the shadow is 52 wide and about 11.4 high, from y 42.8 to 54.2, which just stays inside
// the 55 high cell.
void drawShadow(QPainter& p, qreal halfWidth) {
    QRadialGradient shadow(QPointF(31.5, 48.5), halfWidth + 4);
    shadow.setColorAt(0, QColor(40, 30, 70, 110));
    shadow.setColorAt(1, QColor(40, 30, 70, 0));
    p.save();
    // Moving the centre to the origin and back keeps it in place while the height shrinks. Scaling
    // alone would lift y 48.5 to about 10.7.
    p.translate(31.5, 48.5);
    p.scale(1, 0.22);
    p.translate(-31.5, -48.5);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(31.5, 48.5), halfWidth + 4, halfWidth + 4);
    p.restore();
}

void drawPlanks(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x3A, 0x1E, 0x0A, 120), 0.6));
    for (qreal y = r.top() + r.height() / 3; y < r.bottom() - 1; y += r.height() / 3) {
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    }
}

// The light streak lies across the width, so a narrow upright band looks rounded. The pen and
// brush stay changed afterwards, so callers set their own before drawing anything else.
void drawGoldBand(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, palette::GoldDark);
    g.setColorAt(0.45, palette::GoldLight);
    g.setColorAt(1, palette::GoldDark);
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x00), 0.5));
    p.setBrush(g);
    p.drawRect(r);
}

// One rivet every 5 units down the middle of the band. A band from 27 to 47 gets four, at 29.5,
// 34.5, 39.5 and 44.5.
void drawRivets(QPainter& p, const QRectF& band) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::GoldLight);
    for (qreal y = band.top() + 2.5; y < band.bottom() - 1; y += 5) {
        p.drawEllipse(QPointF(band.center().x(), y), 0.7, 0.7);
    }
}

// Front or back: a wide box with a rounded lid.
void drawLongSide(QPainter& p, bool withLock, bool open) {
    // The lid reaches down to 29 and the body starts at 27. The body is painted later and covers
    // this overlap, so no gap can show between them.
    const QRectF body(11.5, 27, 40, 20);
    const QRectF lid(11.5, 13, 40, 16);

    if (open) {
        // The lid stands open behind, showing its dark inside.
        QPainterPath inside;
        inside.moveTo(lid.left() + 1, 27);
        inside.lineTo(lid.left() + 3, 8);
        inside.quadTo(31.5, 3, lid.right() - 3, 8);
        inside.lineTo(lid.right() - 1, 27);
        inside.closeSubpath();
        p.setPen(QPen(palette::WoodDark, 1));
        p.setBrush(QColor(0x5A, 0x30, 0x12));
        p.drawPath(inside);
        drawGoldBand(p, QRectF(lid.left() + 5, 7, 3, 20));
        drawGoldBand(p, QRectF(lid.right() - 8, 7, 3, 20));
        // The hoard: glowing coins heaped above the rim.
        QRadialGradient glow(QPointF(31.5, 24), 22);
        glow.setColorAt(0, QColor(255, 250, 200, 230));
        glow.setColorAt(0.5, QColor(255, 220, 90, 120));
        glow.setColorAt(1, QColor(255, 220, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(31.5, 24), 24, 16);
        QPainterPath heap;
        heap.moveTo(body.left() + 1, 28);
        // The curve does not reach its control points at 17: it peaks at 19.75. The flat bottom at
        // 28 lies below the top of the body, which is painted over it later, so the coins seem to
        // sit inside.
        heap.cubicTo(18, 17, 45, 17, body.right() - 1, 28);
        heap.closeSubpath();
        QLinearGradient coins(QPointF(0, 18), QPointF(0, 28));
        coins.setColorAt(0, palette::GoldLight);
        coins.setColorAt(1, palette::Gold);
        p.setPen(QPen(palette::GoldDark, 0.6));
        p.setBrush(coins);
        p.drawPath(heap);
        p.setBrush(palette::Gold);
        for (const QPointF c : {QPointF(20, 24), QPointF(27, 21), QPointF(35, 21.5),
                                QPointF(42, 24.5), QPointF(31, 25)}) {
            // The pen is still the dark gold of the heap, which gives each coin its outline.
            p.drawEllipse(c, 2.6, 1.6);
        }
        // A string of red jewels spilling over the rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD0, 0x10, 0x30));
        p.drawEllipse(QPointF(24, 20.5), 1.6, 1.6);
        p.setBrush(QColor(0x20, 0xA0, 0x50));
        p.drawEllipse(QPointF(38.5, 20), 1.5, 1.5);
    } else {
        QPainterPath lidPath;
        lidPath.moveTo(lid.left(), lid.bottom());
        lidPath.lineTo(lid.left(), lid.top() + 7);
        // With the control points at y 12 and the ends at y 20, the arch peaks at y 14.
        lidPath.cubicTo(lid.left(), lid.top() - 1, lid.right(), lid.top() - 1, lid.right(),
                        lid.top() + 7);
        lidPath.lineTo(lid.right(), lid.bottom());
        lidPath.closeSubpath();
        p.setPen(QPen(palette::WoodDark, 1));
        p.setBrush(woodAcross(lid));
        p.drawPath(lidPath);
        // The bands run from y 11 to 31, past the lid at both ends, and the clip trims them to the
        // arch. The restore must come before the body is painted, or the clip would cut away
        // nearly all of it.
        p.save();
        p.setClipPath(lidPath);
        drawGoldBand(p, QRectF(lid.left() + 5, lid.top() - 2, 4, 20));
        drawGoldBand(p, QRectF(lid.right() - 9, lid.top() - 2, 4, 20));
        p.restore();
    }

    p.setPen(QPen(palette::WoodDark, 1));
    p.setBrush(woodAcross(body));
    p.drawRect(body);
    drawPlanks(p, body);
    // The same offsets and width as the bands on the closed lid, so each strap runs on from lid to
    // body. They are drawn after the planks to cover the seams.
    const QRectF leftBand(body.left() + 5, body.top(), 4, body.height());
    const QRectF rightBand(body.right() - 9, body.top(), 4, body.height());
    drawGoldBand(p, leftBand);
    drawGoldBand(p, rightBand);
    drawRivets(p, leftBand);
    drawRivets(p, rightBand);
    // Rim between lid and body.
    drawGoldBand(p, QRectF(body.left() - 0.5, body.top() - 1, body.width() + 1, 2.2));

    // The plate comes last because it spans the rim: it covers y 25.5 to 35.5, and the rim lies at
    // 26 to 28.2.
    if (withLock) {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(27.5, 25.5, 8, 10), 1.5, 1.5);
        p.setPen(QPen(QColor(0x5A, 0x3A, 0x00), 0.7));
        p.setBrush(palette::Gold);
        p.drawPath(plate);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::WoodDark);
        p.drawEllipse(QPointF(31.5, 29.5), 1.3, 1.3);
        QPainterPath keyhole;
        keyhole.moveTo(30.9, 30);
        keyhole.lineTo(32.1, 30);
        keyhole.lineTo(32.5, 33.5);
        keyhole.lineTo(30.5, 33.5);
        keyhole.closeSubpath();
        p.drawPath(keyhole);
    } else if (!open) {
        // The back shows its hinges instead of the lock.
        p.setPen(QPen(QColor(0x5A, 0x3A, 0x00), 0.6));
        p.setBrush(palette::GoldDark);
        p.drawRect(QRectF(19, 24.5, 5, 3));
        p.drawRect(QRectF(39, 24.5, 5, 3));
    }
}

// An end of the chest: narrow, with the lid's arch in profile and a carrying ring.
void drawEnd(QPainter& p, bool facingRight) {
    // The heights match those of the long side and only the width differs, 22 instead of 40, so
    // the chest does not jump up or down between frames.
    const QRectF body(20.5, 27, 22, 20);
    const QRectF lid(20.5, 13, 22, 16);
    QPainterPath lidPath;
    lidPath.moveTo(lid.left(), lid.bottom());
    lidPath.lineTo(lid.left(), lid.top() + 8);
    // The arc begins at the left middle of its rectangle, y 21, just where the line before it
    // ends. The negative sweep goes clockwise over the top; a positive one would bulge downwards.
    lidPath.arcTo(QRectF(lid.left(), lid.top(), lid.width(), 16), 180, -180);
    lidPath.lineTo(lid.right(), lid.bottom());
    lidPath.closeSubpath();
    QLinearGradient side(lid.topLeft(), lid.topRight());
    // The lighter edge is the right one when facingRight is set, otherwise the left. The body has
    // the same left and right edges as the lid, so it can reuse this brush.
    side.setColorAt(facingRight ? 1 : 0, palette::WoodLight);
    side.setColorAt(facingRight ? 0 : 1, palette::WoodDark);
    p.setPen(QPen(palette::WoodDark, 1));
    p.setBrush(side);
    p.drawPath(lidPath);
    p.drawRect(body);
    drawPlanks(p, body);
    drawGoldBand(p, QRectF(body.left() - 0.5, body.top() - 1, body.width() + 1, 2.2));
    drawGoldBand(p, QRectF(body.left(), body.top() + 1, 2.5, body.height() - 1));
    drawGoldBand(p, QRectF(body.right() - 2.5, body.top() + 1, 2.5, body.height() - 1));
    // Carrying ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::GoldDark, 1.6));
    p.drawEllipse(QPointF(31.5, 36.5), 3.6, 3.6);
    p.setPen(QPen(palette::GoldLight, 0.7));
    // Angles here are in sixteenths of a degree: the glint starts at 30 degrees and sweeps 120,
    // over the top of the ring. The rectangle is the ring's own bounding box, 31.5 - 3.6 and 36.5
    // - 3.6.
    p.drawArc(QRectF(27.9, 32.9, 7.2, 7.2), 30 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Gold);
    p.drawRect(QRectF(29.5, 31, 4, 2.5));
}

// Works from back to front: the card colour over the whole cell, then the shadow, then the chest
// standing on it. The shadow's half width is that of the body plus 2: 11 + 2 for an end, 20 + 2
// for a long side.
void paintChest(QPainter& p, View view) {
    p.fillRect(QRectF(QPointF(0, 0), CellSize), palette::Card);
    const bool end = view == View::LeftEnd || view == View::RightEnd;
    drawShadow(p, end ? 13 : 22);
    switch (view) {
    case View::Front:
        drawLongSide(p, true, false);
        break;
    case View::Back:
        drawLongSide(p, false, false);
        break;
    case View::Open:
        drawLongSide(p, true, true);
        break;
    case View::LeftEnd:
        drawEnd(p, false);
        break;
    case View::RightEnd:
        drawEnd(p, true);
        break;
    }
}

// The view is captured by value, so the painting function can still be run after this call has
// returned.
Artwork chest(const char* name, View view) {
    return {QString::fromLatin1(name), QStringLiteral("bitmaps"), CellSize,
            [view](QPainter& p) { paintChest(p, view); }, QStringLiteral("Form1")};
}

// The first four entries go once round, a quarter turn at a time, and the last is the front view
// opened.
const ArtworkRegistration registration{{
    chest("CHEST", View::Front),
    chest("CHESTA", View::RightEnd),
    chest("CHESTB", View::Back),
    chest("CHESTC", View::LeftEnd),
    chest("CHESTD", View::Open),
}};

} // namespace
} // namespace quillbay::art
