/*
 * Paints the grounds, rims, ornaments, plaques and lettering from which the window pictures are
 * put together, and lays out wrapped text in columns. The painters draw over what is already
 * there, so a picture starts with its parchment and adds rim, ornaments and words on top. Plaque
 * labels and outlined text go through fitText first and are then drawn with the flags it returns.
 * A TextColumn measures and draws one paragraph at a time, reports what does not fit through
 * noteOverflow, and moves its top down for the next. The painter's state is saved and restored
 * around this work, except by paintGameTitle, which leaves its font and pen set.
 */
#include "windows_common.h"

#include "lettering.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

namespace quillbay::art::windows {

namespace {

// A small hash-based generator: the same seed always gives the same stains.
class Scatter {
  public:
    // The arithmetic wraps at 32 bits. Multiplying by an odd number keeps different seeds apart,
    // so neighbours such as 41 and 42 start from distant states, and the added one keeps seed 0
    // from starting at zero.
    explicit Scatter(quint32 seed) : state_(seed * 2654435761u + 1u) {}

    // The state moves on by a fixed odd step, and a mixed copy of it becomes the result. The
    // mixing is not written back, so the sequence depends on the seed and the number of calls
    // alone.
    qreal next() {
        state_ += 0x9e3779b9u;
        quint32 x = state_;
        x ^= x >> 16;
        x *= 0x7feb352du;
        x ^= x >> 15;
        x *= 0x846ca68bu;
        x ^= x >> 16;
        // Dividing by 2 to the 32nd, one more than the largest value, keeps the result at 0 or
        // above and below 1.
        return static_cast<qreal>(x) / 4294967296.0;
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * next(); }

