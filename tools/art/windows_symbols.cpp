/*
 * Turns a board symbol into the name of its artwork, looks that name up among the registry's
 * bitmaps and has the found picture draw itself through a moved and scaled painter. Separate
 * helpers size a cell-shaped tile around a spot and fill a glowing halo. The painting functions
 * restore the painter's state before they return.
 */
#include "artwork.h"
#include "windows_common.h"

#include <QRadialGradient>

#include <algorithm>

// The legends show the very pictures of the board, painted small by the
// board's own painters, so a symbol looks the same wherever it is explained.
namespace quillbay::art::windows {

QString boardPicture(Symbol symbol) {
    switch (symbol) {
    case Symbol::Skull:
        return QStringLiteral("SKULL");
    case Symbol::Free:
        return QStringLiteral("FREE");
    case Symbol::Money:
        return QStringLiteral("MONEY");
    case Symbol::WildBlue:
        return QStringLiteral("WILDBLUE");
    case Symbol::WildWhite:
        return QStringLiteral("WILDWHITE");
    case Symbol::ShipContinue:
        return QStringLiteral("SHIP1");
    case Symbol::ShipGameOver:
        return QStringLiteral("SHIP2");
    }
    return {};
}

namespace {

const Artwork* findBitmap(const QString& name) {
    const std::vector<Artwork>& artworks = registry();
    const auto found = std::find_if(artworks.begin(), artworks.end(), [&](const Artwork& artwork) {
        return artwork.folder == QLatin1String("bitmaps") && artwork.name == name;
    });
    return found == artworks.end() ? nullptr : &*found;
}

} // namespace

QRectF symbolTile(const QRectF& spot) {
    // The larger ratio wins, so the tile covers the spot: one 2 cells wide and 1.5 high gives
    // scale 2, and the tile overhangs a quarter cell above and below.
    const qreal scale =
        std::max(spot.width() / BoardCell.width(), spot.height() / BoardCell.height());
    const QSizeF size = QSizeF(BoardCell) * scale;
    return {spot.center() - QPointF(size.width(), size.height()) / 2, size};
}

void paintSymbol(QPainter& painter, const QRectF& rect, Symbol symbol) {
    const Artwork* picture = findBitmap(boardPicture(symbol));
    if (picture == nullptr) {
        qWarning("the board picture %s is missing", qPrintable(boardPicture(symbol)));
        return;
    }
    const QSizeF size = picture->size;
    // The smaller ratio fits the whole picture: 40 by 30 in 80 by 45 scales by 1.5 to 60 by 45,
    // leaving 10 on either side.
    const qreal scale = std::min(rect.width() / size.width(), rect.height() / size.height());
    const QRectF shown(rect.center() - QPointF(size.width(), size.height()) * scale / 2,
                       size * scale);
    painter.save();
    painter.translate(shown.topLeft());
    painter.scale(scale, scale);
    // Set after the translate and scale, so the clip is in the picture's own units.
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    picture->paint(painter);
    painter.restore();

    painter.save();
    painter.setPen(QPen(QColor(0x20, 0x14, 0x08, 200), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a unit inwards keeps the 1 wide pen inside the picture's edge.
    painter.drawRect(shown.adjusted(0.5, 0.5, -0.5, -0.5));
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
    // The middle is filled too, so anything meant to show on rect must be painted afterwards.
    painter.drawRoundedRect(halo, 5, 5);
    painter.restore();
}

} // namespace quillbay::art::windows
