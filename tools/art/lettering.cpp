#include "lettering.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace quillbay::art {

namespace {

// Below this share of its size a word grows hard to read; it overflows instead.
constexpr qreal SmallestShare = 0.6;
// Rounding in the text layout may take a word this far past its box unseen.
constexpr qreal Slack = 0.5;

qreal& scale() {
    static qreal value = 1.0;
    return value;
}

QStringList& overflows() {
    static QStringList list;
    return list;
}

QFont sizedLike(QFont font, qreal share) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * share))));
    } else {
        font.setPointSizeF(font.pointSizeF() * share);
    }
    return font;
}

qreal inkWidth(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect().width();
}

} // namespace

QFont artFont(Face face, qreal pixelSize, bool bold) {
    QFont font(face == Face::Serif ? QStringLiteral("Liberation Serif")
                                   : QStringLiteral("Liberation Sans"));
    // Text is drawn as paths, which take points at 96 dots per inch.
    font.setPointSizeF(pixelSize * textScale() * 0.75);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

qreal textScale() {
    return scale();
}

void setTextScale(qreal value) {
    scale() = value;
}

int scaledPixels(int pixelSize) {
    if (scale() == 1.0) {
        return pixelSize;
    }
    return std::max(1, static_cast<int>(std::lround(pixelSize * scale())));
}

void noteOverflow(const QString& text, const QRectF& box, const QRectF& needed) {
    overflows() << QStringLiteral("\"%1\" needs %2 x %3 px in a box of %4 x %5 px")
                       .arg(text)
                       .arg(needed.width(), 0, 'f', 1)
                       .arg(needed.height(), 0, 'f', 1)
                       .arg(box.width(), 0, 'f', 1)
                       .arg(box.height(), 0, 'f', 1);
}

QStringList takeOverflows() {
    return std::exchange(overflows(), {});
}

void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& fill, const QColor& edge, qreal edgeWidth) {
    QFont fitted = font;
    const qreal room = box.width() + Slack - 2 * edgeWidth;
    if (inkWidth(font, text) > room) {
        qreal share = 1.0;
        while (share > SmallestShare && inkWidth(fitted, text) > room) {
            share *= 0.95;
            fitted = sizedLike(font, share);
        }
        const qreal width = inkWidth(fitted, text);
        if (width > room) {
            noteOverflow(text, box, QRectF(0, 0, width + 2 * edgeWidth, box.height()));
        }
    }
    QPainterPath path;
    path.addText(0, 0, fitted, text);
    const QRectF ink = path.boundingRect();
    // Centre on the ink horizontally and on the font's cap height vertically, so
    // words with and without descenders sit on the same line.
    const QFontMetricsF metrics(fitted);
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
    const qreal smallest = font.pointSizeF() * SmallestShare;
    while (font.pointSizeF() > smallest) {
        if (inkWidth(font, text) + 2 * edgeWidth <= box.width()) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() * 0.95);
    }
    drawLettering(painter, box, text, font, fill, edge, edgeWidth);
}

int fitText(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    const QFont original = painter.font();
    const auto fits = [&](int tryFlags, QRectF& needed) {
        needed = painter.boundingRect(box, tryFlags, text);
        const qreal line = QFontMetricsF(painter.font(), painter.device()).height();
        return needed.width() <= box.width() + Slack &&
               needed.height() <= std::max(box.height(), line) + Slack;
    };
    QRectF needed;
    if (fits(flags, needed)) {
        return flags;
    }
    const QRectF first = needed;
    for (qreal share = 0.95; share >= SmallestShare - 0.01; share -= 0.05) {
        painter.setFont(sizedLike(original, share));
        if (fits(flags, needed)) {
            return flags;
        }
        if (fits(flags | Qt::TextWordWrap, needed)) {
            return flags | Qt::TextWordWrap;
        }
    }
    noteOverflow(text, box, first);
    painter.setFont(original);
    return flags;
}

void drawWords(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    painter.save();
    const int fitted = fitText(painter, box, flags, text);
    painter.drawText(box, fitted, text);
    painter.restore();
}

} // namespace quillbay::art
