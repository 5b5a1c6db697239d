// The backgrounds of the two score windows: the high-score table, on whose
// dark ground the window prints the rows, and the player selection, under
// whose combo box and start button the prompt is written.

#include "artwork.h"
#include "lettering.h"
#include "windows_common.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>

namespace quillbay::art::windows {
namespace {

constexpr QSize HighSize{331, 347};
constexpr QSize NewSize{193, 169};

// Where the high-score window prints: columns at these twips, rows from
// y = 900 in steps of 360, and the hot spot over "Continue".
constexpr int DateColumn = 480;
constexpr int NameColumn = 2100;
constexpr int ScoreColumn = 3680;
constexpr int FirstRow = 900;
constexpr int RowStep = 360;
constexpr int Rows = 10;
const QRectF ContinueSpot = twipsRect(3700, 4635, 750, 195);

void paintHigh(QPainter& painter) {
    const QRectF whole(QPointF(0, 0), HighSize);
    QLinearGradient night(whole.topLeft(), whole.bottomLeft());
    night.setColorAt(0, QColor(0x16, 0x14, 0x30));
    night.setColorAt(0.25, QColor(0x08, 0x08, 0x14));
    night.setColorAt(1, QColor(0x04, 0x04, 0x08));
    painter.fillRect(whole, night);
    paintFrame(painter, whole, 4);

    painter.setFont(serif(19, true));
    drawOutlinedText(painter, QRectF(6, 6, whole.width() - 12, 24), Qt::AlignCenter,
                     QCoreApplication::translate("HighScores", "Top Ten Treasure Hunters"),
                     colour::gold, QColor(0x30, 0x18, 0x00));
    paintFlourish(painter, QPointF(whole.width() / 2, 34), 200, colour::gold);

    // Headings over the columns where the rows are printed.
    const qreal headingTop = 39;
    painter.setFont(serif(14, true));
    painter.setPen(colour::paleGold);
    // Each heading keeps to its column: up to the next one, or the frame.
    const auto headingAt = [&](int column, int nextColumn, const QString& text) {
        const QRectF box(column / 15.0, headingTop, 100, 17);
        const QRectF room(box.left(), box.top(), nextColumn / 15.0 - 4 - box.left(), box.height());
        painter.save();
        const int flags = fitText(painter, room, Qt::AlignLeft | Qt::AlignVCenter, text);
        drawText(painter, box, flags, text);
        painter.restore();
    };
    headingAt(DateColumn, NameColumn, QCoreApplication::translate("HighScores", "Date"));
    headingAt(NameColumn, ScoreColumn, QCoreApplication::translate("HighScores", "Name"));
    // The window prints a blank before each score, so the heading starts
    // where the digits do.
    headingAt(ScoreColumn + 60, HighSize.width() * 15 - 60,
              QCoreApplication::translate("HighScores", "Score"));
    painter.setPen(QPen(QColor(0xe0, 0xb0, 0x40, 170), 1));
    painter.drawLine(QPointF(10, 57.5), QPointF(whole.width() - 10, 57.5));

    // Faint bands, one per row, and the places 1 to 10 before them; the
    // ground stays dark so the lavender rows read well.
    for (int row = 0; row < Rows; ++row) {
        const qreal top = (FirstRow + row * RowStep) / 15.0;
        const QRectF band(8, top - 2, whole.width() - 16, RowStep / 15.0);
        if (row % 2 == 0) {
            painter.fillRect(band, QColor(0x1c, 0x1c, 0x3a, 150));
        }
        painter.setFont(serif(11, true));
        painter.setPen(QColor(0xa0, 0x80, 0x40));
        drawText(painter, QRectF(8, top, DateColumn / 15.0 - 12, 19),
                 Qt::AlignRight | Qt::AlignVCenter, QString::number(row + 1));
    }

    paintFlourish(painter, QPointF(whole.width() / 2, 302), 240, QColor(0xe0, 0xb0, 0x40, 150));

    // "Continue", centred on its hot spot, with a pointing arrow before it that
    // a longer word keeps clear of.
    painter.setFont(serif(14, true));
    const QRectF word = ContinueSpot.adjusted(-8, -3, 8, 3);
    //: The high-score window's button that keeps the table and closes it.
    drawOutlinedText(painter, word, Qt::AlignCenter,
                     QCoreApplication::translate("HighScores", "Continue"), colour::gold,
                     QColor(0x30, 0x18, 0x00), word.adjusted(5, 0, -5, 0));
    QPainterPath arrow;
    const QPointF tip(ContinueSpot.left() - 6, ContinueSpot.center().y());
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-7, -4.5));
    arrow.lineTo(tip + QPointF(-7, 4.5));
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::gold);
    painter.drawPath(arrow);

    painter.setFont(serif(12, true));
    painter.setPen(QColor(0xa0, 0x80, 0x40));
    drawText(painter, QRectF(14, ContinueSpot.top() - 3, 160, ContinueSpot.height() + 6),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Q U I L L B A Y"));
}

void paintNew(QPainter& painter) {
    const QRectF whole(QPointF(0, 0), NewSize);
    paintParchment(painter, whole, 31);
    paintFrame(painter, whole, 3);

    painter.setFont(serif(15, true));
    drawOutlinedText(painter, QRectF(4, 5, whole.width() - 8, 21), Qt::AlignCenter,
                     QCoreApplication::translate("NewGame", "Who Sails Today?"), colour::redInk,
                     QColor(0xf6, 0xe4, 0xb0));

    // The combo box lies at (600, 430) twips; a sunken groove frames it.
    const QRectF combo = twipsRect(600, 430, 1695, 315);
    painter.setPen(QPen(colour::fadedInk, 1));
    painter.setBrush(QColor(0x80, 0x58, 0x28, 60));
    painter.drawRoundedRect(combo.adjusted(-2.5, -2.5, 2.5, 2.5), 2, 2);

    // The flourish stands under the prompt's last line.
    WithWords flow(painter);
    TextColumn prompt(flow.painter(), QRectF(10, combo.bottom() + 6, whole.width() - 20, 60));
    //: Three short lines between the name box and the start button.
    prompt.paragraph(QCoreApplication::translate("NewGame", "Type your name above,\nor pick one "
                                                            "from the list,\nthen click below to "
                                                            "start."),
                     serif(12), colour::ink, Qt::AlignHCenter);
    paintFlourish(flow.painter(), QPointF(whole.width() / 2, prompt.top() + 6), 110,
                  colour::fadedInk);

    const QRectF start = twipsRect(600, 1820, 1710, 315);
    painter.setPen(QPen(colour::fadedInk, 1));
    painter.setBrush(QColor(0x80, 0x58, 0x28, 60));
    painter.drawRoundedRect(start.adjusted(-2.5, -2.5, 2.5, 2.5), 2, 2);

    painter.setFont(serif(11));
    painter.setPen(colour::fadedInk);
    drawWords(painter, QRectF(6, start.bottom() + 4, whole.width() - 12, 14), Qt::AlignCenter,
              QCoreApplication::translate("NewGame", "Every voyage begins with 20 spins"));
}

const ArtworkRegistration registration{{
    {QStringLiteral("HIGH"), QStringLiteral("bitmaps"), HighSize, paintHigh,
     QStringLiteral("Form2")},
    {QStringLiteral("NEW"), QStringLiteral("bitmaps"), NewSize, paintNew, QStringLiteral("Form3")},
}};

} // namespace
} // namespace quillbay::art::windows
