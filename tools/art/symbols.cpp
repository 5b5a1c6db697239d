// The five symbols of the reels, on the reel colour: skull, FREE (a life
// ring), MONEY (gold doubloons), the blue wild (a ship's wheel) and the white
// wild (a compass star); the wilds turning, and spent with the word Used.
// Shapes and colours differ so each reads at a glance without its word.
#include "artwork.h"
#include "lettering.h"

#include "palette.h"
#include <QCoreApplication>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace quillbay::art {
namespace {

constexpr QSize CellSize{63, 55};
// Half of CellSize, so the two must change together. The wilds turn about this point.
const QPointF Centre{31.5, 27.5};

// Covers the whole cell opaquely, so it has to come before anything else in a symbol.
void paintReelGround(QPainter& p) {
    p.fillRect(QRectF(QPointF(0, 0), CellSize), palette::Reel);
}

// A soft darker halo lifts a symbol off the bright blue.
void drawHalo(QPainter& p, qreal radius) {
    QRadialGradient halo(Centre, radius);
    // Inside 60% of the radius the shade is even, and from there it fades to nothing: with radius
    // 28 the fade starts at 16.8.
    halo.setColorAt(0.6, QColor(0, 30, 90, 90));
    halo.setColorAt(1, QColor(0, 30, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(Centre, radius, radius);
}

// Angles start at the right and grow clockwise, because y points down. So -90 is straight up:
// polar(26.5, -90) is (31.5, 1).
QPointF polar(qreal radius, qreal degrees) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    return Centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// `from` and `to` must differ, since their distance is a divisor below.
void drawBone(QPainter& p, QPointF from, QPointF to) {
    const QPen outline(palette::Navy, 6.4, Qt::SolidLine, Qt::RoundCap);
    const QPen bone(palette::Bone, 4.4, Qt::SolidLine, Qt::RoundCap);
    // The wide navy stroke goes first and the narrower bone stroke over it, leaving a navy border
    // 1 unit wide on each side.
    for (const QPen& pen : {outline, bone}) {
        p.setPen(pen);
        p.drawLine(from, to);
    }
    // A unit vector along the bone and one at right angles to it place the knobs whatever the
    // slope. From (13, 10) to (50, 46) the length is about 51.6, so `along` is about (0.72, 0.70)
    // and `across` (-0.70, 0.72).
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    p.setPen(QPen(palette::Navy, 0.8));
    p.setBrush(palette::Bone);
    for (const QPointF end : {from, to}) {
        // The two knobs at an end have centres 5.2 apart and radius 3, so they overlap into a
        // single bone end.
        p.drawEllipse(end + across * 2.6, 3, 3);
        p.drawEllipse(end - across * 2.6, 3, 3);
    }
}

// The crossed bones are painted before the head, which then hides the place where they cross.
void paintSkull(QPainter& p) {
    paintReelGround(p);
    drawHalo(p, 28);
    drawBone(p, QPointF(13, 10), QPointF(50, 46));
    drawBone(p, QPointF(50, 10), QPointF(13, 46));

    QPainterPath skull;
    skull.addEllipse(QPointF(31.5, 22), 14, 13);
    QPainterPath jaw;
    jaw.addRoundedRect(QRectF(23, 27, 17, 12), 4, 4);
    // Joining the shapes gives one outline; drawn separately, the jaw's top edge would show as a
    // line across the face.
    skull = skull.united(jaw);
    QRadialGradient shade(QPointF(27, 16), 20);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(0xD8, 0xD0, 0xB8));
    p.setPen(QPen(palette::Navy, 1.3));
    p.setBrush(shade);
    p.drawPath(skull);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x10, 0x20));
    p.drawEllipse(QPointF(26, 22.5), 4.2, 4.6);
    p.drawEllipse(QPointF(37, 22.5), 4.2, 4.6);
    QPainterPath nose;
    nose.moveTo(31.5, 26.5);
    nose.lineTo(29.6, 30.5);
    nose.lineTo(33.4, 30.5);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(QColor(0x14, 0x10, 0x20), 1));
    // Draws five tooth lines from x 26.5 to 36.5, centred on the face at 31.5. The limit lies a
    // little above the last value so that it is included.
    for (qreal x = 26.5; x <= 36.6; x += 2.5) {
        p.drawLine(QPointF(x, 33.5), QPointF(x, 38));
    }
    // A red glint in one eye gives the skull its menace.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x30, 0x20));
    p.drawEllipse(QPointF(37, 23), 1.2, 1.2);
}

