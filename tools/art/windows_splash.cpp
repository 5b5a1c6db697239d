// The splash screen: the title map between two legend panels whose symbols
// the player clicks to read what each one does.

#include "artwork.h"
#include "game_words.h"
#include "lettering.h"
#include "windows_common.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <optional>

namespace quillbay::art::windows {
namespace {

// Both sizes are in pixels and serve twice, as the size given in the registration and as the
// rectangle painted. The island, ship and course use fixed coordinates, so a new title size would
// stretch the parchment and frame but leave them where they are.
constexpr QSize TitleSize{209, 238};
constexpr QSize PanelSize{99, 204};

// ----- Title -------------------------------------------------------------

void paintCompass(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(colour::fadedInk, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), radius * 0.72, radius * 0.72);
    // Even points reach the full radius and odd ones 55 percent of it: for radius 15 that is 15
    // and 8.25. The inner save and restore undo each turn; without them the angles would add up to
    // 0, 45, 135, 270 and so on.
    for (int point = 0; point < 8; ++point) {
        const qreal length = point % 2 == 0 ? radius : radius * 0.55;
        painter.save();
        painter.rotate(point * 45.0);
        // Each point is split along its axis into a dark left half and a pale right half, which
        // makes it look bevelled.
        QPainterPath left;
        left.moveTo(0, -length);
        left.lineTo(-length * 0.18, 0);
        left.lineTo(0, 0);
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(0, -length);
        right.lineTo(length * 0.18, 0);
        right.lineTo(0, 0);
        right.closeSubpath();
        painter.setPen(QPen(colour::ink, 0.6));
        painter.setBrush(point == 0 ? colour::redInk : colour::ink);
        painter.drawPath(left);
        painter.setBrush(QColor(0xf4, 0xe4, 0xb8));
        painter.drawPath(right);
        painter.restore();
    }
    painter.setFont(serif(8, true));
    painter.setPen(colour::redInk);
    // Drawn after the loop, with no rotation left, so the letter stands upright. For radius 15 its
    // box ends at y = -16, one pixel above the north tip.
    drawText(painter, QRectF(-6, -radius - 10, 12, 9), Qt::AlignCenter, QStringLiteral("N"));
    painter.restore();
}

// Works in title pixels and saves no painter state: the pen and the sand brush stay set on return,
// so the caller must choose its own before drawing on.
void paintIsland(QPainter& painter) {
    // Water around the shore, drawn as the ink lines of an old chart.
    QPainterPath shore;
    shore.moveTo(104, 132);
    shore.cubicTo(118, 112, 150, 108, 168, 118);
    shore.cubicTo(188, 128, 194, 148, 182, 164);
    shore.cubicTo(170, 180, 138, 184, 118, 174);
    shore.cubicTo(98, 164, 92, 148, 104, 132);
    // Rings run from the outermost inwards, with alpha 120, 100 and 80, so the farthest line is
    // the strongest.
    for (int ring = 3; ring >= 1; --ring) {
        painter.setPen(QPen(QColor(0x2c, 0x5a, 0x8a, 60 + ring * 20), 0.8));
        painter.setBrush(Qt::NoBrush);
        QTransform grow;
        // For a point the last call applies first: the island's middle moves to the origin, is
        // scaled there and moves back. Scaling alone would push ring 3's centre from x = 143 to
        // about 182. Mapping the path instead of the painter keeps the line width at 0.8.
        grow.translate(143, 146);
        grow.scale(1 + ring * 0.09, 1 + ring * 0.11);
        grow.translate(-143, -146);
        painter.drawPath(grow.map(shore));
    }
    QRadialGradient sand(QPointF(140, 140), 50);
    sand.setColorAt(0, QColor(0xb8, 0xa0, 0x50));
    sand.setColorAt(0.6, QColor(0xd8, 0xbc, 0x70));
    sand.setColorAt(1, QColor(0xe8, 0xd0, 0x90));
    painter.setPen(QPen(colour::ink, 1.1));
    painter.setBrush(sand);
    painter.drawPath(shore);

    // Hills, hatched.
    painter.setPen(QPen(QColor(0x5a, 0x48, 0x20), 0.8));
    // The sand brush is still set, so each open mound is also filled, down to the straight line
    // between its feet.
    for (QPointF hill : {QPointF(130, 134), QPointF(152, 130)}) {
        QPainterPath mound;
        mound.moveTo(hill + QPointF(-10, 4));
        mound.quadTo(hill + QPointF(0, -10), hill + QPointF(10, 4));
        painter.drawPath(mound);
        for (qreal x = -4; x <= 4; x += 2.5) {
            painter.drawLine(hill + QPointF(x, -1), hill + QPointF(x - 1.5, 3));
        }
    }

    // A palm.
    painter.setPen(QPen(QColor(0x5a, 0x36, 0x14), 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(168, 152);
    trunk.quadTo(166, 140, 171, 130);
    painter.drawPath(trunk);
    painter.setPen(QPen(QColor(0x2e, 0x6a, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Angles are in degrees and y grows downwards, so negative ones point up. Each frond starts at
    // (171, 130), which must stay the trunk's upper end. The bend is lifted by 2 and the tip
    // lowered by 2, which makes the leaf droop.
    for (qreal angle : {-160.0, -120.0, -70.0, -30.0, 10.0}) {
        const qreal radians = angle * std::numbers::pi / 180;
        QPainterPath frond;
        frond.moveTo(171, 130);
        frond.quadTo(171 + 6 * std::cos(radians - 0.3), 130 + 6 * std::sin(radians - 0.3) - 2,
                     171 + 10 * std::cos(radians), 130 + 10 * std::sin(radians) + 2);
        painter.drawPath(frond);
    }

    // X marks the spot.
    painter.setPen(QPen(colour::redInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(134, 152), QPointF(144, 162));
    painter.drawLine(QPointF(144, 152), QPointF(134, 162));
}

void paintTitleShip(QPainter& painter) {
    painter.save();
    // Translating before scaling keeps (52, 128) in title pixels, while all that follows is in
    // ship units of 0.42 pixel. The hull's x from -50 to 54 thus covers about 31 to 75, and a pen
    // of 2 draws 0.84 pixel wide.
    painter.translate(52, 128);
    painter.scale(0.42, 0.42);
    // Sails.
    painter.setPen(QPen(colour::ink, 2));
    // The exact comparison is sound because x is taken unchanged from the list. The middle mast
    // reaches -62, where the flag is fastened.
    for (qreal x : {-20.0, 4.0, 26.0}) {
        painter.drawLine(QPointF(x, 8), QPointF(x, x == 4.0 ? -62 : -48));
    }
    painter.setBrush(QColor(0xfa, 0xf2, 0xdc));
    // Draws one sail centred on x and `half` wide to either side, with the pen and brush current
    // at the call. Both side edges bend towards positive x, so the cloth seems filled by a wind
    // blowing towards the island.
    const auto sail = [&painter](qreal x, qreal top, qreal bottom, qreal half) {
        QPainterPath cloth;
        cloth.moveTo(x - half, top);
        cloth.quadTo(x, top + 5, x + half, top);
        cloth.quadTo(x + half + 6, (top + bottom) / 2, x + half, bottom);
        cloth.quadTo(x, bottom + 5, x - half, bottom);
        cloth.quadTo(x - half + 6, (top + bottom) / 2, x - half, top);
        painter.drawPath(cloth);
    };
    painter.setPen(QPen(colour::ink, 1.8));
    sail(-20, -44, -22, 13);
    sail(-20, -18, 0, 14);
    sail(4, -56, -32, 15);
    sail(4, -28, -4, 16);
    sail(26, -44, -22, 12);
    sail(26, -18, 0, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::redInk);
    QPainterPath flag;
    flag.moveTo(4, -62);
    flag.lineTo(22, -57);
    flag.lineTo(4, -52);
    flag.closeSubpath();
    painter.drawPath(flag);

    // The hull must follow the masts: they run down to y = 8, below the deck at y = 2, and the
    // hull covers their feet.
    QPainterPath hull;
    hull.moveTo(-46, 2);
    hull.lineTo(44, 2);
    hull.lineTo(54, -8);
    hull.lineTo(40, 26);
    hull.lineTo(-36, 26);
    hull.lineTo(-50, -4);
    hull.closeSubpath();
    QLinearGradient wood(QPointF(0, 0), QPointF(0, 26));
    wood.setColorAt(0, QColor(0x8a, 0x52, 0x20));
    wood.setColorAt(1, QColor(0x4a, 0x26, 0x0c));
    painter.setPen(QPen(colour::ink, 2));
    painter.setBrush(wood);
    painter.drawPath(hull);
    painter.setPen(QPen(colour::gold, 2));
    painter.drawLine(QPointF(-40, 10), QPointF(44, 10));
    painter.setPen(QPen(QColor(0x2c, 0x5a, 0x8a), 1.8));
    for (int wave = 0; wave < 6; ++wave) {
        const qreal x = -56 + wave * 20;
        QPainterPath crest;
        crest.moveTo(x, 30);
        crest.quadTo(x + 5, 24, x + 10, 30);
        crest.quadTo(x + 15, 36, x + 20, 30);
        painter.drawPath(crest);
    }
    painter.restore();
}

void paintTitle(QPainter& painter) {
    const QRectF whole(QPointF(0, 0), TitleSize);
    paintParchment(painter, whole, 11);
    paintFrame(painter, whole, 4);

    paintGameTitle(painter, QRectF(6, 10, whole.width() - 12, 46),
                   QRectF(6, 56, whole.width() - 12, 14), 10);
    paintFlourish(painter, QPointF(whole.width() / 2, 74), 120, colour::fadedInk);

    // The chart: a ship sets out along a dotted course for the island.
    painter.save();
    // Ripples may start just short of x = 200 and are 12 wide, so the clip at x = 204 keeps them
    // off the right edge. It is lifted before the island is drawn.
    painter.setClipRect(QRectF(5, 80, whole.width() - 10, 118));
    painter.setPen(QPen(QColor(0x2c, 0x5a, 0x8a, 70), 0.7));
    for (qreal y = 88; y < 200; y += 9) {
        // Staggers the rows without random numbers, so each run gives the same picture: y = 88
        // shifts by 18, y = 97 by 12 and y = 106 by 6.
        const qreal shift = std::fmod(y * 7, 23);
        for (qreal x = 10 + shift; x < 200; x += 36) {
            QPainterPath ripple;
            ripple.moveTo(x, y);
            ripple.quadTo(x + 3, y - 2, x + 6, y);
            ripple.quadTo(x + 9, y + 2, x + 12, y);
            painter.drawPath(ripple);
        }
    }
    painter.restore();
    paintIsland(painter);
    // The course starts inside the hull, so the ship, painted later, hides its first end. It
    // follows the island so that its dashes show on the sand, and stops just left of the cross.
    QPainterPath course;
    course.moveTo(66, 134);
    course.cubicTo(84, 150, 96, 178, 118, 168);
    course.quadTo(128, 164, 133, 159);
    painter.setPen(QPen(colour::redInk, 1.2, Qt::DashLine, Qt::RoundCap));
    // Needed because the island leaves its sand brush set, which would fill the area under this
    // open curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(course);
    paintTitleShip(painter);
    paintCompass(painter, QPointF(30, 176), 15);

    paintFlourish(painter, QPointF(whole.width() / 2, 204), 150, colour::fadedInk);
    painter.setFont(serif(11, true));
    painter.setPen(colour::ink);
    drawWords(painter, QRectF(6, 208, whole.width() - 12, 14), Qt::AlignCenter,
              words::translated(words::SplashContext, words::SplashContinue));
    painter.setFont(serif(10));
    painter.setPen(colour::fadedInk);
    drawWords(painter, QRectF(6, 221, whole.width() - 12, 12), Qt::AlignCenter,
              words::translated(words::SplashContext, words::SplashContinueHint));
}

// ----- Legend panels -----------------------------------------------------

struct Legend {
    Symbol symbol;
    QRectF spot; // the hot spot lying over the symbol, in panel pixels
    // Untranslated source text, as is `rule`; paintPanel translates both each time it paints. The
    // pointers own nothing, so the strings must outlive the legend.
    const char* name;
    const char* rule;
};

// The lowest hot spot ends at 1770 twips, or 118 pixels, which leaves 4 pixels above this area.
const QRectF DescriptionArea{5, 122, 89, 78};

// Paints a panel at rest when `chosen` is empty, otherwise with that legend picked out and
// described. The index isn't checked, so it must be below legends.size().
void paintPanel(QPainter& painter, const std::vector<Legend>& legends, quint32 seed,
                std::optional<std::size_t> chosen) {
    const QRectF whole(QPointF(0, 0), PanelSize);
    paintParchment(painter, whole, seed);
    paintFrame(painter, whole, 3);

    painter.setFont(serif(12, true));
    painter.setPen(colour::redInk);
    //: Two lines over the splash's symbols; the line break goes where the words part.
    const QStringList invitation =
        QCoreApplication::translate("Splash", "Click a\nsymbol").split(QLatin1Char('\n'));
    // Only a translation with exactly one line break gets two separate lines. Any other count is
    // joined with spaces and drawn in a single box over the same height.
    if (invitation.size() == 2) {
        drawWords(painter, QRectF(4, 6, whole.width() - 8, 14), Qt::AlignCenter, invitation[0]);
        drawWords(painter, QRectF(4, 19, whole.width() - 8, 14), Qt::AlignCenter, invitation[1]);
    } else {
        drawWords(painter, QRectF(4, 6, whole.width() - 8, 27), Qt::AlignCenter,
                  invitation.join(QLatin1Char(' ')));
    }
    paintFlourish(painter, QPointF(whole.width() / 2, 38), 70, colour::fadedInk);

    for (std::size_t index = 0; index < legends.size(); ++index) {
        const Legend& legend = legends[index];
        const QRectF tile = symbolTile(legend.spot);
        // An empty optional equals no index, so a panel at rest gets no highlight. The highlight
        // comes first so that it lies behind the symbol.
        if (chosen == index) {
            paintHighlight(painter, tile);
        }
        paintSymbol(painter, tile, legend.symbol);
        // The first test matters: an empty optional also differs from every index, and without it
        // a panel at rest would have all its symbols faded.
        if (chosen && chosen != index) {
            // The other symbols step back so the chosen one stands out, their
            // words with them.
            WithWords over(painter);
            over.painter().fillRect(tile, QColor(0xf0, 0xdc, 0xaa, 120));
        }
    }

    // The description area, a sunken slip of paper.
    painter.save();
    painter.setPen(QPen(colour::fadedInk, 1));
    painter.setBrush(QColor(0xfa, 0xf0, 0xd4, 150));
    painter.drawRoundedRect(DescriptionArea.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.restore();

    TextColumn text(painter, DescriptionArea.adjusted(3, 2, -3, -1));
    if (chosen) {
        const Legend& legend = legends[*chosen];
        text.paragraph(words::translated(words::SplashContext, legend.name), serif(11, true),
                       colour::redInk, Qt::AlignCenter);
        text.space(1);
        text.paragraph(words::translated(words::SplashContext, legend.rule), sans(9), colour::ink,
                       Qt::AlignCenter);
    } else {
        text.space(16);
        text.paragraph(QCoreApplication::translate("Splash", "Its rule will be written here."),
                       serif(11), colour::fadedInk, Qt::AlignCenter);
    }
}

// The hot spot `index` (Label1 to Label6) over its symbol, with the symbol's
// name and rule as the windows read them out.
Legend legend(Symbol symbol, QRectF spot, int index) {
    // `index` counts from 0 through both panels, so Label1 is 0 and Label6 is 5. It isn't checked
    // against the table.
    const words::SymbolRule& words = words::SplashSymbols[index];
    return {symbol, spot, words.name, words.rule};
}

// The list is built on the first call, which comes when a panel is painted, and then lives until
// the program ends. Its order is binding, since `chosen` is a position in it.
const std::vector<Legend>& firstPanel() {
    static const std::vector<Legend> legends{
        legend(Symbol::Skull, twipsRect(200, 680, 370, 430), 0),
        legend(Symbol::Money, twipsRect(920, 680, 370, 430), 1),
        legend(Symbol::Free, twipsRect(500, 1260, 490, 510), 2),
    };
    return legends;
}

// The word indices go on from 3 here, but `chosen` starts again at 0: ICONS2A picks the first
// entry, whose words are at index 3.
const std::vector<Legend>& secondPanel() {
    static const std::vector<Legend> legends{
        legend(Symbol::WildBlue, twipsRect(530, 740, 450, 310), 3),
        legend(Symbol::WildWhite, twipsRect(200, 1290, 510, 430), 4),
        legend(Symbol::ShipContinue, twipsRect(920, 1290, 370, 450), 5),
    };
    return legends;
}

// Takes the function and not its list, so registering builds no legends. The lambda captures by
// value because it runs after this call has returned.
Artwork panel(const QString& name, const std::vector<Legend>& (*legends)(), quint32 seed,
              std::optional<std::size_t> chosen) {
    return {name, QStringLiteral("bitmaps"), PanelSize,
            [legends, seed, chosen](QPainter& painter) {
                paintPanel(painter, legends(), seed, chosen);
            },
            QStringLiteral("frmSplash")};
}

// Each panel has one picture at rest and three with a choice, where the endings A, B and C stand
// for positions 0, 1 and 2. The four share one seed, so paintParchment gets the same input for
// each.
const ArtworkRegistration registration{{
    {QStringLiteral("TITLE"), QStringLiteral("bitmaps"), TitleSize, paintTitle,
     QStringLiteral("frmSplash")},
    panel(QStringLiteral("ICONS1"), firstPanel, 21, std::nullopt),
    panel(QStringLiteral("ICONS1A"), firstPanel, 21, 0),
    panel(QStringLiteral("ICONS1B"), firstPanel, 21, 1),
    panel(QStringLiteral("ICONS1C"), firstPanel, 21, 2),
    panel(QStringLiteral("ICONS2"), secondPanel, 22, std::nullopt),
    panel(QStringLiteral("ICONS2A"), secondPanel, 22, 0),
    panel(QStringLiteral("ICONS2B"), secondPanel, 22, 1),
    panel(QStringLiteral("ICONS2C"), secondPanel, 22, 2),
}};

} // namespace
} // namespace quillbay::art::windows
