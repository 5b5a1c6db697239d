#include "windows_common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

// The legends draw each symbol in a box of 100 × 100 units centred on the
// origin, scaled to whatever tile it is shown in.
namespace quillbay::art::windows {

namespace {

const QColor Outline{0x10, 0x10, 0x20};

QPainterPath wordPath(const QString& word, qreal width, qreal centreY) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF bounds = path.boundingRect();
    const qreal scale = width / bounds.width();
    QTransform fit;
    fit.translate(0, centreY);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(path);
}

void paintWord(QPainter& painter, const QString& word, qreal width, qreal centreY,
               const QColor& fill, const QColor& outline, qreal outlineWidth) {
    const QPainterPath path = wordPath(word, width, centreY);
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, fill);
}

void paintTile(QPainter& painter, const QRectF& rect, const QColor& face) {
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, face.lighter(118));
    shade.setColorAt(0.5, face);
    shade.setColorAt(1, face.darker(118));
    painter.setPen(QPen(face.darker(220), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void paintBone(QPainter& painter, qreal angleDegrees) {
    painter.save();
    painter.rotate(angleDegrees);
    QPainterPath bone;
    bone.addRoundedRect(QRectF(-40, -5, 80, 10), 4, 4);
    for (qreal end : {-40.0, 40.0}) {
        bone.addEllipse(QPointF(end, -6), 7, 7);
        bone.addEllipse(QPointF(end, 6), 7, 7);
    }
    bone = bone.simplified();
    painter.setPen(QPen(Outline, 4));
    painter.setBrush(QColor(0xf2, 0xe8, 0xd0));
    painter.drawPath(bone);
    painter.restore();
}

void paintSkull(QPainter& painter) {
    paintBone(painter, 35);
    paintBone(painter, -35);

    QPainterPath head;
    head.addEllipse(QPointF(0, -10), 30, 28);
    head.addRoundedRect(QRectF(-17, 4, 34, 26), 6, 6);
    head = head.simplified();
    QRadialGradient flesh(QPointF(-8, -20), 50);
    flesh.setColorAt(0, QColor(0xff, 0x50, 0x40));
    flesh.setColorAt(1, QColor(0xb0, 0x08, 0x08));
    painter.setPen(QPen(Outline, 4.5));
    painter.setBrush(flesh);
    painter.drawPath(head);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Outline);
    painter.drawEllipse(QPointF(-12, -9), 9, 10);
    painter.drawEllipse(QPointF(12, -9), 9, 10);
    QPainterPath nose;
    nose.moveTo(0, 1);
    nose.lineTo(-5, 10);
    nose.lineTo(5, 10);
    nose.closeSubpath();
    painter.drawPath(nose);
    painter.setPen(QPen(Outline, 3.5));
    for (qreal x : {-9.0, 0.0, 9.0}) {
        painter.drawLine(QPointF(x, 18), QPointF(x, 29));
    }
}

void paintMoney(QPainter& painter) {
    // A short stack of doubloons under the word.
    for (int coin = 3; coin >= 0; --coin) {
        const QPointF centre(0, 34 - coin * 8);
        QLinearGradient metal(centre + QPointF(-30, 0), centre + QPointF(30, 0));
        metal.setColorAt(0, QColor(0xb8, 0x80, 0x10));
        metal.setColorAt(0.5, QColor(0xff, 0xe0, 0x60));
        metal.setColorAt(1, QColor(0xa0, 0x6a, 0x08));
        painter.setPen(QPen(QColor(0x5a, 0x3a, 0x00), 3));
        painter.setBrush(metal);
        painter.drawEllipse(centre, 30, 9);
    }
    QRadialGradient face(QPointF(-6, -8), 30);
    face.setColorAt(0, QColor(0xff, 0xf0, 0x90));
    face.setColorAt(1, QColor(0xd8, 0x9c, 0x18));
    painter.setPen(QPen(QColor(0x5a, 0x3a, 0x00), 3));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(18, 0), 20, 20);
    painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 3));
    painter.drawEllipse(QPointF(18, 0), 13, 13);
    paintWord(painter, QStringLiteral("MONEY"), 92, -30, QColor(0x40, 0xe0, 0x50), Outline, 7);
}

