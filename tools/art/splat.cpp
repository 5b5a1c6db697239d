// The six frames that open a spin: a ring of sparks bursting over a reel box,
// from a bright dot in the middle to the edges of the box.
#include "artwork.h"
#include "palette.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace quillbay::art {
namespace {

constexpr QSize CellSize{63, 55};
constexpr int Frames = 6;
constexpr int Sparks = 16;

void paintSplat(QPainter& p, int frame) {
    p.fillRect(QRectF(QPointF(0, 0), CellSize), palette::Reel);
    const QPointF centre(31.5, 27.5);
    const qreal t = (frame - 1) / qreal(Frames - 1); // 0 at the dot, 1 at the edge
    const qreal rx = 2 + 28.5 * t;
    const qreal ry = 2 + 24.5 * t;

    // The flash fades as the ring spreads.
    const qreal flash = 6 + 22 * t;
    QRadialGradient glow(centre, flash);
    glow.setColorAt(0, QColor(255, 255, 220, int(230 * (1 - 0.8 * t))));
    glow.setColorAt(0.4, QColor(255, 230, 120, int(150 * (1 - t))));
    glow.setColorAt(1, QColor(255, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, flash, flash);

    if (frame == 1) {
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 2.6, 2.6);
        return;
    }
    const qreal length = 3 + 5 * std::sin(t * std::numbers::pi * 0.9);
    for (int i = 0; i < Sparks; ++i) {
        const qreal a = (i + (frame % 2) * 0.5) * 2 * std::numbers::pi / Sparks;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF tip(centre.x() + rx * dir.x(), centre.y() + ry * dir.y());
        const QPointF tail = tip - dir * length;
        const bool gold = i % 2 == 0;
        p.setPen(QPen(gold ? palette::Gold : QColor(0xFF, 0x70, 0x30), 2.4 - 0.8 * t, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(tail, tip);
        p.setPen(QPen(QColor(255, 255, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail + (tip - tail) * 0.5, tip);
    }
    // A second, fainter ring of embers trails behind.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 170, 200));
    for (int i = 0; i < Sparks; ++i) {
        const qreal a = (i + 0.25) * 2 * std::numbers::pi / Sparks;
        p.drawEllipse(
            QPointF(centre.x() + rx * 0.6 * std::cos(a), centre.y() + ry * 0.6 * std::sin(a)), 0.9,
            0.9);
    }
}

std::vector<Artwork> splats() {
    std::vector<Artwork> artworks;
    for (int frame = 1; frame <= Frames; ++frame) {
        artworks.push_back(
            {QStringLiteral("SPLAT") + QString::number(frame), QStringLiteral("bitmaps"), CellSize,
             [frame](QPainter& p) { paintSplat(p, frame); }, QStringLiteral("Form1")});
    }
    return artworks;
}

const ArtworkRegistration registration{splats()};

} // namespace
} // namespace quillbay::art
