// The ship in the centre cell: SHIP1 sails on with the word Continue once a
// card is full; SHIP2 flies black sails and says Game Over.
#include "artwork.h"
#include "lettering.h"

#include "palette.h"
#include <QCoreApplication>

#include <QLinearGradient>
#include <QPainterPath>

namespace quillbay::art {
namespace {

// The drawing code below repeats 63 and 55 as literals, so a change here needs the same change
// there. drawPicture scales through the device pixel ratio, so coordinates stay in these units at
// every scale.
constexpr QSize CellSize{63, 55};

// Fills the whole cell first, because drawPicture hands over a transparent image. Only the top of
// the sky depends on `stormy`; both skies fade to the card colour at y 40, just below the
// waterline.
void drawSea(QPainter& p, bool stormy) {
    QLinearGradient sky(0, 0, 0, 40);
    sky.setColorAt(0, stormy ? QColor(0x8C, 0x84, 0xB8) : QColor(0xD8, 0xD8, 0xFF));
    sky.setColorAt(1, palette::Card);
    p.fillRect(QRectF(0, 0, 63, 55), sky);
    QLinearGradient water(0, 34, 0, 55);
    water.setColorAt(0, palette::Sea);
    water.setColorAt(1, palette::SeaDeep);
    QPainterPath sea;
    sea.moveTo(0, 36);
    // Seven waves of 9 units span the 63 exactly. Each starts and ends at y 36 and is pulled
    // towards 33.5, so its crest reaches 34.75.
    for (int i = 0; i < 7; ++i) {
        sea.quadTo(i * 9 + 4.5, 33.5, i * 9 + 9, 36);
    }
    sea.lineTo(63, 55);
    sea.lineTo(0, 55);
    sea.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawPath(sea);
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.7));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        // Arc angles are in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse.
        // Odd arcs sit 2 units lower, which staggers the ripples.
        p.drawArc(QRectF(i * 9 + 1, 38 + (i % 2) * 2, 6, 3), 0, 180 * 16);
    }
}

// Both side edges bow to the right, as if filled by wind, while top and bottom stay straight. The
// right edge swells slightly past `r`: for the 14-wide top sail at x 18 it reaches about 33, not
// 32.
void drawSail(QPainter& p, const QRectF& r, const QColor& cloth, const QColor& seam) {
    QPainterPath sail;
    sail.moveTo(r.topLeft());
    sail.quadTo(QPointF(r.center().x() + r.width() * 0.35, r.center().y()), r.bottomLeft());
    sail.lineTo(r.bottomRight());
    sail.quadTo(QPointF(r.center().x() + r.width() * 0.65, r.center().y()), r.topRight());
    sail.closeSubpath();
    p.setPen(QPen(seam, 0.7));
    p.setBrush(cloth);
    p.drawPath(sail);
}