void paintFree(QPainter& p) {
    paintReelGround(p);
    drawHalo(p, 28);
    const qreal outer = 21;
    const qreal inner = 10.5;
    QPainterPath ring;
    ring.addEllipse(Centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(Centre, inner, inner);
    // Cutting the hole out of the path lets the halo and reel show through the middle, and makes
    // the same path usable as the clip below.
    ring = ring.subtracted(hole);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(ring);
    // Four red quarters between the white ones.
    p.save();
    // The wedges reach a radius of 30, well past the ring's 21, and run in to the centre; the clip
    // trims them to the ring.
    p.setClipPath(ring);
    p.setBrush(QColor(0xE8, 0x20, 0x20));
    // Each red wedge spans 50 degrees and the next starts 90 after it, so the white parts between
    // are 40 wide: red from 20 to 70, white from 70 to 110.
    for (const int start : {20, 110, 200, 290}) {
        QPainterPath wedge;
        wedge.moveTo(Centre);
        wedge.arcTo(QRectF(Centre - QPointF(30, 30), QSizeF(60, 60)), start, 50);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    QRadialGradient shine(Centre + QPointF(-7, -8), 26);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(0, 0, 40, 70));
    p.setBrush(shine);
    p.drawPath(ring);
    // Drops the clip before the outline is drawn; otherwise the half of the stroke that lies
    // outside the ring would be cut away, and so would the ribbon's ends.
    p.restore();
    p.setPen(QPen(QColor(0x60, 0x10, 0x10), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ring);
    // The rope looped round it.
    QPen rope(QColor(0xE8, 0xD0, 0x90), 1.6, Qt::DashLine, Qt::RoundCap);
    // Dash lengths count in pen widths: at 1.6 the dash is 3.2 units and the gap 1.92. The round
    // caps take 0.8 from each end of the gap, leaving about 0.3 between the strands.
    rope.setDashPattern({2.0, 1.2});
    p.setPen(rope);
    p.drawEllipse(Centre, (outer + inner) / 2, (outer + inner) / 2);

    // The word on a green ribbon across the ring.
    const QRectF band(6, 22.5, 51, 11);
    QLinearGradient green(band.topLeft(), band.bottomLeft());
    green.setColorAt(0, QColor(0x4C, 0xC8, 0x50));
    green.setColorAt(1, QColor(0x1C, 0x80, 0x2C));
    QPainterPath ribbon;
    // The ends run from x 3 to 60, wider than the ring, with a notch cut back to the band's edge.
    // This ribbon belongs to the picture itself, as it is there in every language.
    ribbon.moveTo(band.left() - 3, band.top() + 1);
    ribbon.lineTo(band.right() + 3, band.top() + 1);
    ribbon.lineTo(band.right(), band.center().y());
    ribbon.lineTo(band.right() + 3, band.bottom() - 1);
    ribbon.lineTo(band.left() - 3, band.bottom() - 1);
    ribbon.lineTo(band.left(), band.center().y());
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(0x0C, 0x40, 0x14), 0.9));
    p.setBrush(green);
    p.drawPath(ribbon);
    //: The FREE symbol's word, in capitals; the help and the splash name it so too.
    drawLettering(p, band, QCoreApplication::translate("BoardPictures", "FREE"),
                  artFont(Face::Sans, 11.5), Qt::white, QColor(0x0C, 0x40, 0x14), 0.9);
}

