// "MAP", the main window's background: an old sea chart in three panels. The
// left holds the title and the two bonus tables, the centre the frame and grid
// behind the card cells and reel boxes, the right the Scoring Zone with a
// caption over each counter and the painted spin button.
#include "artwork.h"
#include "game_words.h"
#include "lettering.h"
#include "palette.h"
#include "twips.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace quillbay::art {
namespace {

// Paints the chart from back to front on one QPainter: paintMap lays down the parchment, sea and
// ornaments first, then the left panel, the central grid and the right panel over them. The centre
// and right take their places from one set of twips tables, while the sea, the ornaments and the
// left panel use fixed pixel coordinates that must be kept in step by hand. Stains and waves come
// from generators with fixed seeds, so drawing again repeats them. Translatable text is looked up
// while painting and goes through the lettering helpers, which decide by layer where it lands. The
// registration at the end offers the painting to the generator.
constexpr QSize MapSize{640, 365};

// Where the window puts its boxes and labels, in twips as the window has them.
constexpr std::array<int, 5> BoxColumns{2320, 3280, 4240, 5200, 6160};
// The first five rows are the card and the last is the reels; drawGrid relies on that split.
// Columns step by 960 twips and rows by 840, each 15 more than the box, which leaves a thin line
// of grid between neighbours (one pixel at 96 dpi).
constexpr std::array<int, 6> BoxRows{240, 1080, 1920, 2760, 3600, 4440};
constexpr int BoxWidth = 945;
constexpr int BoxHeight = 825;

// The caption is kept as its untranslated source text and looked up only when drawn, so the table
// holds for every language. The label is the plaque's place, and the caption goes above it.
struct Counter {
    const char* caption;
    QRect label;
};

// The first four labels step by 570 twips and are 330 high, so 240 are left between them for a
// caption. Moving labels closer would run a caption into the plaque above it.
const std::array<Counter, 6> Counters{{
    {words::LabelHeadings[0], twips::rect(7320, 900, 2070, 330)},
    {words::LabelHeadings[1], twips::rect(7320, 1470, 2070, 330)},
    {words::LabelHeadings[2], twips::rect(7320, 2040, 2070, 330)},
    {words::LabelHeadings[3], twips::rect(7320, 2610, 2070, 330)},
    {words::LabelHeadings[4], twips::rect(7320, 3380, 2070, 330)},
    {words::LabelHeadings[5], twips::rect(7350, 4230, 1995, 450)},
}};

const QRect SpinButton = twips::rect(7350, 4920, 2010, 420);

// The indexes are not checked: column must be 0 to 4 and row 0 to 5.
QRect box(int column, int row) {
    return twips::rect(BoxColumns[column], BoxRows[row], BoxWidth, BoxHeight);
}

// The union of two opposite corner boxes spans all thirty and the gaps between them, as long as
// the columns and rows stay in ascending order.
QRect grid() {
    return box(0, 0).united(box(4, 5));
}

// Degrees count clockwise on screen because y grows downwards: 0 points right, 90 down and -90 up.
QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// --- the chart itself --------------------------------------------------------

void drawParchment(QPainter& p) {
    const QRectF all(QPointF(0, 0), MapSize);
    p.fillRect(all, palette::Parchment);
    // Stains and blotches, always the same ones.
    std::mt19937 random(1715);
    // These distributions all draw from the one generator, so adding, removing or reordering a
    // draw changes every later blot and fibre.
    std::uniform_real_distribution<qreal> x(0, MapSize.width());
    std::uniform_real_distribution<qreal> y(0, MapSize.height());
    std::uniform_real_distribution<qreal> radius(6, 40);
    std::uniform_int_distribution<int> alpha(6, 22);
    std::bernoulli_distribution darker(0.7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const QPointF at(x(random), y(random));
        const qreal r = radius(random);
        QRadialGradient blot(at, r);
        // About seven blots in ten are brown, the rest pale.
        const QColor tone = darker(random) ? QColor(0x9A, 0x70, 0x30) : QColor(0xFF, 0xF6, 0xD8);
        QColor inner = tone;
        inner.setAlpha(alpha(random));
        // The rim has the same tone at zero alpha, so the blot fades out without a visible edge to
        // its side.
        QColor outer = tone;
        outer.setAlpha(0);
        blot.setColorAt(0, inner);
        blot.setColorAt(1, outer);
        p.setBrush(blot);
        // The ellipse is flatter than its round gradient, so top and bottom are cut at 0.8 of the
        // radius, where a fifth of the alpha is left: an inner alpha of 20 ends at about 4.
        p.drawEllipse(at, r, r * 0.8);
    }
    // Fibres.
    std::uniform_real_distribution<qreal> length(4, 14);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(x(random), y(random));
        p.setPen(QPen(QColor(0x8A, 0x64, 0x30, alpha(random)), 0.5));
        p.drawLine(at, at + QPointF(length(random), length(random) * 0.15));
    }
    // Age darkens the edges.
    QRadialGradient edge(all.center(), MapSize.width() * 0.62);
    // Nothing is darkened within 0.55 of the radius of 396.8, which keeps the middle of the chart
    // clear.
    edge.setColorAt(0.55, QColor(0x70, 0x48, 0x18, 0));
    edge.setColorAt(0.85, QColor(0x70, 0x48, 0x18, 60));
    edge.setColorAt(1, QColor(0x50, 0x30, 0x08, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    // The brush follows the painter's transform, so squeezing the painter turns the round gradient
    // into an ellipse, and the two translations keep its centre in place. The vertical scale is
    // 365 / 640 * 1.35, about 0.77, giving a reach of some 306 pixels up and down against 397
    // sideways; the corners then fall at about 1.0, the darkest stop.
    p.save();
    p.translate(all.center());
    p.scale(1, MapSize.height() / qreal(MapSize.width()) * 1.35);
    p.translate(-all.center());
    // The rectangle is squeezed too: 365 high would shrink to about 281 and leave strips bare at
    // top and bottom. With 200 added on each side, 765 shrinks to about 589 and covers the
    // picture.
    p.drawRect(all.adjusted(-200, -200, 200, 200));
    p.restore();
}

// Scatters small double crests over the area. The seed fixes the pattern, and the caller sets the
// clip that keeps the crests off the land.
void drawWaveMarks(QPainter& p, const QRectF& area, int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    // A crest is 10 wide and starts at its left end, so starts stop 10 short of the right side.
    // The area must be wider than 10 and higher than 4 for these ranges to be valid.
    std::uniform_real_distribution<qreal> x(area.left(), area.right() - 10);
    std::uniform_real_distribution<qreal> y(area.top(), area.bottom() - 4);
    p.setPen(QPen(QColor(0xE8, 0xF4, 0xF0, 150), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // One crest for every 260 square pixels, rounded down: 150 by 102 gets 58, and 160 by 44 gets
    // 27.
    for (int i = 0; i < int(area.width() * area.height() / 260); ++i) {
        const QPointF at(x(random), y(random));
        QPainterPath wave;
        wave.moveTo(at);
        wave.quadTo(at + QPointF(2.5, -2.2), at + QPointF(5, 0));
        wave.quadTo(at + QPointF(7.5, -2.2), at + QPointF(10, 0));
        p.drawPath(wave);
    }
}

// The sea washes in along the bottom left, with a coast drawn as on old charts.
QPainterPath seaShape() {
    // Two closed pieces, one up to x 150 and one from x 479, leave the middle bare for the central
    // frame. They are joined into one path so that a single fill, clip and outline serve both.
    QPainterPath coast;
    coast.moveTo(0, 262);
    coast.cubicTo(22, 264, 24, 274, 46, 278);
    coast.cubicTo(70, 282, 66, 292, 92, 296);
    coast.cubicTo(118, 299, 128, 306, 144, 310);
    coast.lineTo(150, 306);
    coast.lineTo(150, 365);
    coast.lineTo(0, 365);
    coast.closeSubpath();
    QPainterPath east;
    east.moveTo(479, 365);
    east.lineTo(479, 318);
    east.cubicTo(484, 316, 486, 320, 490, 320);
    east.lineTo(640, 320);
    east.lineTo(640, 365);
    east.closeSubpath();
    return coast.united(east);
}

void drawSea(QPainter& p) {
    const QPainterPath sea = seaShape();
    // The gradient runs in picture coordinates, so both pieces have the same colour at the same
    // height.
    QLinearGradient water(0, 260, 0, 365);
    water.setColorAt(0, QColor(0x5E, 0x9C, 0xA4));
    water.setColorAt(1, QColor(0x2E, 0x6C, 0x84));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawPath(sea);
    // Shallows: pale bands following the coast.
    for (const qreal width : {9.0, 5.0}) {
        // A stroke lies half on each side of the coast, and the clip keeps only the half on the
        // water: the bands show 4.5 and 2.5 wide. The wide, faint one goes first so that the
        // narrow, stronger one lies over it.
        p.setPen(QPen(QColor(0xB8, 0xD8, 0xC8, width > 6 ? 70 : 110), width));
        p.setBrush(Qt::NoBrush);
        p.save();
        p.setClipPath(sea);
        p.drawPath(sea);
        p.restore();
    }
    // Crests are placed in plain rectangles that take in some land, so the clip trims them to the
    // water. Restoring drops the clip again, which lets the ink line below show its full width.
    p.save();
    p.setClipPath(sea);
    drawWaveMarks(p, QRectF(0, 264, 150, 102), 7);
    drawWaveMarks(p, QRectF(480, 322, 160, 44), 11);
    p.restore();
    p.setPen(QPen(palette::InkFaded, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sea);
}

void drawLatitudes(QPainter& p) {
    QPen pen(QColor(0x8A, 0x64, 0x30, 55), 0.6, Qt::DashLine);
    // Dash lengths are in pen widths: at 0.6 they come to 3.6 drawn and 2.4 left open.
    pen.setDashPattern({6.0, 4.0});
    p.setPen(pen);
    for (int y = 30; y < MapSize.height(); y += 60) {
        p.drawLine(QPointF(0, y), QPointF(MapSize.width(), y));
    }
    for (int x = 40; x < MapSize.width(); x += 80) {
        p.drawLine(QPointF(x, 0), QPointF(x, MapSize.height()));
    }
}

void drawCompass(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(palette::Ink, 0.8));
    p.setBrush(QColor(0xF4, 0xE6, 0xBC, 200));
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.62, radius * 0.62);
    for (int i = 0; i < 32; ++i) {
        // Thirty-two ticks at 11.25 degrees fill the circle. Even ones cross the whole band
        // between the rings; odd ones start further out and are shorter.
        const qreal inner = i % 2 == 0 ? radius * 0.62 : radius * 0.67;
        p.drawLine(polar(centre, inner, i * 11.25), polar(centre, radius * 0.72, i * 11.25));
    }
    // Eight points, the four great ones longer, each half in shade.
    for (int i = 0; i < 8; ++i) {
        // Taking off 90 degrees puts the first point at the top, so even steps are the four great
        // points and odd ones the diagonals.
        const qreal angle = i * 45.0 - 90;
        const qreal tip = i % 2 == 0 ? radius : radius * 0.62;
        const qreal waist = radius * 0.13;
        const QPointF point = polar(centre, tip, angle);
        // The two waist corners lie 45 degrees to either side, on the axes of the neighbouring
        // points. Neighbours therefore overlap near the centre, and the one drawn later lies on
        // top.
        const QPointF left = polar(centre, waist, angle - 45);
        const QPointF right = polar(centre, waist, angle + 45);
        QPainterPath lit;
        lit.moveTo(centre);
        lit.lineTo(left);
        lit.lineTo(point);
        lit.closeSubpath();
        QPainterPath shade;
        shade.moveTo(centre);
        shade.lineTo(right);
        shade.lineTo(point);
        shade.closeSubpath();
        const bool great = i % 2 == 0;
        p.setPen(QPen(palette::Ink, 0.7));
        p.setBrush(great ? QColor(0xF8, 0xEE, 0xD0) : QColor(0xE8, 0xD0, 0x98));
        p.drawPath(lit);
        p.setBrush(great ? QColor(0xA8, 0x20, 0x18) : palette::InkFaded);
        p.drawPath(shade);
    }
    p.setBrush(palette::Gold);
    p.drawEllipse(centre, 2.2, 2.2);
    // The letter's box ends one pixel above the north tip: for a centre at y 322 and radius 30 it
    // spans 281 to 291, and the tip is at 292.
    drawLettering(p, QRectF(centre.x() - 6, centre.y() - radius - 11, 12, 10), QStringLiteral("N"),
                  artFont(Face::Serif, 10), palette::Ink);
}

void drawTrail(QPainter& p) {
    QPainterPath trail;
    trail.moveTo(112, 326);
    trail.cubicTo(96, 312, 122, 300, 106, 288);
    trail.cubicTo(94, 278, 118, 268, 131, 273);
    QPen pen(QColor(0xA8, 0x18, 0x10), 1.5, Qt::CustomDashLine, Qt::RoundCap);
    // In pen widths again: a dash of 0.15 pixels with round caps shows as a dot 1.5 across, and
    // the dots repeat every 4.05 pixels. With flat caps they would all but vanish.
    pen.setDashPattern({0.1, 2.6});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(trail);
    // X marks the spot.
    p.setPen(QPen(QColor(0xA8, 0x18, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The trail ends at 131, 273, just short of the cross, whose arms reach back to x 132. Move
    // the two together.
    const QPointF x(136, 274);
    p.drawLine(x + QPointF(-4, -4), x + QPointF(4, 4));
    p.drawLine(x + QPointF(4, -4), x + QPointF(-4, 4));
}

void drawShipAtSea(QPainter& p, QPointF at) {
    p.save();
    // The hull, mast and sails are drawn around the middle of the deck line, so `at` is where the
    // deck sits; the hull goes 5 below it and the mast 14 above.
    p.translate(at);
    p.setPen(QPen(palette::Ink, 0.8));
    p.setBrush(palette::WoodDark);
    QPainterPath hull;
    hull.moveTo(-9, 0);
    hull.lineTo(9, 0);
    hull.quadTo(7, 5, 3, 5);
    hull.lineTo(-5, 5);
    hull.quadTo(-8, 5, -9, 0);
    p.drawPath(hull);
    p.drawLine(QPointF(-1, 0), QPointF(-1, -14));
    p.setBrush(QColor(0xF8, 0xF0, 0xDC));
    p.drawRect(QRectF(-6, -12, 9, 5));
    p.drawRect(QRectF(-7, -6.5, 11, 5.5));
    p.restore();
}

// --- left panel: title and bonus tables --------------------------------------

void drawPanel(QPainter& p, const QRectF& r) {
    // The wash is translucent, so the chart shows through it. Callers draw the panel before its
    // contents, or the wash would dull them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0xEE, 0xC8, 150));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(palette::InkFaded, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x2A, 110), 0.5));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
}

// A word of the board's side panels.
QString mapWord(const char* text) {
    // Lookup happens at each call, in the language then in force, and gives back the source text
    // when there is no translation. The literal has to be marked with QT_TRANSLATE_NOOP where it
    // is written, since the tools that collect strings cannot see through this parameter.
    return QCoreApplication::translate("Map", text);
}

// Draws one line of a bonus table with its baseline at y. `equals` is the x the line is aligned
// on, and `panelLeft` bounds how far the left part may reach.
void drawTableRow(QPainter& p, qreal y, const QString& left, const QString& right,
                  const QFont& font, qreal equals, qreal panelLeft) {
    const QColor ink = palette::Ink;
    // Right-align the left part on the "=", left-align the value after it;
    // a left part too long for the panel is drawn smaller.
    QPainterPath leftPath;
    // Laid out at the origin first, so that the right edge of its bounds is the width to measure
    // and later to shift by.
    leftPath.addText(0, 0, font, left);
    // Keeps 5 pixels clear before the sign and 4 inside the panel: the sheet table has 66 - 5 - 12
    // = 49 pixels, the spin table 94 - 5 - 12 = 77.
    const qreal room = equals - 5 - (panelLeft + 4);
    if (leftPath.boundingRect().right() > room + 0.5) {
        QFont smaller = font;
        // Each round takes 5 percent off. For a font sized in points that is at most ten rounds:
        // 0.95 to the ninth is 0.63, still above the limit, and the tenth ends at about 0.6.
        while (smaller.pointSizeF() > font.pointSizeF() * 0.6) {
            smaller.setPointSizeF(smaller.pointSizeF() * 0.95);
            // addText appends to a path, so the larger attempt has to be thrown away first.
            leftPath = QPainterPath();
            leftPath.addText(0, 0, smaller, left);
            if (leftPath.boundingRect().right() <= room + 0.5) {
                break;
            }
        }
        if (leftPath.boundingRect().right() > room + 0.5) {
            // The text is still drawn at its smallest size, running out to the left; the note
            // tells the generator about it. The needed rectangle is measured at the origin, so
            // only its size compares with the box.
            noteOverflow(left, QRectF(panelLeft + 4, y - 10, room, 12), leftPath.boundingRect());
        }
    }
    const qreal leftWidth = leftPath.boundingRect().right();
    leftPath.translate(equals - 5 - leftWidth, y);
    // fillText rather than the painter's own fillPath, so that the row follows the layer being
    // drawn. The sign and the value keep the full font even when the left part was shrunk.
    fillText(p, leftPath, ink);
    QPainterPath sign;
    sign.addText(equals - 2.5, y, font, QStringLiteral("="));
    fillText(p, sign, ink);
    QPainterPath rightPath;
    rightPath.addText(equals + 6, y, font, right);
    fillText(p, rightPath, QColor(0xA0, 0x10, 0x10));
}

void drawLeftPanel(QPainter& p) {
    // The title, gilded, with a flourish under it.
    const QRectF title(6, 6, 138, 34);
    {
        // The game's name is the same in every language.
        const PictureText name;
        // This is the title's soft shadow, offset down and to the right. The enclosing block ends
        // here so that the translated headings further on are not kept in the picture as well.
        drawLettering(p, title.translated(1.2, 1.4), QStringLiteral("Quillbay"),
                      artFont(Face::Serif, 31), QColor(0x40, 0x24, 0x08, 110));
    }
    QLinearGradient gilt(0, title.top() + 6, 0, title.bottom() - 4);
    gilt.setColorAt(0, QColor(0xC8, 0x20, 0x10));
    gilt.setColorAt(1, QColor(0x7A, 0x08, 0x04));
    QPainterPath word;
    QFont titleFont = artFont(Face::Serif, 31);
    word.addText(0, 0, titleFont, QStringLiteral("Quillbay"));
    const QRectF ink = word.boundingRect();
    // Centres the visible ink, not the advance width, so side bearings do not push the title off
    // centre.
    word.translate(title.center().x() - ink.center().x(), title.center().y() - ink.center().y());
    p.setPen(QPen(palette::Gold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The gold stroke goes first and the fill then covers its inner half, leaving a rim about 0.8
    // wide. Both calls go straight to the painter, not through the lettering helpers, so the title
    // belongs to the picture without a PictureText.
    p.drawPath(word);
    p.fillPath(word, gilt);
    p.setPen(QPen(palette::Ink, 0.9));
    QPainterPath flourish;
    flourish.moveTo(22, 46);
    flourish.cubicTo(50, 41, 100, 51, 128, 46);
    p.drawPath(flourish);
    p.setBrush(palette::Ink);
    p.drawEllipse(QPointF(75, 46.3), 1.6, 1.6);

    const QFont heading = artFont(Face::Serif, 11.5);
    const QFont row = artFont(Face::Serif, 10.5, false);
    const QFont rowBold = artFont(Face::Serif, 10.5);
    const qreal line = 12.6;

    // Sheet bonus by the spins still in hand after a full card.
    const QRectF sheet(8, 53, 134, 98);
    drawPanel(p, sheet);
    drawLettering(p, QRectF(sheet.left(), sheet.top() + 3, sheet.width(), 12),
                  mapWord(QT_TRANSLATE_NOOP("Map", "Spins in Hand")), heading, palette::Ink);
    drawLettering(p, QRectF(sheet.left(), sheet.top() + 15, sheet.width(), 12),
                  mapWord(QT_TRANSLATE_NOOP("Map", "Sheet Bonus")), heading, palette::Ink);
    const qreal sheetEquals = 66;
    // y is a baseline from here on. The rows fall at 93, 105.6, 118.2 and 130.8, and the loop
    // leaves y at 143.4, from which the closing line is placed within the panel's bottom at 151.
    qreal y = sheet.top() + 40;
    for (const auto& [spins, bonus] : {std::pair{"3+", QT_TRANSLATE_NOOP("Map", "10,000")},
                                       std::pair{"2", QT_TRANSLATE_NOOP("Map", "7,000")},
                                       std::pair{"1", QT_TRANSLATE_NOOP("Map", "4,000")},
                                       std::pair{"0", QT_TRANSLATE_NOOP("Map", "2,000")}}) {
        // The amounts are translated so that a language can write thousands its own way; the spin
        // counts are plain text.
        drawTableRow(p, y, QString::fromLatin1(spins), mapWord(bonus), rowBold, sheetEquals,
                     sheet.left());
        y += line;
    }
    drawLettering(p, QRectF(sheet.left(), y - 9, sheet.width(), 12),
                  mapWord(QT_TRANSLATE_NOOP("Map", "+ 5 Bonus Spins")), rowBold,
                  QColor(0x1C, 0x60, 0x20));

    // Extra spins for three, four or five daubs in one spin.
    const QRectF spin(8, 156, 134, 100);
    drawPanel(p, spin);
    drawLettering(p, QRectF(spin.left(), spin.top() + 3, spin.width(), 12),
                  mapWord(QT_TRANSLATE_NOOP("Map", "Spin Bonus")), heading, palette::Ink);
    const qreal spinEquals = 94;
    // Each count takes two rows, 12.6 and 13.4 apart, the extra 0.8 setting the pairs off from
    // each other. The last baseline is 248.6 and the panel ends at 256, so another pair would not
    // fit.
    y = spin.top() + 28;
    for (const auto& [count, plain, wild] :
         {std::tuple{QT_TRANSLATE_NOOP("Map", "5 in a Row"), "7", "6"},
          std::tuple{QT_TRANSLATE_NOOP("Map", "4 in a Row"), "5", "4"},
          std::tuple{QT_TRANSLATE_NOOP("Map", "3 in a Row"), "3", "2"}}) {
        drawTableRow(p, y, mapWord(count), QString::fromLatin1(plain), rowBold, spinEquals,
                     spin.left());
        y += line;
        drawTableRow(p, y, mapWord(QT_TRANSLATE_NOOP("Map", "with Wilds")),
                     QString::fromLatin1(wild), row, spinEquals, spin.left());
        y += line + 0.8;
    }
}

// --- centre: the frame and grid behind the boxes -----------------------------

void drawGrid(QPainter& p) {
    const QRect cells = grid();
    const QRectF frame = QRectF(cells).adjusted(-5, -5, 5, 5);
    // A carved wooden frame with a gilt inner edge.
    QLinearGradient wood(frame.topLeft(), frame.bottomRight());
    wood.setColorAt(0, palette::WoodLight);
    wood.setColorAt(0.5, palette::Wood);
    wood.setColorAt(1, palette::WoodDark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x18, 0x04, 80));
    // The shadow, offset by 2, has to go down before the frame that covers most of it.
    p.drawRoundedRect(frame.translated(2, 2), 3, 3);
    p.setPen(QPen(QColor(0x2A, 0x14, 0x04), 1));
    p.setBrush(wood);
    p.drawRoundedRect(frame, 3, 3);
    p.setPen(QPen(palette::Gold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(cells).adjusted(-1.5, -1.5, 1.5, 1.5));

    // Behind the card, lines of deep violet; behind the reel row, a deep blue.
    // Each box's own area is filled with the box's colour, so a box a pixel
    // off never shows a seam of another colour.
    const QRect reelArea = box(0, 5).united(box(4, 5));
    // These two fills are the grounds that stay visible as lines between the boxes; the boxes are
    // painted over them below.
    p.fillRect(QRect(cells.left(), cells.top(), cells.width(), reelArea.top() - cells.top()),
               palette::CardGrid);
    // Starts one pixel row higher, over the last row of the card's ground, so the line between
    // card and reels has the reel colour. If the reels began at 296, the card's ground would end
    // with row 295 and this fill would start on it. The added height keeps the bottom edge where
    // it was.
    p.fillRect(QRect(cells.left(), reelArea.top() - 1, cells.width(), reelArea.height() + 1),
               palette::ReelRowDark);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            p.fillRect(box(column, row), row < 5 ? palette::Card : palette::Reel);
        }
    }
}

// --- right panel: the Scoring Zone -------------------------------------------

void drawPlaque(QPainter& p, const QRect& label) {
    // One pixel wider than the label on each side, so the side borders fall outside the label's
    // own area.
    const QRectF r = QRectF(label).adjusted(-1, 0, 1, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x24, 0x08, 60));
    p.drawRoundedRect(r.translated(1, 1.2), 4, 4);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(0xFF, 0xFA, 0xE8));
    face.setColorAt(1, QColor(0xF4, 0xE8, 0xC4));
    p.setPen(QPen(palette::InkFaded, 1));
    p.setBrush(face);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(0xC9, 0xA8, 0x6A), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2.5, 2.5);
}

void drawBanner(QPainter& p, const QRectF& r, const QString& text) {
    QPainterPath ribbon;
    // The outline runs clockwise from the upper left tail. The tails reach 6 pixels past the
    // rectangle at each side and 2 below it, so the caller must leave that room; the lettering is
    // fitted to the rectangle alone.
    ribbon.moveTo(r.left() - 6, r.top() + 4);
    ribbon.lineTo(r.left() + 6, r.top() + 4);
    ribbon.lineTo(r.left() + 6, r.top());
    ribbon.quadTo(r.center().x(), r.top() + 3, r.right() - 6, r.top());
    ribbon.lineTo(r.right() - 6, r.top() + 4);
    ribbon.lineTo(r.right() + 6, r.top() + 4);
    ribbon.lineTo(r.right() + 1, r.center().y() + 2);
    ribbon.lineTo(r.right() + 6, r.bottom() + 2);
    ribbon.lineTo(r.right() - 6, r.bottom() + 2);
    ribbon.lineTo(r.right() - 6, r.bottom() - 2);
    ribbon.quadTo(r.center().x(), r.bottom() + 1, r.left() + 6, r.bottom() - 2);
    ribbon.lineTo(r.left() + 6, r.bottom() + 2);
    ribbon.lineTo(r.left() - 6, r.bottom() + 2);
    ribbon.lineTo(r.left() - 1, r.center().y() + 2);
    ribbon.closeSubpath();
    QLinearGradient red(r.topLeft(), r.bottomLeft());
    red.setColorAt(0, QColor(0xC8, 0x28, 0x1C));
    red.setColorAt(1, QColor(0x82, 0x10, 0x0A));
    p.setPen(QPen(QColor(0x40, 0x08, 0x04), 0.9));
    p.setBrush(red);
    p.drawPath(ribbon);
    drawLettering(p, r.translated(0, 0.5), text, artFont(Face::Serif, 14), palette::GoldLight,
                  QColor(0x40, 0x08, 0x04), 0.7);
}

void drawSpinButton(QPainter& p) {
    // Half a pixel in on each side, so the outline runs along pixel centres at 1x when the button
    // has whole-pixel edges.
    const QRectF r = QRectF(SpinButton).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x18, 0x04, 90));
    p.drawRoundedRect(r.translated(1.5, 2), 7, 7);
    QLinearGradient lacquer(r.topLeft(), r.bottomLeft());
    lacquer.setColorAt(0, QColor(0xE8, 0x40, 0x28));
    lacquer.setColorAt(0.5, QColor(0xB8, 0x14, 0x0C));
    lacquer.setColorAt(1, QColor(0x78, 0x08, 0x04));
    p.setPen(QPen(palette::GoldDark, 1.4));
    p.setBrush(lacquer);
    p.drawRoundedRect(r, 7, 7);
    p.setPen(QPen(palette::GoldLight, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
    // Shine on the upper half.
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine ends at half height, exactly where its gradient reaches zero alpha, so no lower
    // edge shows. It comes before the lettering, which would otherwise be paled by it.
    p.drawRoundedRect(r.adjusted(4, 2.5, -4, -r.height() / 2), 4, 4);
    drawLettering(p, r.translated(0, 0.5), words::translated(words::MapContext, words::PressToSpin),
                  artFont(Face::Serif, 14), palette::GoldLight, QColor(0x40, 0x04, 0x00), 0.9);
}

void drawRightPanel(QPainter& p) {
    const QRectF zone(482, 4, 154, 317);
    drawPanel(p, zone);
    // Set in by 12 on each side, which leaves 6 pixels between the ribbon's tails and the panel's
    // border.
    drawBanner(p, QRectF(zone.left() + 12, 12, zone.width() - 24, 20),
               mapWord(QT_TRANSLATE_NOOP("Map", "Scoring Zone")));
    const QFont caption = artFont(Face::Serif, 10.5);
    for (const Counter& counter : Counters) {
        // The caption's box is 12 high and ends 1.5 above the plaque.
        const QRectF above(counter.label.left(), counter.label.top() - 13.5, counter.label.width(),
                           12);
        drawLettering(p, above, words::translated(words::MapContext, counter.caption), caption,
                      palette::Ink);
        drawPlaque(p, counter.label);
    }
    drawSpinButton(p);
}

void paintMap(QPainter& p) {
    // The order matters: the sea hides the grid lines beneath it, the ornaments need the water
    // under them, and the central frame comes after the sea whose cut ends it meets. Pen and brush
    // carry over from step to step, so each step sets what it needs.
    drawParchment(p);
    drawLatitudes(p);
    drawSea(p);
    drawCompass(p, QPointF(48, 322), 30);
    drawShipAtSea(p, QPointF(116, 344));
    drawTrail(p);
    drawLeftPanel(p);
    drawGrid(p);
    drawRightPanel(p);
    // A double rule round the whole chart.
    p.setPen(QPen(palette::Ink, 1.2));
    p.setBrush(Qt::NoBrush);
    // Drawn last so that nothing covers it, and set in far enough that the whole stroke stays
    // inside the picture.
    p.drawRect(QRectF(1.5, 1.5, MapSize.width() - 3, MapSize.height() - 3));
}

// Folder and name together make the output path, bitmaps/MAP.png and its @2x twin, and must be
// unique, or the generator stops. The last entry is the window written beside the picture in the
// index.
const ArtworkRegistration registration{{
    {QStringLiteral("MAP"), QStringLiteral("bitmaps"), MapSize, paintMap, QStringLiteral("Form1")},
}};

} // namespace
} // namespace quillbay::art