  private:
    // This is the generator's whole memory. An extra call anywhere in a painter shifts every later
    // number and so changes the rest of the sheet.
    quint32 state_;
};

// The colour comes in by value, so the shared palette constants passed to it keep their own alpha.
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// The shade is strongest at `from`, which must be the outer edge, and has faded to nothing at
// `to`. It is drawn over the stains, so they show through it.
void darkenEdge(QPainter& painter, const QRectF& band, QPointF from, QPointF to) {
    QLinearGradient shade(from, to);
    shade.setColorAt(0, QColor(110, 60, 20, 120));
    shade.setColorAt(0.35, QColor(130, 80, 30, 45));
    shade.setColorAt(1, QColor(130, 80, 30, 0));
    painter.fillRect(band, shade);
}

} // namespace

// Fifteen twips make a pixel at 96 dots to the inch. The division is done in floating point, so
// 4550 becomes 303.33 and is not cut to a whole pixel.
QRectF twipsRect(int x, int y, int width, int height) {
    return {x / 15.0, y / 15.0, width / 15.0, height / 15.0};
}

// The size is set in pixels and not in points, which ties the lettering to the picture's
// coordinates and not to a device's resolution.
QFont serif(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(scaledPixels(pixelSize));
    font.setBold(bold);
    return font;
}

QFont sans(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(scaledPixels(pixelSize));
    font.setBold(bold);
    return font;
}

void paintParchment(QPainter& painter, const QRectF& rect, quint32 seed) {
    painter.save();
    // Stains are centred anywhere on the sheet and often reach over its edge, and the clip keeps
    // them off whatever lies beside it.
    painter.setClipRect(rect);
    painter.setPen(Qt::NoPen);

    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setColorAt(0, QColor(0xf4, 0xe4, 0xb8));
    base.setColorAt(0.55, QColor(0xee, 0xd7, 0xa2));
    base.setColorAt(1, QColor(0xe4, 0xc6, 0x8a));
    painter.fillRect(rect, base);

    Scatter scatter(seed);
    const qreal shorter = std::min(rect.width(), rect.height());
    // The count grows with the area and does not fall below five. The About picture, 330 by 346,
    // gets 5 + 19 = 24 stains.
    const int stains = 5 + static_cast<int>(rect.width() * rect.height() / 6000);
    for (int i = 0; i < stains; ++i) {
        const QPointF centre(rect.left() + scatter.next() * rect.width(),
                             rect.top() + scatter.next() * rect.height());
        const qreal radius = shorter * scatter.between(0.12, 0.4);
        QRadialGradient stain(centre, radius);
        // The cast drops the fraction, so the alpha runs from 14 to 33. Such faint stains deepen
        // where several of them overlap.
        const int alpha = static_cast<int>(scatter.between(14, 34));
        stain.setColorAt(0, QColor(170, 120, 55, alpha));
        stain.setColorAt(0.7, QColor(170, 120, 55, alpha / 2));
        stain.setColorAt(1, QColor(170, 120, 55, 0));
        painter.setBrush(stain);
        // The ellipse is flattened but its gradient stays round. A stain therefore fades out at
        // its sides and keeps a faint edge above and below, like a dried spill.
        painter.drawEllipse(centre, radius, radius * scatter.between(0.6, 1.0));
    }

    // One speck to 70 square pixels, which makes 1631 on a sheet of 330 by 346.
    const int specks = static_cast<int>(rect.width() * rect.height() / 70);
    for (int i = 0; i < specks; ++i) {
        const QPointF at(rect.left() + scatter.next() * rect.width(),
                         rect.top() + scatter.next() * rect.height());
        const qreal size = scatter.between(0.3, 0.8);
        painter.setBrush(QColor(100, 65, 25, static_cast<int>(scatter.between(25, 70))));
        painter.drawEllipse(at, size, size);
    }

    // A tenth of the shorter side, but at least 6 pixels, so that small sheets keep a visible
    // border. The four bands overlap in the corners, which come out darker for it.
    const qreal edge = std::max(6.0, shorter * 0.1);
    darkenEdge(painter, QRectF(rect.left(), rect.top(), edge, rect.height()), rect.topLeft(),
               rect.topLeft() + QPointF(edge, 0));
    darkenEdge(painter, QRectF(rect.right() - edge, rect.top(), edge, rect.height()),
               rect.topRight(), rect.topRight() - QPointF(edge, 0));
    darkenEdge(painter, QRectF(rect.left(), rect.top(), rect.width(), edge), rect.topLeft(),
               rect.topLeft() + QPointF(0, edge));
    darkenEdge(painter, QRectF(rect.left(), rect.bottom() - edge, rect.width(), edge),
               rect.bottomLeft(), rect.bottomLeft() - QPointF(0, edge));
    painter.restore();
}

// Two nested rectangles under the odd-even rule make a ring, so filling it colours the rim and
// leaves the picture inside untouched.
void paintFrame(QPainter& painter, const QRectF& rect, qreal rim) {
    painter.save();
    QPainterPath band;
    band.addRect(rect);
    band.addRect(rect.adjusted(rim, rim, -rim, -rim));
    band.setFillRule(Qt::OddEvenFill);

    QLinearGradient wood(rect.topLeft(), rect.bottomRight());
    wood.setColorAt(0, QColor(0x6e, 0x42, 0x1e));
    wood.setColorAt(0.5, QColor(0x4e, 0x2c, 0x12));
    wood.setColorAt(1, QColor(0x36, 0x1e, 0x0c));
    painter.fillPath(band, wood);

    // Grain, a few darker streaks along the rim.
    painter.setClipPath(band);
    painter.setPen(QPen(QColor(0x24, 0x12, 0x06, 90), 0.6));
    // The streaks are whole rectangles nested inside one another. A rim of 4 puts them at 1.2 and
    // 2.6 pixels from the edge, and the clip holds their strokes to the rim.
    for (qreal offset = rim * 0.3; offset < rim; offset += rim * 0.35) {
        painter.drawRect(rect.adjusted(offset, offset, -offset, -offset));
    }
    painter.setClipping(false);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x1c, 0x0e, 0x04), 1));
    // Lines one pixel wide are centred half a pixel inside an edge, so that each fills a single
    // row of pixels. The gold line is set by the same rule against the rim's inner edge.
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(colour::gold, 1));
    painter.drawRect(rect.adjusted(rim - 0.5, rim - 0.5, -rim + 0.5, -rim + 0.5));

    painter.setPen(QPen(QColor(0x1c, 0x0e, 0x04), 0.8));
    painter.setBrush(colour::gold);
    // With a rim of 4 a stud has a radius of 1.28 around a point 2 pixels in, so it stays within
    // the wood along with its outline.
    const qreal stud = rim * 0.32;
    const qreal inset = rim / 2;
    for (QPointF corner :
         {rect.topLeft() + QPointF(inset, inset), rect.topRight() + QPointF(-inset, inset),
          rect.bottomLeft() + QPointF(inset, -inset),
          rect.bottomRight() + QPointF(-inset, -inset)}) {
        painter.drawEllipse(corner, stud, stud);
    }
    painter.restore();
}