// Serves for coins seen nearly edge on; the light runs from the upper left to the lower right of
// the coin's own box, so it fits whatever radii are passed.
void drawCoin(QPainter& p, QPointF centre, qreal rx, qreal ry) {
    QLinearGradient g(centre - QPointF(rx, ry), centre + QPointF(rx, ry));
    g.setColorAt(0, palette::GoldLight);
    g.setColorAt(0.5, palette::Gold);
    g.setColorAt(1, palette::GoldDark);
    p.setPen(QPen(QColor(0x6A, 0x44, 0x00), 0.8));
    p.setBrush(g);
    p.drawEllipse(centre, rx, ry);
}

// Builds upwards from `bottom`, the centre of the lowest coin, so each coin covers part of the one
// beneath. Coins are 5.2 high and rise by 3.2, which leaves a 3.2 strip of each lower one in view.
// Seven coins from 47 put the top centre at 27.8.
void drawStack(QPainter& p, qreal x, qreal bottom, int coins) {
    for (int i = 0; i < coins; ++i) {
        drawCoin(p, QPointF(x, bottom - i * 3.2), 7.5, 2.6);
    }
}

// The stacks go down before the big doubloon because it overlaps them.
void paintMoney(QPainter& p) {
    paintReelGround(p);
    drawHalo(p, 29);
    drawStack(p, 14, 47, 7);
    drawStack(p, 49, 47, 5);
    drawStack(p, 31.5, 49, 3);
    // A big doubloon standing in front, stamped with a cross of Spanish gold.
    const QPointF c(31.5, 27);
    QRadialGradient face(c + QPointF(-4, -5), 18);
    face.setColorAt(0, palette::GoldLight);
    face.setColorAt(0.6, palette::Gold);
    face.setColorAt(1, palette::GoldDark);
    p.setPen(QPen(QColor(0x6A, 0x44, 0x00), 1.2));
    p.setBrush(face);
    p.drawEllipse(c, 14.5, 14.5);
    p.setPen(QPen(palette::GoldDark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 11.5, 11.5);
    const PictureText sign;
    // The sign is a plain literal that does not pass through translate, so it stays the same in
    // every language. `sign` is still in scope while it is drawn.
    drawLettering(p, QRectF(c.x() - 10, c.y() - 10, 20, 20), QStringLiteral("$"),
                  artFont(Face::Serif, 20), QColor(0x8A, 0x5A, 0x00), palette::GoldLight, 0.6);
    // Sparkles.
    p.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF s : {QPointF(22, 16), QPointF(45, 33), QPointF(8, 21)}) {
        p.drawLine(s - QPointF(2.5, 0), s + QPointF(2.5, 0));
        p.drawLine(s - QPointF(0, 2.5), s + QPointF(0, 2.5));
    }
}

// The blue wild: a navy ship's wheel with gold fittings and the word in its hub.
// The wild's word at its heart, 22 pixels wide; a word that would have to
// shrink past reading there lies on a ribbon across the whole symbol.
void drawWildWord(QPainter& p, const QColor& fill, const QColor& edge, qreal edgeWidth,
                  const QColor& ribbonColour, const QColor& ribbonEdge) {
    //: At the heart of both wilds, 22 pixels wide; a longer word goes on a ribbon 50 pixels wide.
    const QString word = QCoreApplication::translate("BoardPictures", "Wild");
    const QFont font = artFont(Face::Sans, 9.5);
    const QRectF heart(Centre.x() - 11, Centre.y() - 6, 22, 12);
    // Measures the word at its smallest readable size, with the edge counted on both sides, to
    // choose between heart and ribbon. On the wheel the edge is 0.5, so the ink may be 21 wide; on
    // the star it is 0, so 22 fits. The lettering itself is still given the full-size font.
    if (inkWidth(sizedLike(font, ReadableShare), word) + 2 * edgeWidth <= heart.width()) {
        drawLettering(p, heart, word, font, fill, edge, edgeWidth);
        return;
    }
    const QRectF band(6, Centre.y() - 6, 51, 12);
    // Whether this ribbon exists depends on the translated word, so it goes through the words
    // painter and not into the picture that all languages share. When there is no such painter the
    // shape is skipped, but drawLettering is called all the same.
    if (QPainter* ribbon = wordsPainter(p)) {
        QPainterPath shape;
        shape.moveTo(band.left() - 3, band.top());
        shape.lineTo(band.right() + 3, band.top());
        shape.lineTo(band.right(), band.center().y());
        shape.lineTo(band.right() + 3, band.bottom());
        shape.lineTo(band.left() - 3, band.bottom());
        shape.lineTo(band.left(), band.center().y());
        shape.closeSubpath();
        ribbon->setPen(QPen(ribbonEdge, 0.9));
        ribbon->setBrush(ribbonColour);
        ribbon->drawPath(shape);
    }
    drawLettering(p, band, word, font, fill, edge, edgeWidth);
}

