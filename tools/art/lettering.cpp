#include "lettering.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace quillbay::art {

QFont artFont(Face face, qreal pixelSize, bool bold) {
    QFont font(face == Face::Serif ? QStringLiteral("Liberation Serif")
                                   : QStringLiteral("Liberation Sans"));
    // Text is drawn as paths, which take points at 96 dots per inch.
    font.setPointSizeF(pixelSize * 0.75);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& fill, const QColor& edge, qreal edgeWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Centre on the ink horizontally and on the font's cap height vertically, so
    // words with and without descenders sit on the same line.
    const QFontMetricsF metrics(font);
    const qreal capHeight = metrics.capHeight();
    const QPointF origin(box.center().x() - ink.center().x(), box.center().y() + capHeight / 2);
    path.translate(origin);
    painter.save();
    if (edgeWidth > 0 && edge.alpha() > 0) {
        QPen pen(edge, edgeWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(path, pen);
    }
    painter.fillPath(path, fill);
    painter.restore();
}

void drawFittedLettering(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                         const QColor& fill, const QColor& edge, qreal edgeWidth) {
    while (font.pointSizeF() > 3) {
        QPainterPath path;
        path.addText(0, 0, font, text);
        if (path.boundingRect().width() + 2 * edgeWidth <= box.width()) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() * 0.95);
    }
    drawLettering(painter, box, text, font, fill, edge, edgeWidth);
}

} // namespace quillbay::art