void paintFlourish(QPainter& painter, QPointF centre, qreal width, const QColor& colour) {
    painter.save();
    const qreal half = width / 2;
    for (int side : {-1, 1}) {
        // The gradient starts at the centre but the rule starts 4 pixels out, which leaves a gap
        // beside the diamond, whose points reach 3 pixels. Both sides come from one loop by
        // changing the sign.
        QLinearGradient fade(centre, centre + QPointF(side * half, 0));
        fade.setColorAt(0, colour);
        fade.setColorAt(1, withAlpha(colour, 0));
        painter.setPen(QPen(QBrush(fade), 1));
        painter.drawLine(centre + QPointF(side * 4, 0), centre + QPointF(side * half, 0));
    }
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -3));
    diamond.lineTo(centre + QPointF(3, 0));
    diamond.lineTo(centre + QPointF(0, 3));
    diamond.lineTo(centre + QPointF(-3, 0));
    diamond.closeSubpath();
    painter.fillPath(diamond, colour);
    painter.restore();
}

void paintButton(QPainter& painter, const QRectF& rect, const QString& label, bool enabled,
                 const QRectF& labelRoom) {
    painter.save();
    // Half a pixel inwards on every side, so the outline lies fully within the rectangle and is
    // not cut off at the picture's edge.
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(body.topLeft(), body.bottomLeft());
    if (enabled) {
        face.setColorAt(0, QColor(0x9a, 0x64, 0x30));
        face.setColorAt(0.45, QColor(0x74, 0x44, 0x1c));
        face.setColorAt(1, QColor(0x4a, 0x28, 0x0e));
    } else {
        face.setColorAt(0, QColor(0xb4, 0xae, 0xa4));
        face.setColorAt(1, QColor(0x94, 0x8e, 0x84));
    }
    painter.setPen(QPen(enabled ? QColor(0x24, 0x12, 0x04) : QColor(0x6e, 0x6a, 0x64), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(body, 3, 3);

    // A gold bevel along the top edge, or a flat grey one when disabled.
    painter.setPen(QPen(enabled ? withAlpha(colour::paleGold, 150) : QColor(0xd8, 0xd4, 0xcc), 1));
    // The line begins and ends 3 pixels in, where the rounded corners of radius 3 give way to the
    // straight edge.
    painter.drawLine(QPointF(body.left() + 3, body.top() + 1.5),
                     QPointF(body.right() - 3, body.top() + 1.5));

    // The lettering takes two thirds of the plaque's height, held between 9 and 14 pixels. A
    // height of 19 gives 12, and 23 would give 15 but is held to 14.
    const int pixels = std::clamp(static_cast<int>(rect.height() * 0.66), 9, 14);
    painter.setFont(serif(pixels, true));
    if (enabled) {
        drawOutlinedText(painter, rect, Qt::AlignCenter, label, colour::paleGold,
                         QColor(0x24, 0x12, 0x04), labelRoom);
    } else {
        // A default-constructed labelRoom is not valid, and the label is then fitted to the whole
        // plaque. The label is fitted once, so the light copy and the dark one above it have the
        // same layout and look pressed into the surface.
        const int flags =
            fitText(painter, labelRoom.isValid() ? labelRoom : rect, Qt::AlignCenter, label);
        painter.setPen(QColor(0xe6, 0xe2, 0xdc));
        drawText(painter, rect.translated(0.7, 0.7), flags, label);
        painter.setPen(QColor(0x70, 0x6c, 0x66));
        drawText(painter, rect, flags, label);
    }
    painter.restore();
}

void drawOutlinedText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                      const QColor& fill, const QColor& outline, const QRectF& room) {
    painter.save();
    // Fitting comes before the first copy, and its flags serve all nine, or rim and lettering
    // would not line up. The room only decides the fit, and the text is still placed in `rect`.
    flags = fitText(painter, room.isValid() ? room : rect, flags, text);
    painter.setPen(withAlpha(outline, 200));
    // Four copies are shifted by 0.8 along the axes and four by 0.6 both ways, which is 0.85 along
    // the diagonal, so the rim is about equally thick all round.
    static constexpr std::array<QPointF, 8> offsets{
        QPointF(-0.8, 0),    QPointF(0.8, 0),    QPointF(0, -0.8),   QPointF(0, 0.8),
        QPointF(-0.6, -0.6), QPointF(0.6, -0.6), QPointF(-0.6, 0.6), QPointF(0.6, 0.6)};
    for (QPointF offset : offsets) {
        drawText(painter, rect.translated(offset), flags, text);
    }
    painter.setPen(fill);
    // The fill goes on last, covering the middle of the rim copies and leaving just their edges
    // showing.
    drawText(painter, rect, flags, text);
    painter.restore();
}

void paintGameTitle(QPainter& painter, const QRectF& nameBox, const QRectF& subtitleBox,
                    int subtitleSize) {
    const QString name = QStringLiteral("Quillbay");
    // The soft shadow has to come before the outlined name, which covers its upper left part. The
    // name itself is a fixed literal, while the line beneath it is translated.
    painter.setFont(serif(40, true));
    painter.setPen(QColor(0x60, 0x40, 0x10, 90));
    drawText(painter, nameBox.translated(1.5, 1.5), Qt::AlignCenter, name);
    drawOutlinedText(painter, nameBox, Qt::AlignCenter, name, QColor(0x9a, 0x14, 0x0c),
                     colour::gold);

    painter.setFont(serif(subtitleSize, true));
    painter.setPen(colour::ink);
    //: The game's kind under its name, spaced out a letter apart, words three spaces apart.
    drawWords(painter, subtitleBox, Qt::AlignCenter,
              QCoreApplication::translate("Title", "T R E A S U R E   B I N G O"));
}

// The painter is held by reference and must outlive the column. The rectangle is copied, so the
// caller's may change afterwards.
TextColumn::TextColumn(QPainter& painter, const QRectF& column)
    : painter_(painter), column_(column), top_(column.top()) {}

// Once the text has run past the foot, top_ lies below the column and the height is held at zero,
// so callers do not get a negative one.
QRectF TextColumn::remaining() const {
    return {column_.left(), top_, column_.width(), std::max(0.0, column_.bottom() - top_)};
}

namespace {

// A superscript letter (the French "2ᵉ") is drawn at the line's own size: at
// a third of a body line it would not read at 1x.
QString readableLetters(QString text) {
    for (QChar& c : text) {
        // The test for a letter leaves superscript digits alone, so "²" stays as it is while "ᵉ"
        // turns into "e". The text is a copy, and the caller's string is not changed.
        if (c.isLetter() && c.decompositionTag() == QChar::Super) {
            c = c.decomposition().front();
        }
    }
    return text;
}

} // namespace

QRectF TextColumn::place(const QRectF& area, const QString& words, const QFont& font,
                         const QColor& colour, int flags) {
    const QString text = readableLetters(words);
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(colour);
    // Only the horizontal part of the caller's alignment is kept. The box below is 10000 pixels
    // high, and centring in it would send the words far off the picture.
    const int layout = (flags & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap | Qt::AlignTop;
    const QRectF open(area.left(), area.top(), area.width(), 10000);
    // Measured with the same box and flags as the drawing that follows, so the returned rectangle
    // matches the lines as they are painted.
    const QRectF used = painter_.boundingRect(open, layout, text);
    drawText(painter_, open, layout, text);
    painter_.restore();
    // Past the column's foot, or a word too long for its width: the picture is
    // drawn again smaller.
    if (used.bottom() > column_.bottom() + 0.5 || used.width() > area.width() + 0.5) {
        noteOverflow(text,
                     QRectF(area.left(), area.top(), area.width(),
                            std::max(0.0, column_.bottom() - area.top())),
                     used);
    }
    return used;
}

void TextColumn::paragraph(const QString& text, const QFont& font, const QColor& colour,
                           int flags) {
    // The zero height does no harm, because place() reads the area's left, top and width and takes
    // the foot from the column itself.
    top_ =
        place(QRectF(column_.left(), top_, column_.width(), 0), text, font, colour, flags).bottom();
}

} // namespace quillbay::art::windows
