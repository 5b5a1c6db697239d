// The About window's picture: the game's name and version, a word about its
// maker's other games, and two drawn buttons of which the lower one, "Exit",
// lies under the window's hot spot.

#include "artwork.h"
#include "game_words.h"
#include "lettering.h"
#include "windows_common.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace quillbay::art::windows {
namespace {

// The painter below puts heights in as plain numbers up to the buttons, while widths follow
// whole.width(), so a change of height here moves nothing by itself.
constexpr QSize AboutSize{330, 346};
// In pixels this is 226 across, 303.33 down, 84 wide and 23 high, and InfoButton is derived from
// it. Moving "Exit" therefore moves both plaques, and the small print too, whose width is taken
// from InfoButton.
const QRectF ExitButton = twipsRect(3390, 4550, 1260, 345);
// The upper button has no hot spot; it sits just above "Exit".
const QRectF InfoButton = ExitButton.translated(0, -ExitButton.height() - 8);

// The highlight sits up and to the left, and its gradient runs out just beyond the far rim. The
// ellipse is flattened to four fifths of its width, as if seen from a little above. Pen and brush
// are left changed for the caller to reset.
void paintCoin(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient metal(centre + QPointF(-radius / 3, -radius / 3), radius * 1.6);
    metal.setColorAt(0, QColor(0xff, 0xf0, 0x90));
    metal.setColorAt(1, QColor(0xc8, 0x8c, 0x10));
    painter.setPen(QPen(QColor(0x6a, 0x44, 0x00), 0.8));
    painter.setBrush(metal);
    painter.drawEllipse(centre, radius, radius * 0.8);
}

// An open sea chest, brimming with doubloons.
void paintChest(QPainter& painter, const QRectF& box) {
    // The shift of origin lets every shape be given as a fraction of the box, and the restore at
    // the end undoes it. Lid, gold and body go on from back to front, each hiding the lower part
    // of the one before.
    painter.save();
    painter.translate(box.topLeft());
    const qreal w = box.width();
    const qreal h = box.height();
    const QColor edge(0x2a, 0x14, 0x04);

    // The lid, thrown back.
    QPainterPath lid;
    lid.moveTo(w * 0.12, h * 0.42);
    lid.lineTo(w * 0.2, h * 0.06);
    // The control point lies above the box, but a quadratic curve goes only halfway to it: 0.25 *
    // 0.06 - 0.5 * 0.06 + 0.25 * 0.06 = 0, so the lid just touches the top edge.
    lid.quadTo(w * 0.5, -h * 0.06, w * 0.8, h * 0.06);
    lid.lineTo(w * 0.88, h * 0.42);
    lid.closeSubpath();
    QLinearGradient lidWood(QPointF(0, 0), QPointF(0, h * 0.42));
    lidWood.setColorAt(0, QColor(0x8a, 0x52, 0x24));
    lidWood.setColorAt(1, QColor(0x4e, 0x2a, 0x10));
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(lidWood);
    painter.drawPath(lid);
    painter.setBrush(QColor(0x2a, 0x14, 0x06));
    painter.drawRect(QRectF(w * 0.17, h * 0.14, w * 0.66, h * 0.24));

    // Gold heaped above the rim.
    painter.setBrush(QColor(0xd8, 0x9c, 0x18));
    painter.setPen(QPen(QColor(0x6a, 0x44, 0x00), 0.8));
    QPainterPath heap;
    heap.moveTo(w * 0.1, h * 0.5);
    // By the same halving the heap peaks at 0.35 of the height. Its flat base at 0.5 lies below
    // the body's top at 0.48 and so disappears behind the wood.
    heap.quadTo(w * 0.5, h * 0.2, w * 0.9, h * 0.5);
    heap.closeSubpath();
    painter.drawPath(heap);
    // Centres as fractions of the box. The first six follow the curve of the heap, and the last
    // three come later so that they overlap them as a nearer row.
    constexpr std::array<std::array<qreal, 2>, 9> coins{{{0.22, 0.45},
                                                         {0.34, 0.38},
                                                         {0.46, 0.33},
                                                         {0.58, 0.35},
                                                         {0.7, 0.4},
                                                         {0.79, 0.46},
                                                         {0.4, 0.45},
                                                         {0.53, 0.43},
                                                         {0.65, 0.46}}};
    for (const auto& coin : coins) {
        paintCoin(painter, QPointF(w * coin[0], h * coin[1]), w * 0.055);
    }

    // The body with its iron bands and lock.
    const QRectF body(w * 0.08, h * 0.48, w * 0.84, h * 0.5);
    QLinearGradient wood(body.topLeft(), body.bottomLeft());
    wood.setColorAt(0, QColor(0xa0, 0x62, 0x2a));
    wood.setColorAt(1, QColor(0x5a, 0x30, 0x10));
    // paintCoin has left its own pen and brush behind, so both are set afresh before the body is
    // drawn.
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(wood);
    painter.drawRect(body);
    painter.setPen(QPen(QColor(0x3a, 0x20, 0x08, 140), 0.7));
    for (qreal y : {0.64, 0.8}) {
        painter.drawLine(QPointF(body.left() + 1, h * y), QPointF(body.right() - 1, h * y));
    }
    painter.setPen(QPen(edge, 0.8));
    painter.setBrush(colour::gold);
    // The bands cover 0.16 to 0.24 and 0.76 to 0.84 of the width, which mirrors them about the
    // lock in the middle.
    for (qreal x : {0.16, 0.76}) {
        painter.drawRect(QRectF(w * x, body.top(), w * 0.08, body.height()));
    }
    painter.drawRect(QRectF(w * 0.44, body.top() + 2, w * 0.12, body.height() * 0.42));
    painter.setBrush(edge);
    painter.drawEllipse(QPointF(w * 0.5, body.top() + 2 + body.height() * 0.18), 1.4, 1.4);
    painter.restore();
}

// The ground must come first, since the parchment covers the whole picture. The words are looked
// up in here, at the time of painting, and not when the picture is registered.
void paintAbout(QPainter& painter) {
    const QRectF whole(QPointF(0, 0), AboutSize);
    paintParchment(painter, whole, 51);
    paintFrame(painter, whole, 4);

    paintGameTitle(painter, QRectF(8, 10, whole.width() - 16, 44),
                   QRectF(8, 54, whole.width() - 16, 14), 11);
    painter.setFont(serif(12));
    painter.setPen(colour::fadedInk);
    drawWords(painter, QRectF(8, 68, whole.width() - 16, 15), Qt::AlignCenter,
              words::translated(words::AboutContext, words::AboutVersion));
    paintFlourish(painter, QPointF(whole.width() / 2, 88), 200, colour::fadedInk);

    paintChest(painter, QRectF(18, 100, 84, 64));
    // The column starts 10 pixels right of the chest, which ends at 102, and stops 16 pixels short
    // of the picture's edge.
    TextColumn beside(painter, QRectF(112, 98, whole.width() - 128, 80));
    const auto paragraph = [](int index) {
        return words::translated(words::AboutContext, words::AboutParagraphs[index]);
    };
    beside.paragraph(paragraph(0), serif(12), colour::ink);

    // The column ends at 256, above the rule at 259.5. A translation that runs longer is still
    // drawn, and TextColumn reports the overflow.
    TextColumn text(painter, QRectF(18, 176, whole.width() - 36, 80));
    text.paragraph(paragraph(1), serif(12, true), colour::redInk);
    text.space(3);
    text.paragraph(paragraph(2), serif(12), colour::ink);

    painter.setPen(QPen(colour::fadedInk, 0.8));
    painter.drawLine(QPointF(14, 259.5), QPointF(whole.width() - 14, 259.5));

    // With InfoButton starting at 226 the column is 198 wide and ends at 214, which keeps 12
    // pixels between the small print and the plaques.
    TextColumn small(painter, QRectF(16, 268, InfoButton.left() - 28, 64));
    small.paragraph(paragraph(3), serif(11), colour::fadedInk);
    small.space(2);
    small.paragraph(paragraph(4), serif(11), colour::fadedInk);
    small.space(2);
    small.paragraph(words::translated(words::AboutContext, words::AboutFarewell), serif(11, true),
                    colour::ink);

    //: A button of the About window: more about the game, in the web browser.
    paintButton(painter, InfoButton, QCoreApplication::translate("About", "Info"), true);
    //: A button of the About window: closes it.
    paintButton(painter, ExitButton, QCoreApplication::translate("About", "Exit"), true);
}

// The constructor runs during static initialisation and receives the painter as a function, so
// nothing is drawn or translated at that point.
const ArtworkRegistration registration{{
    {QStringLiteral("ABOUT"), QStringLiteral("bitmaps"), AboutSize, paintAbout,
     QStringLiteral("Form5")},
}};

} // namespace
} // namespace quillbay::art::windows