// Works from back to front: the spokes all start at the centre, the rim crosses them, and the hub
// hides where they meet and gives the word its ground.
void drawWheel(QPainter& p) {
    const QColor navy = palette::Navy;
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 keeps the spokes off the horizontal and vertical.
        const qreal a = i * 45.0 + 22.5;
        // A dark stroke under a narrower gold one leaves an edge of 0.8 on both sides of the
        // spoke.
        p.setPen(QPen(QColor(0x6A, 0x44, 0x00), 4.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Centre, polar(23.5, a));
        p.setPen(QPen(palette::Gold, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Centre, polar(23.5, a));
        p.setPen(QPen(QColor(0x6A, 0x44, 0x00), 0.8));
        p.setBrush(palette::Gold);
        p.drawEllipse(polar(24, a), 2.6, 2.6);
    }
    QPainterPath rim;
    rim.addEllipse(Centre, 19, 19);
    QPainterPath inside;
    inside.addEllipse(Centre, 14.5, 14.5);
    rim = rim.subtracted(inside);
    QRadialGradient rimShade(Centre + QPointF(-6, -6), 26);
    rimShade.setColorAt(0, QColor(0x2E, 0x4E, 0xB0));
    rimShade.setColorAt(1, navy);
    p.setPen(QPen(palette::Gold, 1.3));
    p.setBrush(rimShade);
    p.drawPath(rim);
    QRadialGradient hub(Centre + QPointF(-3, -4), 15);
    hub.setColorAt(0, QColor(0x30, 0x50, 0xB8));
    hub.setColorAt(1, navy);
    p.setPen(QPen(palette::Gold, 1.3));
    p.setBrush(hub);
    p.drawEllipse(Centre, 11, 11);
    drawWildWord(p, Qt::white, navy, 0.5, navy, palette::Gold);
}

// The white wild: an ivory eight-pointed compass star with the word at its heart.
void drawStar(QPainter& p) {
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        // Even points are tips and odd ones the valleys between them. Every fourth point is a long
        // tip: i = 0, 4, 8 and 12 point up, right, down and left at 26.5, while i = 2 points up
        // and to the right at 19.5.
        const qreal radius = i % 2 == 0 ? (i % 4 == 0 ? 26.5 : 19.5) : 9.5;
        const QPointF point = polar(radius, i * 22.5 - 90);
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    QRadialGradient fill(Centre + QPointF(-4, -5), 26);
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(0xD4, 0xDC, 0xEC));
    p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(star);
    // Half of each point in shadow, as on a drawn compass rose.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0xAE, 0xCC, 150));
    // Here `i` counts tips, not outline points, so even means long. The radii must match those of
    // the outline above, or the shadows would stray from its edges. Each triangle runs from the
    // centre to a tip and on to the next valley clockwise, shading that half.
    for (int i = 0; i < 8; ++i) {
        const qreal tip = i % 2 == 0 ? 26.5 : 19.5;
        QPainterPath half;
        half.moveTo(Centre);
        half.lineTo(polar(tip, i * 45.0 - 90));
        half.lineTo(polar(9.5, i * 45.0 - 90 + 22.5));
        half.closeSubpath();
        p.drawPath(half);
    }
    p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.0));
    p.setBrush(Qt::white);
    // With radius 12 the disc covers the valleys at 9.5 and the point where the shadows meet,
    // leaving a plain ground for the word.
    p.drawEllipse(Centre, 12, 12);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Centre, 10.5, 10.5);
    drawWildWord(p, QColor(0x10, 0x30, 0x70), Qt::transparent, 0, Qt::white,
                 QColor(0x10, 0x30, 0x70));
}

