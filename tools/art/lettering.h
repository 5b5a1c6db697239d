#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// Text in pictures comes only from the bundled Liberation fonts, so the
// artwork is the same wherever it is built. Words come through
// QCoreApplication::translate, so each language's pictures carry its own.
namespace quillbay::art {

enum class Face { Serif, Sans };

QFont artFont(Face face, qreal pixelSize, bool bold = true);

// A picture whose flowing text runs out of its column is drawn again with
// every font smaller by this share; 1 for all English pictures.
qreal textScale();
void setTextScale(qreal scale);
// A font size of the pictures at the scale in force.
int scaledPixels(int pixelSize);

// Words that did not fit their box even at their smallest size, since the
// last call; the generator reports them and tries a smaller scale.
void noteOverflow(const QString& text, const QRectF& box, const QRectF& needed);
QStringList takeOverflows();

// Draws text centred in a box as a filled outline, so it can carry an edge of
// its own colour; an outline width of 0 draws no edge. Text wider than the
// box is drawn smaller until it fits.
void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& fill, const QColor& edge = Qt::transparent, qreal edgeWidth = 0);

// The same, but shrinks the font as far as it must to fit the box's width.
void drawFittedLettering(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                         const QColor& fill, const QColor& edge = Qt::transparent,
                         qreal edgeWidth = 0);

// Makes text fit its box in the painter's font: as it is when it fits (so
// English draws as it always has), else smaller, and wrapped where the box
// has room for more than one line. Returns the flags to draw it with.
int fitText(QPainter& painter, const QRectF& box, int flags, const QString& text);

// painter.drawText(box, flags, text), fitted first.
void drawWords(QPainter& painter, const QRectF& box, int flags, const QString& text);

} // namespace quillbay::art
