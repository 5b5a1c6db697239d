// The six help pages and their Back and Next buttons. Each page is a whole
// picture: page numbers and close box at the top, the rules in between, and a
// clear strip at the bottom where the buttons lie.

#include "artwork.h"
#include "help_pages.h"
#include "lettering.h"
#include "windows_common.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <vector>

namespace quillbay::art::windows {
namespace {

constexpr QSize PageSize{331, 347};
constexpr QSize ButtonSize{157, 19};
// Pages are counted from 1 and looked up in words::HelpPages at page - 1, so that table needs at
// least this many entries.
constexpr int PageCount = 6;

const QRectF CloseBox = twipsRect(4580, 90, 300, 270);
// The column for the rules spans 15 to 316 across and 33 to 317 down, which fits between the two
// lines that paintPage draws at 28.5 and 319.5.
const QRectF Body{15, 33, 301, 284};

// The three fonts are functions and not constants, so they are built while a page is being painted
// and scaledPixels is asked again each time.
QFont titleFont() {
    return serif(17, true);
}
QFont headingFont() {
    return serif(13, true);
}
QFont bodyFont() {
    return serif(12);
}

// `current` counts from 1. A number outside 1 to 6 would simply leave all the coins dull.
void paintPageNumbers(QPainter& painter, int current) {
    painter.save();
    painter.setFont(serif(11, true));
    painter.setPen(colour::fadedInk);
    //: Before the six page numbers at the top of each help page.
    drawWords(painter, QRectF(12, 6, 36, 18), Qt::AlignVCenter | Qt::AlignLeft,
              QCoreApplication::translate("HelpPages", "Page"));
    for (int page = 1; page <= PageCount; ++page) {
        // The coins stand 25 pixels apart, from 58 for page 1 to 183 for page 6. Even the larger
        // bright coin, with its radius of 9, keeps clear of its neighbours.
        const QPointF centre(58 + (page - 1) * 25, 15);
        const bool here = page == current;
        // Each number is a doubloon; the page being read is the bright one.
        painter.setPen(QPen(here ? colour::redInk : colour::fadedInk, here ? 1.4 : 0.9));
        painter.setBrush(here ? colour::gold : QColor(0xe6, 0xcf, 0x98));
        const qreal radius = here ? 9 : 8;
        painter.drawEllipse(centre, radius, radius);
        // The bright coin gets a second ring inside its edge. The brush is switched off first, or
        // the ring would be filled and paint over the gold.
        if (here) {
            painter.setPen(QPen(QColor(0x9a, 0x6a, 0x08), 0.8));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, radius - 2.5, radius - 2.5);
        }
        painter.setFont(serif(here ? 12 : 11, true));
        painter.setPen(here ? colour::redInk : colour::fadedInk);
        drawText(painter, QRectF(centre.x() - 9, centre.y() - 9, 18, 18), Qt::AlignCenter,
                 QString::number(page));
    }
    painter.restore();
}

void paintCloseBox(QPainter& painter) {
    painter.save();
    // The box is drawn a little smaller than its rectangle of 20 by 18 pixels, which leaves 17 by
    // 15, and the cross takes the middle 7 by 6 of that.
    const QRectF box = CloseBox.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(0x24, 0x12, 0x04), 1));
    painter.setBrush(QColor(0x8e, 0x1a, 0x10));
    painter.drawRoundedRect(box, 2.5, 2.5);
    painter.setPen(QPen(colour::paleGold, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = box.adjusted(5, 4.5, -5, -4.5);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    painter.restore();
}

// A row of a rule table: a label, dotted leaders, and one or two values set
// flush right in their columns. A header row names the columns instead.
constexpr std::array<qreal, 2> ValueColumns{Body.right() - 84, Body.right() - 12};

// `values` must hold one or two entries, as they are set against the right-hand end of
// ValueColumns and the first is read for the leaders. The row is drawn straight onto the painter
// and not as a paragraph, so the column is moved on by hand at the end.
void tableRow(QPainter& painter, TextColumn& text, const QString& label,
              const std::vector<QString>& values, bool header = false) {
    painter.save();
    const QFont font = header ? serif(11, true) : bodyFont();
    painter.setFont(font);
    const qreal height = painter.fontMetrics().height();
    // Inset by 12 on both sides, the row runs from 27 to 304, and its right end is the edge of the
    // last value column.
    const QRectF row(text.remaining().left() + 12, text.top(), Body.width() - 24, height);
    // Two values start at column 0. A single one gives 2 - 1 = 1 and goes into the outer column,
    // in line with the second value of fuller rows.
    const std::size_t first = ValueColumns.size() - values.size();
    // The label keeps clear of the first column's values, each value of its
    // neighbour's.
    const qreal columnWidth = ValueColumns[1] - ValueColumns[0];
    // A plain row keeps 44 pixels free before the first column's right edge, and a header a full
    // column of 72, as its names are longer than numbers. With two values the label has 232 - 44 -
    // 27 = 161 pixels.
    const QRectF labelBox(row.left(), row.top(),
                          ValueColumns[first] - (header ? columnWidth : 44) - row.left(), height);
    const int labelFlags = fitText(painter, labelBox, Qt::AlignLeft, label);
    if (!header) {
        // The dots run from 4 pixels after the label to 4 pixels before the first value, so both
        // are measured before the line can be drawn.
        const QRectF labelBounds = painter.boundingRect(labelBox, labelFlags, label);
        const QRectF valueBounds = painter.boundingRect(
            QRectF(row.left(), row.top(), ValueColumns[first] - row.left(), height), Qt::AlignRight,
            values.front());
        painter.setPen(QPen(colour::fadedInk, 1, Qt::DotLine));
        const qreal baseline = row.top() + painter.fontMetrics().ascent() - 1;
        painter.drawLine(QPointF(labelBounds.right() + 4, baseline),
                         QPointF(valueBounds.left() - 4, baseline));
    }
    painter.setPen(header ? colour::fadedInk : colour::ink);
    // When fitText gives the flags back unchanged, the label is drawn in the whole row. Altered
    // flags go with labelBox, the box they were worked out for. Both boxes share their left and
    // top edges.
    drawText(painter, labelFlags == Qt::AlignLeft ? row : labelBox, labelFlags, label);
    painter.setPen(header ? colour::fadedInk : colour::redInk);
    for (std::size_t index = 0; index < values.size(); ++index) {
        const qreal right = ValueColumns[first + index];
        painter.setFont(serif(font.pixelSize(), true));
        // The room for fitting is 68 pixels wide, so that a value stays out of the column on its
        // left. The drawing box is wider but ends at the same right edge, and right-aligned words
        // land in the same place in either.
        const QRectF room(right - columnWidth + 4, row.top(), columnWidth - 4, height);
        const int flags = fitText(painter, room, Qt::AlignRight, values[index]);
        drawText(painter, QRectF(right - 90, row.top(), 90, height), flags, values[index]);
    }
    painter.restore();
    text.space(height);
}

void heading(TextColumn& text, const QString& words) {
    // More space above than below ties the heading to the text that follows it.
    text.space(5);
    text.paragraph(words, headingFont(), colour::redInk);
    text.space(1);
}

void body(TextColumn& text, const QString& words) {
    text.paragraph(words, bodyFont(), colour::ink);
}

void title(QPainter& painter, TextColumn& text, const QString& words) {
    text.paragraph(words, titleFont(), colour::ink, Qt::AlignHCenter);
    // paragraph() has already moved the top below the title, so the flourish lies just under the
    // words. The page's middle at 165.5 is also the middle of Body, which centres both on the same
    // line.
    paintFlourish(painter, QPointF(PageSize.width() / 2.0, text.top() + 2), 160, colour::fadedInk);
    text.space(3);
}

// A paragraph beside the centre cell's ship as the board shows it.
void besideShip(QPainter& painter, TextColumn& text, Symbol ship, const QString& words) {
    // Taken before anything is placed. `text` itself does not move while the ship and the words
    // beside it are drawn, so both start from the same top.
    const QRectF row = text.remaining();
    const QRectF cell(QPointF(row.right() - BoardCell.width() - 1, row.top() + 2), BoardCell);
    paintSymbol(painter, cell, ship);
    // A second column, 71 pixels narrower, wraps the words clear of the ship. It has the same foot
    // as the page's column, so an overflow is still noticed.
    TextColumn beside(painter, row.adjusted(0, 0, -cell.width() - 8, 0));
    beside.paragraph(words, bodyFont(), colour::ink);
    // The next block starts below whichever is taller, the ship with its margin at 59 pixels or
    // the words.
    text.space(std::max(cell.height() + 4, beside.top() - row.top()));
}

// A slice of the card above the reel row: each reel box serves its column.
void paintColumnsDiagram(QPainter& painter, TextColumn& text) {
    const QRectF free = text.remaining();
    constexpr qreal CellWidth = 40;
    constexpr qreal CellHeight = 19;
    // The two rows share just the 22 in their second column, and that is the pair the note beside
    // the diagram names. Each number also has to lie within the range printed above its column,
    // such as 16 to 30 for the second.
    constexpr std::array<int, 5> CardRow{9, 22, 41, 53, 68};
    constexpr std::array<int, 5> ReelRow{4, 22, 35, 60, 71};
    const qreal left = free.center().x() - CellWidth * 2.5;
    // The diagram is 12 + 19 + 3 + 19 = 53 pixels high and is centred in whatever height the text
    // above has left.
    const qreal top = free.center().y() - (12 + CellHeight * 2 + 3) / 2;
    // Text above that leaves the diagram too little room: the page is drawn smaller.
    if (free.height() < 12 + CellHeight * 2 + 3 + 4) {
        noteOverflow(QStringLiteral("(the columns diagram)"), free,
                     QRectF(free.left(), free.top(), free.width(), 12 + CellHeight * 2 + 7));
    }
    painter.save();
    for (int column = 0; column < 5; ++column) {
        const qreal x = left + column * CellWidth;
        // Each column covers fifteen numbers: column 0 gives 1 to 15 and column 4 gives 61 to 75.
        const int low = column * 15 + 1;
        painter.setFont(serif(10, true));
        painter.setPen(colour::fadedInk);
        drawText(painter, QRectF(x, top, CellWidth, 12), Qt::AlignCenter,
                 QStringLiteral("%1\u2013%2").arg(low).arg(low + 14));
        const QRectF cardCell(x + 1, top + 12, CellWidth - 2, CellHeight);
        const QRectF reelCell(x + 1, top + 12 + CellHeight + 3, CellWidth - 2, CellHeight);
        const auto index = static_cast<std::size_t>(column);
        // The card's cell and the reel's box differ in place, colour and number alone, so one body
        // draws both.
        for (const auto& [cell, face, number] :
             {std::tuple{cardCell, colour::card, CardRow[index]},
              std::tuple{reelCell, colour::reel, ReelRow[index]}}) {
            painter.setPen(QPen(face.darker(200), 1));
            painter.setBrush(face);
            painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setFont(serif(13, true));
            painter.setPen(QColor(0xe0, 0x00, 0x00));
            drawText(painter, cell, Qt::AlignCenter, QString::number(number));
        }
        // The glow is laid over a cell whose number has already been painted, so the number is
        // written once more on top.
        if (CardRow[index] == ReelRow[index]) {
            paintHighlight(painter, cardCell.adjusted(2, 2, -2, -2));
            painter.setFont(serif(13, true));
            painter.setPen(QColor(0xe0, 0x00, 0x00));
            drawText(painter, cardCell, Qt::AlignCenter, QString::number(CardRow[index]));
        }
    }
    painter.setFont(serif(11));
    painter.setPen(colour::fadedInk);
    //: Beside the card row of the help diagram.
    drawWords(painter, QRectF(left - 62, top + 12, 58, CellHeight),
              Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::translate("HelpPages", "card"));
    //: Beside the reel row of the help diagram: the five boxes under the card.
    drawWords(painter, QRectF(left - 62, top + 15 + CellHeight, 58, CellHeight),
              Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::translate("HelpPages", "boxes"));
    // The box reaches past the page; its words keep to the page's column.
    const QRectF note(left + CellWidth * 5 + 4, top + 12, 70, CellHeight * 2 + 3);
    // The room stops at Body's right edge, 316, while the note's own box goes on to 339.5. The
    // words are fitted to the 46.5 pixels left inside the column.
    const QRectF noteRoom = note.adjusted(0, 0, Body.right() - note.right(), 0);
    //: Beside the help diagram, in two lines: the 22 in the card matches the 22 in its box.
    const QString noteWords = QCoreApplication::translate("HelpPages", "click 22 to\nmark it off");
    const int noteFlags = Qt::AlignLeft | Qt::AlignVCenter;
    const int fittedFlags = fitText(painter, noteRoom, noteFlags, noteWords);
    // The same rule as for a table label: unchanged flags use the original box, changed ones the
    // room they were fitted to.
    drawText(painter, fittedFlags == noteFlags ? note : noteRoom, fittedFlags, noteWords);
    painter.restore();
}

// Turns boardPicture round by trying the symbols one after another. A symbol added to the enum has
// to be added to this list as well, or its picture will not be found.
Symbol symbolShowing(const char* picture) {
    for (Symbol symbol : {Symbol::Skull, Symbol::Free, Symbol::Money, Symbol::WildBlue,
                          Symbol::WildWhite, Symbol::ShipContinue, Symbol::ShipGameOver}) {
        if (boardPicture(symbol) == QLatin1String(picture)) {
            return symbol;
        }
    }
    // An unknown name does not stop the page. It leaves a warning in the log and a skull in the
    // picture.
    qWarning("no symbol shows as %s", picture);
    return Symbol::Skull;
}

// A symbol's picture with its name and rule beside it.
void symbolRule(QPainter& painter, TextColumn& text, Symbol symbol, const QString& name,
                const QString& rule) {
    text.space(6);
    // Read after the gap of 6 pixels has been added, so that the tile and the words beside it both
    // start below it.
    const QRectF row = text.remaining();
    const QRectF tile(row.left(), row.top() + 1, 46, 40);
    paintSymbol(painter, tile, symbol);
    // The tile's 46 pixels and a gap of 8 come off the left. Name and rule go into this one
    // column, so the rule starts where a wrapped name ends.
    TextColumn beside(painter, row.adjusted(tile.width() + 8, 0, 0, 0));
    beside.paragraph(name, headingFont(), colour::redInk);
    beside.paragraph(rule, bodyFont(), colour::ink);
    // Moves the page's column by the taller of tile and words, so a rule of a single line does not
    // let the next tile run into this one.
    text.space(std::max(tile.height() + 1, beside.top() - row.top()));
}

// The page's text as the windows read it out, laid out line by line.
void pageText(QPainter& painter, TextColumn& text, std::span<const words::HelpLine> lines) {
    using words::HelpPart;
    for (const words::HelpLine& line : lines) {
        // Lines with null or empty text skip the lookup. QString::fromUtf8 accepts a null pointer
        // and gives an empty string, which suits parts such as gaps that carry no words.
        const QString said = line.text != nullptr && *line.text != '\0'
                                 ? words::translated(words::HelpContext, line.text)
                                 : QString::fromUtf8(line.text);
        std::vector<QString> cells;
        for (const char* cell : line.cells) {
            // Null entries are left out, so the number of filled cells decides whether a table row
            // has one value or two.
            if (cell != nullptr) {
                cells.push_back(words::translated(words::HelpContext, cell));
            }
        }
        // There is no default branch: a part without a case of its own would add nothing to the
        // page and leave the column where it was.
        switch (line.part) {
        case HelpPart::Title:
            title(painter, text, said);
            break;
        case HelpPart::Heading:
            heading(text, said);
            break;
        case HelpPart::Body:
            body(text, said);
            break;
        case HelpPart::Gap:
            text.space(line.space);
            break;
        case HelpPart::TableHead:
            tableRow(painter, text, said, cells, true);
            break;
        case HelpPart::TableRow:
            tableRow(painter, text, said, cells);
            break;
        case HelpPart::SymbolRule:
            // The rule is the line's first cell, so a SymbolRule line must have at least one that
            // is not null. The `text` of such a line is the symbol's name.
            symbolRule(painter, text, symbolShowing(line.picture), said, cells.front());
            break;
        case HelpPart::BesideShip:
            besideShip(painter, text, symbolShowing(line.picture), said);
            break;
        case HelpPart::ColumnsDiagram:
            paintColumnsDiagram(painter, text);
            break;
        }
    }
}

// `page` counts from 1. The parchment goes down first as it covers everything, and the seeds 41 to
// 46 give each page stains of its own.
void paintPage(QPainter& painter, int page) {
    const QRectF whole(QPointF(0, 0), PageSize);
    paintParchment(painter, whole, static_cast<quint32>(40 + page));
    paintFrame(painter, whole, 4);
    paintPageNumbers(painter, page);
    paintCloseBox(painter);
    painter.setPen(QPen(colour::fadedInk, 0.8));
    painter.drawLine(QPointF(10, 28.5), QPointF(whole.width() - 10, 28.5));
    painter.drawLine(QPointF(10, 319.5), QPointF(whole.width() - 10, 319.5));

    // The rules' words lay the page out, the pictures among them too.
    WithWords flow(painter);
    // The column and pageText share flow's painter, so the words and the pictures set among them
    // are laid out together. `flow` is declared first and so outlives the column, which keeps a
    // reference to that painter.
    TextColumn text(flow.painter(), Body);
    pageText(flow.painter(), text, words::HelpPages[static_cast<std::size_t>(page - 1)]);
}

void paintArrow(QPainter& painter, const QRectF& box, bool pointsRight, const QColor& fill,
                const QColor& edge) {
    QPainterPath arrow;
    // Swapping tip and back turns the triangle round without touching the painter's transform. Pen
    // and brush stay changed afterwards.
    const qreal tip = pointsRight ? box.right() : box.left();
    const qreal back = pointsRight ? box.left() : box.right();
    arrow.moveTo(tip, box.center().y());
    arrow.lineTo(back, box.top());
    arrow.lineTo(back, box.bottom());
    arrow.closeSubpath();
    painter.setPen(QPen(edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(arrow);
}

void paintStepButton(QPainter& painter, bool forward, bool enabled) {
    const QRectF whole(QPointF(0, 0), ButtonSize);
    // The plaque has rounded corners and does not cover the whole picture. Without this fill the
    // corners would be left unpainted.
    painter.fillRect(whole, QColor(0xe6, 0xcc, 0x92));
    //: The help pages' buttons; the arrows leave the word about 110 pixels.
    paintButton(painter, whole,
                forward ? QCoreApplication::translate("HelpPages", "Next")
                        : QCoreApplication::translate("HelpPages", "Back"),
                enabled, whole.adjusted(24, 0, -24, 0));
    const QColor fill = enabled ? colour::gold : QColor(0xd0, 0xcc, 0xc4);
    const QColor edge = enabled ? QColor(0x24, 0x12, 0x04) : QColor(0x70, 0x6c, 0x66);
    for (int arrow = 0; arrow < 2; ++arrow) {
        const qreal shift = arrow * 7.0;
        // The arrows stand 7 pixels apart, each as wide as that step, so they touch. "Next" has
        // them at 130 and 137, "Back" at 13 and 6, and both are 9 high in the middle of the 19
        // pixels.
        const QRectF box = forward ? QRectF(whole.right() - 20 + shift - 7, 5, 7, 9)
                                   : QRectF(whole.left() + 13 - shift, 5, 7, 9);
        paintArrow(painter, box, forward, fill, edge);
    }
}

// Gathers the six pages and then the four buttons. It records how each is painted but paints none
// of them.
std::vector<Artwork> helpPictures() {
    const QString folder = QStringLiteral("bitmaps");
    const QString window = QStringLiteral("Form4");
    std::vector<Artwork> pictures;
    for (int page = 1; page <= PageCount; ++page) {
        // The page number is captured by value because the painter is kept after the loop has
        // ended, when a reference to `page` would point at nothing.
        pictures.push_back({QStringLiteral("HELP%1").arg(page), folder, PageSize,
                            [page](QPainter& painter) { paintPage(painter, page); }, window});
    }
    // Each direction has two pictures: the plain name is the enabled button, and the name ending
    // in 1 is the greyed one.
    pictures.push_back({QStringLiteral("BACK"), folder, ButtonSize,
                        [](QPainter& painter) { paintStepButton(painter, false, true); }, window});
    pictures.push_back({QStringLiteral("BACK1"), folder, ButtonSize,
                        [](QPainter& painter) { paintStepButton(painter, false, false); }, window});
    pictures.push_back({QStringLiteral("NEXT"), folder, ButtonSize,
                        [](QPainter& painter) { paintStepButton(painter, true, true); }, window});
    pictures.push_back({QStringLiteral("NEXT1"), folder, ButtonSize,
                        [](QPainter& painter) { paintStepButton(painter, true, false); }, window});
    return pictures;
}

// helpPictures() runs during static initialisation. Nothing is translated or drawn there, as the
// painters it hands over do that when they are called.
const ArtworkRegistration registration{helpPictures()};

} // namespace
} // namespace quillbay::art::windows
