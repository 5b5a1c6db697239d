#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Text in pictures comes only from the bundled Liberation fonts, so the
// artwork is the same wherever it is built.
namespace quillbay::art {

enum class Face { Serif, Sans };

QFont artFont(Face face, qreal pixelSize, bool bold = true);

// Draws text centred in a box as a filled outline, so it can carry an edge of
// its own colour; an outline width of 0 draws no edge.
void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& fill, const QColor& edge = Qt::transparent, qreal edgeWidth = 0);

// The same, but shrinks the font until the text fits the box's width.
void drawFittedLettering(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                         const QColor& fill, const QColor& edge = Qt::transparent,
                         qreal edgeWidth = 0);

} // namespace quillbay::art
