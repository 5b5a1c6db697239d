/*
 * Draws a titled sheet of named pictures in two passes. The first gives each entry a place, row by
 * row, and grows the sheet's size as it goes; the second paints the title, then each picture with
 * its ground and name. The places are matched to the entries by index, so both lists must keep the
 * same order. Sizes are logical, so an @2x picture takes the same room as its plain one.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quillbay::catalogue {

namespace {

constexpr int Margin = 12;
constexpr int Gap = 10;
constexpr int NameHeight = 16;

QFont labelFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

struct Placed {
    QPoint at;
    int width;
};

} // namespace

QImage contactSheet(const QString& title, const std::vector<SheetEntry>& entries, int maxWidth) {
    const QFont nameFont = labelFont(11, false);
    const QFontMetrics nameMetrics(nameFont);
    const int titleHeight = 28;

    std::vector<Placed> placed;
    int x = Margin;
    int y = Margin + titleHeight;
    int rowHeight = 0;
    int sheetWidth = 0;
    for (const SheetEntry& entry : entries) {
        const QSize size = entry.picture.deviceIndependentSize().toSize();
        const int width = std::max(size.width(), nameMetrics.horizontalAdvance(entry.name));
        // The first entry of a row never wraps, so one wider than the limit widens the sheet
        // instead of leaving an empty row.
        if (x > Margin && x + width > maxWidth - Margin) {
            x = Margin;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        placed.push_back({{x, y}, width});
        x += width + Gap;
        rowHeight = std::max(rowHeight, size.height() + NameHeight);
        // x is already one Gap past the entry: a first entry 100 wide leaves x at 122, and the
        // sheet needs 122 - 10 + 12 = 124.
        sheetWidth = std::max(sheetWidth, x - Gap + Margin);
    }
    const int sheetHeight = y + rowHeight + Margin;

    QImage sheet(std::max(sheetWidth, 200), sheetHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x58));
    QPainter painter(&sheet);
    painter.setFont(labelFont(16, true));
    painter.setPen(Qt::white);
    painter.drawText(QRect(Margin, Margin, sheet.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignTop, title);
    painter.setFont(nameFont);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& entry = entries[i];
        const QRect area(placed[i].at, entry.picture.deviceIndependentSize().toSize());
        for (int cy = area.top(); cy <= area.bottom(); cy += 4) {
            for (int cx = area.left(); cx <= area.right(); cx += 4) {
                const bool dark = ((cx - area.left()) / 4 + (cy - area.top()) / 4) % 2 != 0;
                // Squares are cut at the picture's edge, so a width of 10 gets columns of 4, 4 and
                // 2.
                painter.fillRect(QRect(cx, cy, 4, 4).intersected(area),
                                 dark ? QColor(0x99, 0x99, 0x99) : QColor(0xCC, 0xCC, 0xCC));
            }
        }
        painter.drawImage(area.topLeft(), entry.picture);
        painter.setPen(QColor(0xE8, 0xE8, 0xE8));
        // bottom() is the last row inside the picture, so the name starts after one empty row.
        painter.drawText(QRect(area.left(), area.bottom() + 2, placed[i].width, NameHeight - 2),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.name);
    }
    return sheet;
}

} // namespace quillbay::catalogue