// Paints from back to front: the hull comes last and hides the mast feet, which run down to y 33,
// inside it.
void drawShip(QPainter& p, bool wrecked) {
    p.save();
    if (wrecked) {
        // Turns about a point near the waterline rather than the origin, so the wreck lists in
        // place with its bowsprit dipping. Everything up to the restore turns with it.
        p.translate(31.5, 34);
        p.rotate(-9);
        p.translate(-31.5, -34);
    }
    const QColor cloth = wrecked ? QColor(0x26, 0x22, 0x28) : QColor(0xFA, 0xF6, 0xE8);
    const QColor seam = wrecked ? QColor(0x10, 0x0C, 0x10) : QColor(0x9A, 0x8A, 0x6A);
    // Masts.
    p.setPen(QPen(palette::WoodDark, 1.4));
    p.drawLine(QPointF(25, 33), QPointF(25, 3));
    p.drawLine(QPointF(40, 33), QPointF(40, 7));
    p.drawLine(QPointF(12, 28), QPointF(4, 22)); // bowsprit
    p.setPen(QPen(QColor(0x6A, 0x50, 0x30, 160), 0.5));
    p.drawLine(QPointF(25, 3), QPointF(5, 22));
    p.drawLine(QPointF(40, 7), QPointF(55, 26));
    // Sails.
    drawSail(p, QRectF(18, 6, 14, 9), cloth, seam);
    drawSail(p, QRectF(16, 16, 18, 11), cloth, seam);
    drawSail(p, QRectF(34, 10, 12, 8), cloth, seam);
    drawSail(p, QRectF(33, 19, 14, 9), cloth, seam);
    if (wrecked) {
        // A skull on the main sail and a tear in the top one.
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Bone);
        p.drawEllipse(QPointF(25.5, 20.5), 2.6, 2.3);
        p.drawRect(QRectF(24.3, 21.5, 2.4, 2.2));
        p.setPen(QPen(palette::Bone, 0.8));
        p.drawLine(QPointF(22, 23.5), QPointF(29, 26));
        p.drawLine(QPointF(29, 23.5), QPointF(22, 26));
        // The tear is a stroke in the colour the sky fades to, so it reads as a gap in the cloth.
        p.setPen(QPen(palette::Card, 0.9));
        p.drawLine(QPointF(22, 8), QPointF(27, 12));
    }
    // Pennant.
    p.setPen(Qt::NoPen);
    p.setBrush(wrecked ? QColor(0x20, 0x20, 0x20) : QColor(0xE0, 0x10, 0x10));
    QPainterPath flag;
    flag.moveTo(25, 3);
    flag.lineTo(32, 4.5);
    flag.lineTo(25, 6);
    flag.closeSubpath();
    p.drawPath(flag);
    // Hull with a gold stripe and gun ports.
    QPainterPath hull;
    hull.moveTo(8, 27);
    hull.lineTo(52, 27);
    hull.lineTo(55, 23);
    hull.lineTo(55, 28);
    hull.cubicTo(52, 37, 45, 38, 40, 38);
    hull.lineTo(20, 38);
    hull.cubicTo(14, 38, 10, 33, 8, 27);
    hull.closeSubpath();
    QLinearGradient wood(0, 25, 0, 38);
    wood.setColorAt(0, palette::WoodLight);
    wood.setColorAt(1, palette::WoodDark);
    p.setPen(QPen(QColor(0x2A, 0x14, 0x06), 0.9));
    p.setBrush(wood);
    p.drawPath(hull);
    p.setPen(QPen(palette::Gold, 1.0));
    p.drawLine(QPointF(10, 30), QPointF(54, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x10, 0x04));
    // Five ports, at x 18, 24, 30, 36 and 42.
    for (qreal x = 18; x < 48; x += 6) {
        p.drawRect(QRectF(x, 32, 2.2, 2));
    }
    // Ends the list, so the ribbon drawn next lies level.
    p.restore();
}

void drawRibbon(QPainter& p, const QString& words, const QColor& colour, const QColor& dark) {
    // The tails reach 3 units past the band on either side, from x 1 to 62, which just stays
    // inside the cell.
    const QRectF band(4, 41, 55, 12);
    QPainterPath ribbon;
    ribbon.moveTo(band.left() - 3, band.top() + 1.5);
    ribbon.quadTo(band.center().x(), band.top() - 1.5, band.right() + 3, band.top() + 1.5);
    ribbon.lineTo(band.right(), band.center().y());
    ribbon.lineTo(band.right() + 3, band.bottom() - 0.5);
    ribbon.quadTo(band.center().x(), band.bottom() - 3.5, band.left() - 3, band.bottom() - 0.5);
    ribbon.lineTo(band.left(), band.center().y());
    ribbon.closeSubpath();
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour);
    p.setPen(QPen(dark, 0.9));
    p.setBrush(g);
    p.drawPath(ribbon);
    // The box is raised by 1 because the ribbon arches: in the middle it runs from y 41 to 51, and
    // the box from 40 to 52 shares its centre at 46.
    drawFittedLettering(p, band.adjusted(2, -1, -2, -1), words, artFont(Face::Serif, 11.5),
                        Qt::white, dark, 0.8);
}

// Runs once for the picture and again for each lettering attempt, so it must draw the same way
// every time. The words are translated during the call, in the language installed then.
void paintShip(QPainter& p, bool gameOver) {
    drawSea(p, gameOver);
    drawShip(p, gameOver);
    if (gameOver) {
        //: On the ribbon of the board's last ship, about 50 pixels wide.
        drawRibbon(p, QCoreApplication::translate("BoardPictures", "Game Over"),
                   QColor(0xB0, 0x10, 0x10), QColor(0x40, 0x00, 0x00));
    } else {
        //: On the ribbon of the ship that deals the next sheet, about 50 pixels wide.
        drawRibbon(p, QCoreApplication::translate("BoardPictures", "Continue"),
                   QColor(0x1C, 0x8C, 0x30), QColor(0x0A, 0x3A, 0x10));
    }
}

// findArtwork looks these up as "bitmaps/SHIP1" and "bitmaps/SHIP2", and drawPicture leaves the
// words out because the folder is "bitmaps"; changing either string changes that behaviour.
const ArtworkRegistration registration{{
    {QStringLiteral("SHIP1"), QStringLiteral("bitmaps"), CellSize,
     [](QPainter& p) { paintShip(p, false); }, QStringLiteral("Form1")},
    {QStringLiteral("SHIP2"), QStringLiteral("bitmaps"), CellSize,
     [](QPainter& p) { paintShip(p, true); }, QStringLiteral("Form1")},
}};

} // namespace
} // namespace quillbay::art