QPainterPath starPath(qreal outer, qreal inner) {
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outer : inner;
        const qreal angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const QPointF at(radius * std::cos(angle), radius * std::sin(angle) + 4);
        point == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

void paintWild(QPainter& painter, bool blue) {
    const QPainterPath star = starPath(48, 22);
    QRadialGradient fill(QPointF(-10, -10), 60);
    if (blue) {
        fill.setColorAt(0, QColor(0x50, 0x60, 0xff));
        fill.setColorAt(1, QColor(0x00, 0x00, 0xa8));
    } else {
        fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
        fill.setColorAt(1, QColor(0xd8, 0xe0, 0xf0));
    }
    painter.setPen(QPen(blue ? QColor(0xff, 0xff, 0xff) : QColor(0x00, 0x00, 0x80), 4,
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(star);
    if (blue) {
        paintWord(painter, QStringLiteral("WILD"), 78, 6, QColor(0xff, 0xff, 0xff), Outline, 8);
    } else {
        paintWord(painter, QStringLiteral("WILD"), 78, 6, QColor(0x00, 0x40, 0xd0),
                  QColor(0xff, 0xff, 0xff), 8);
    }
}

void paintFree(QPainter& painter) {
    // A burst of rays behind the word, like the gleam of a found coin.
    painter.setPen(QPen(QColor(0xff, 0xff, 0xa0, 170), 4, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        const qreal angle = ray * std::numbers::pi / 6 + std::numbers::pi / 12;
        painter.drawLine(QPointF(30 * std::cos(angle), 26 * std::sin(angle)),
                         QPointF(46 * std::cos(angle), 44 * std::sin(angle)));
    }
    paintWord(painter, QStringLiteral("FREE"), 90, 0, QColor(0xff, 0xe8, 0x30),
              QColor(0xa0, 0x10, 0x00), 9);
}

void paintShip(QPainter& painter) {
    // Sea.
    QPainterPath sea;
    sea.moveTo(-50, 30);
    for (int wave = 0; wave < 5; ++wave) {
        const qreal x = -50 + wave * 20;
        sea.quadTo(x + 5, 24, x + 10, 30);
        sea.quadTo(x + 15, 36, x + 20, 30);
    }
    sea.lineTo(50, 50);
    sea.lineTo(-50, 50);
    sea.closeSubpath();

    // Masts and sails.
    painter.setPen(QPen(QColor(0x3a, 0x20, 0x08), 3.5));
    for (qreal x : {-18.0, 4.0, 24.0}) {
        painter.drawLine(QPointF(x, 14), QPointF(x, x == 4.0 ? -44 : -34));
    }
    painter.setPen(QPen(QColor(0x50, 0x40, 0x30), 2.5));
    painter.setBrush(QColor(0xfc, 0xf8, 0xec));
    const auto sail = [&painter](qreal x, qreal top, qreal bottom, qreal half) {
        QPainterPath cloth;
        cloth.moveTo(x - half, top);
        cloth.quadTo(x, top + 4, x + half, top);
        cloth.quadTo(x + half + 4, (top + bottom) / 2, x + half, bottom);
        cloth.quadTo(x, bottom + 4, x - half, bottom);
        cloth.quadTo(x - half + 4, (top + bottom) / 2, x - half, top);
        painter.drawPath(cloth);
    };
    sail(-18, -30, -10, 11);
    sail(4, -40, -18, 13);
    sail(4, -14, 4, 13);
    sail(24, -30, -10, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0x10, 0x10));
    QPainterPath flag;
    flag.moveTo(4, -44);
    flag.lineTo(18, -40);
    flag.lineTo(4, -36);
    flag.closeSubpath();
    painter.drawPath(flag);

    // Hull.
    QPainterPath hull;
    hull.moveTo(-42, 8);
    hull.lineTo(38, 8);
    hull.lineTo(44, 0);
    hull.lineTo(34, 30);
    hull.lineTo(-32, 30);
    hull.closeSubpath();
    QLinearGradient wood(QPointF(0, 4), QPointF(0, 30));
    wood.setColorAt(0, QColor(0xa0, 0x62, 0x28));
    wood.setColorAt(1, QColor(0x5a, 0x30, 0x10));
    painter.setPen(QPen(QColor(0x2a, 0x14, 0x04), 3));
    painter.setBrush(wood);
    painter.drawPath(hull);
    painter.setPen(QPen(QColor(0xe0, 0xb0, 0x40), 2.5));
    painter.drawLine(QPointF(-36, 16), QPointF(38, 16));

    painter.setPen(QPen(QColor(0x00, 0x30, 0x90), 2.5));
    painter.setBrush(QColor(0x30, 0x70, 0xd0));
    painter.drawPath(sea);
}

} // namespace

void paintSymbol(QPainter& painter, const QRectF& rect, Symbol symbol) {
    painter.save();
    paintTile(painter, rect, symbol == Symbol::Ship ? colour::card : colour::reel);
    const qreal side = std::min(rect.width(), rect.height()) - 3;
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    painter.translate(rect.center());
    painter.scale(side / 100, side / 100);
    switch (symbol) {
    case Symbol::Skull:
        paintSkull(painter);
        break;
    case Symbol::Free:
        paintFree(painter);
        break;
    case Symbol::Money:
        paintMoney(painter);
        break;
    case Symbol::WildBlue:
        paintWild(painter, true);
        break;
    case Symbol::WildWhite:
        paintWild(painter, false);
        break;
    case Symbol::Ship:
        paintShip(painter);
        break;
    }
    painter.restore();
}

void paintHighlight(QPainter& painter, const QRectF& rect) {
    painter.save();
    const QRectF halo = rect.adjusted(-3.5, -3.5, 3.5, 3.5);
    QRadialGradient glow(halo.center(), std::max(halo.width(), halo.height()) * 0.75);
    glow.setColorAt(0, QColor(0xff, 0xf0, 0x90));
    glow.setColorAt(1, colour::gold);
    painter.setPen(QPen(colour::redInk, 1.2));
    painter.setBrush(glow);
    painter.drawRoundedRect(halo, 5, 5);
    painter.restore();
}

} // namespace quillbay::art::windows