enum class Wild { Blue, White };

// Draws one wild at `turn` degrees clockwise, and with `used` adds the veil and stamp over it.
void paintWild(QPainter& p, Wild wild, qreal turn, bool used) {
    paintReelGround(p);
    drawHalo(p, 29);
    // The ground and halo are painted before the turn. Turned by 90 degrees, the 63 by 55 ground
    // would leave a strip 4 wide bare at the left and right.
    p.save();
    p.translate(Centre);
    p.rotate(turn);
    p.translate(-Centre);
    if (wild == Wild::Blue) {
        drawWheel(p);
    } else {
        drawStar(p);
    }
    p.restore();
    if (!used) {
        return;
    }
    // Spent: the wild fades back into the reel and a red stamp says so, over
    // the wild's word.
    WithWords over(p);
    // The veil and stamp go through this painter, not `p`. The words are lettered onto the
    // finished picture, so a veil painted into that picture would end up beneath the wild's word.
    QPainter& q = over.painter();
    // The same colour as palette::Reel with an alpha of 150, about 59%: the ground keeps its
    // colour while the wild fades towards it. If the reel colour changes, this must follow.
    q.fillRect(QRectF(QPointF(0, 0), CellSize), QColor(0x00, 0x80, 0xFF, 150));
    q.save();
    // There is no move back after this turn, so the origin stays at the centre of the cell and the
    // stamp's box is laid out around zero.
    q.translate(Centre);
    q.rotate(-14);
    const QRectF stamp(-24, -9, 48, 18);
    q.setPen(QPen(QColor(0xC8, 0x00, 0x10), 2));
    q.setBrush(QColor(255, 255, 255, 215));
    q.drawRoundedRect(stamp, 3, 3);
    //: Stamped across a wild that has been used.
    drawLettering(q, stamp, QCoreApplication::translate("BoardPictures", "Used"),
                  artFont(Face::Serif, 15), QColor(0xC8, 0x00, 0x10));
    q.restore();
}

// Lists thirteen pictures: three plain symbols and five of each wild. The painters are only stored
// here; they run when a picture is drawn or lettered.
std::vector<Artwork> symbols() {
    const QString folder = QStringLiteral("bitmaps");
    const QString window = QStringLiteral("Form1");
    std::vector<Artwork> artworks{
        {QStringLiteral("SKULL"), folder, CellSize, paintSkull, window},
        {QStringLiteral("FREE"), folder, CellSize, paintFree, window},
        {QStringLiteral("MONEY"), folder, CellSize, paintMoney, window},
    };
    // std::pair turns both literals into plain pointers, so the two entries have one type although
    // the names differ in length.
    for (const auto& [wild, base] :
         {std::pair{Wild::Blue, "WILDBLUE"}, std::pair{Wild::White, "WILDWHITE"}}) {
        const QString name = QString::fromLatin1(base);
        const auto add = [&](const QString& suffix, qreal turn, bool used) {
            artworks.push_back(
                {name + suffix, folder, CellSize,
                 [w = wild, turn, used](QPainter& p) { paintWild(p, w, turn, used); }, window});
        };
        add(QString(), 0, false);
        // The suffix completes the name that findArtwork looks for, such as WILDBLUEA for the
        // quarter turn. Wheel and star have the same outline after each quarter turn, so in the
        // shapes themselves only the off-centre shading moves.
        add(QStringLiteral("A"), 90, false);
        add(QStringLiteral("B"), 180, false);
        add(QStringLiteral("C"), 270, false);
        // The spent wild is drawn upright, with no turned versions.
        add(QStringLiteral("Z"), 0, true);
    }
    return artworks;
}

const ArtworkRegistration registration{symbols()};

} // namespace
} // namespace quillbay::art
