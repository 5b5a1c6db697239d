// The icon group "BINGO": a red bingo ball marked with a gold-rimmed B over a
// pirate's doubloon, drawn once on a 64-unit grid and scaled to each size.
#include "artwork.h"
#include "lettering.h"
#include "palette.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace quillbay::art {
namespace {

void paintIcon(QPainter& p, int size) {
    p.scale(size / 64.0, size / 64.0);
    const bool tiny = size <= 24;
    // The doubloon behind the ball.
    QRadialGradient gold(QPointF(24, 20), 40);
    gold.setColorAt(0, palette::GoldLight);
    gold.setColorAt(0.6, palette::Gold);
    gold.setColorAt(1, palette::GoldDark);
    p.setPen(QPen(QColor(0x6A, 0x44, 0x00), tiny ? 3 : 2));
    p.setBrush(gold);
    p.drawEllipse(QPointF(32, 32), 30, 30);
    if (!tiny) {
        p.setPen(QPen(palette::GoldDark, 1.2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 26.5, 26.5);
    }
    // The ball.
    QRadialGradient red(QPointF(25, 22), 30);
    red.setColorAt(0, QColor(0xFF, 0x80, 0x70));
    red.setColorAt(0.45, QColor(0xE0, 0x10, 0x10));
    red.setColorAt(1, QColor(0x70, 0x00, 0x00));
    p.setPen(tiny ? Qt::NoPen : QPen(QColor(0x50, 0x00, 0x00), 1.2));
    p.setBrush(red);
    p.drawEllipse(QPointF(32, 32), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 32), 12.5, 12.5);
    drawLettering(p, QRectF(20, 20, 24, 24), QStringLiteral("B"), artFont(Face::Sans, 19),
                  palette::Navy);
    if (!tiny) {
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(22, 18), 5, 3);
    }
}

std::vector<Artwork> icons() {
    std::vector<Artwork> artworks;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        artworks.push_back({QStringLiteral("BINGO-") + QString::number(size),
                            QStringLiteral("icons"), QSize(size, size),
                            [size](QPainter& p) { paintIcon(p, size); }, QStringLiteral("icons")});
    }
    return artworks;
}

const ArtworkRegistration registration{icons()};

} // namespace
} // namespace quillbay::art
