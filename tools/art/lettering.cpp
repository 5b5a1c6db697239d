/*
 * Draws words as outlines or plain text, shrinks them to fit their boxes, and sorts them from the
 * rest of a painting so that picture and words can be painted in separate passes. A LayerPass sets
 * the layer for the current thread; the text functions then ask wordsPainter for the given
 * painter, the separate words painter or none at all. Words that cannot be made to fit are noted
 * in a list that takeOverflows empties. Layer, text scale and list belong to each thread, so set
 * and read them on the thread that paints. The text scale must be set before artFont is called,
 * because a font takes it in when made.
 */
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

// Each thread letters its own pictures: the game's start-up decodes and
// letters some off the interface thread.
qreal& scale() {
    thread_local qreal value = 1.0;
    return value;
}

QStringList& overflows() {
    thread_local QStringList list;
    return list;
}

// What the current thread is painting. The defaults paint everything on the given painter. The
// words painter is borrowed, so it must outlive the pass. leftOut stays set until takeWordsLeftOut
// reads it.
struct PassState {
    Layer layer = Layer::All;
    QPainter* words = nullptr;
    // A count rather than a flag, so that PictureText objects may be nested.
    int pictureText = 0;
    bool leftOut = false;
};

PassState& pass() {
    thread_local PassState state;
    return state;
}

// Makes the second painter draw as the first would at this moment. The transform goes first
// because the clip path is given in the coordinates it defines.
void copyState(const QPainter& from, QPainter& to) {
    to.setWorldTransform(from.worldTransform());
    to.setFont(from.font());
    to.setPen(from.pen());
    to.setBrush(from.brush());
    to.setBrushOrigin(from.brushOrigin());
    to.setBackground(from.background());
    to.setBackgroundMode(from.backgroundMode());
    to.setOpacity(from.opacity());
    to.setCompositionMode(from.compositionMode());
    to.setLayoutDirection(from.layoutDirection());
    // Setting hints touches only the ones named, so those the source lacks are switched off first.
    // Otherwise hints from an earlier copy would linger.
    to.setRenderHints(~from.renderHints(), false);
    to.setRenderHints(from.renderHints(), true);
    if (from.hasClipping()) {
        to.setClipPath(from.clipPath());
    } else {
        to.setClipping(false);
    }
}

// Takes all drawing and keeps none of it, at no cost: a words pass runs the
// picture's whole painting on it and draws only the words for real. It
// measures like an image of the picture's scale, so text lays out the same.
class DrawingKept final : public QPaintEngine {
  public:
    // Claiming every feature keeps QPainter from emulating missing ones, which would be work for
    // nothing.
    DrawingKept() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return User; }
};

// Exists only to be asked for its resolution; nothing is drawn on it.
QImage& measuringImage() {
    thread_local QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

NullCanvas::NullCanvas(qreal devicePixelRatio)
    : engine_(std::make_unique<DrawingKept>()), ratio_(devicePixelRatio) {}

NullCanvas::~NullCanvas() = default;

QPaintEngine* NullCanvas::paintEngine() const {
    return engine_.get();
}

// Answers what QPainter and the font code ask of a device. The resolution is copied from a real
// image so that text measures the same here as there.
int NullCanvas::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmDevicePixelRatio:
        return static_cast<int>(ratio_);
    case PdmDevicePixelRatioScaled:
        // This carries the fraction that the plain ratio above drops: 1.5 becomes 1 there but is
        // kept here as a scaled whole number.
        return static_cast<int>(ratio_ * devicePixelRatioFScale());
    case PdmWidth:
    case PdmHeight:
        return 1 << 16;
    case PdmWidthMM:
    case PdmHeightMM:
        // The width in millimetres at 96 dots per inch, 25.4 / 96 written in whole numbers: 65536
        // pixels give 17339.
        return (1 << 16) * 254 / 960;
    case PdmDpiX:
        return measuringImage().logicalDpiX();
    case PdmDpiY:
        return measuringImage().logicalDpiY();
    case PdmPhysicalDpiX:
        return measuringImage().physicalDpiX();
    case PdmPhysicalDpiY:
        return measuringImage().physicalDpiY();
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    }
    return 0;
}

namespace {} // namespace

// A font holds either a pixel size or a point size, and the unused one reads as -1. Pixel sizes
// are whole and round down, 13 at 0.95 giving 12, but never below 1. Callers pass the original
// font with a total share, so rounding does not build up from step to step.
QFont sizedLike(QFont font, qreal share) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * share))));
    } else {
        font.setPointSizeF(font.pointSizeF() * share);
    }
    return font;
}

// Measures the drawn outline, not the advance, so spaces at the ends add nothing and an empty text
// gives 0. An edge stroke is not included.
qreal inkWidth(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect().width();
}

// The initialisers save the previous pass before the body replaces it, and the destructor puts it
// back. Passes can therefore nest, as long as they end in reverse order on the same thread.
LayerPass::LayerPass(Layer layer, QPainter* words) : layer_(pass().layer), words_(pass().words) {
    pass().layer = layer;
    pass().words = words;
}

LayerPass::~LayerPass() {
    pass().layer = layer_;
    pass().words = words_;
}

Layer currentLayer() {
    return pass().layer;
}

bool takeWordsLeftOut() {
    return std::exchange(pass().leftOut, false);
}

// Returns where words should go now, or null when this pass must not draw them, so callers have to
// check. The second test lets a painter handed out by WithWords come back through here without
// being copied onto itself.
QPainter* wordsPainter(QPainter& drawing) {
    PassState& state = pass();
    if (state.layer == Layer::All || &drawing == state.words) {
        return &drawing;
    }
    if (state.layer == Layer::Picture) {
        // Text marked as PictureText is part of the picture and is drawn. Other words are skipped,
        // and the flag records that the picture lacks some.
        if (state.pictureText > 0) {
            return &drawing;
        }
        state.leftOut = true;
        return nullptr;
    }
    // The reverse of the picture pass: PictureText was drawn there, so drawing it here too would
    // double it.
    if (state.pictureText > 0 || state.words == nullptr) {
        return nullptr;
    }
    // Copied on every call, since the drawing's transform, font or clip may have changed since the
    // last one.
    copyState(drawing, *state.words);
    return state.words;
}

PictureText::PictureText() {
    ++pass().pictureText;
}

PictureText::~PictureText() {
    --pass().pictureText;
}

// Chooses one painter for a whole block of drawing that belongs with the words: the given one when
// everything is painted, the words painter in a words pass, and otherwise one that discards what
// it gets.
WithWords::WithWords(QPainter& drawing) : painter_(&drawing) {
    PassState& state = pass();
    if (state.layer == Layer::All || &drawing == state.words) {
        return;
    }
    if (state.layer == Layer::Words && state.words != nullptr) {
        copyState(drawing, *state.words);
        painter_ = state.words;
        return;
    }
    state.leftOut = true;
    canvas_ = std::make_unique<NullCanvas>(
        drawing.device() != nullptr ? drawing.device()->devicePixelRatioF() : 1.0);
    painter_ = new QPainter(canvas_.get());
    own_ = true;
    copyState(drawing, *painter_);
}

// The painter is deleted here, before the members go, because it must end while its canvas still
// exists.
WithWords::~WithWords() {
    if (own_) {
        delete painter_;
    }
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    if (QPainter* target = wordsPainter(painter)) {
        target->drawText(rect, flags, text);
    }
}

void fillText(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    if (QPainter* target = wordsPainter(painter)) {
        target->fillPath(path, brush);
    }
}

// The size is given in pixels and stored in points: 34 at scale 1 becomes 25.5. A later change of
// scale does not reach fonts already made.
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

// At scale 1 the value passes through untouched, even 0. At other scales it is rounded and kept to
// at least 1, so 13 at 1.5 gives 20.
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
    // The edge sticks out by edgeWidth on both sides of the ink. A box 63 wide with an edge of 1.6
    // leaves 63 + 0.5 - 3.2 = 60.3.
    const qreal room = box.width() + Slack - 2 * edgeWidth;
    if (inkWidth(font, text) > room) {
        qreal share = 1.0;
        // The share is tested before it is reduced, so the last step may end just under the limit:
        // ten steps give about 0.599.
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
    // The outline has its baseline at y 0. In a box centred on 27.5, a cap height of 24 puts the
    // baseline at 39.5.
    const QPointF origin(box.center().x() - ink.center().x(), box.center().y() + capHeight / 2);
    path.translate(origin);
    // Asked only after the fitting, so a word that is too wide is noted even in a pass that does
    // not draw it.
    QPainter* target = wordsPainter(painter);
    if (target == nullptr) {
        return;
    }
    target->save();
    if (edgeWidth > 0 && edge.alpha() > 0) {
        // The stroke is centred on the outline, hence twice the width. The fill then covers its
        // inner half and leaves edgeWidth showing outside.
        QPen pen(edge, edgeWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        target->strokePath(path, pen);
    }
    target->fillPath(path, fill);
    target->restore();
}

// Shrinks by point size first, then leaves the drawing to drawLettering, which may shrink further
// from the size reached here. A font set in pixels reads as -1 points, so this loop is skipped and
// drawLettering does all the fitting.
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

// Returns the flags to draw with and may leave a smaller font on the painter. Draw with both, and
// save and restore the painter around the call as drawWords does.
int fitText(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    const QFont original = painter.font();
    const auto fits = [&](int tryFlags, QRectF& needed) {
        needed = painter.boundingRect(box, tryFlags, text);
        const qreal line = QFontMetricsF(painter.font(), painter.device()).height();
        // A box lower than one line of text is treated as one line high, so a single line is not
        // shrunk merely for lack of height.
        return needed.width() <= box.width() + Slack &&
               needed.height() <= std::max(box.height(), line) + Slack;
    };
    QRectF needed;
    if (fits(flags, needed)) {
        return flags;
    }
    // Kept for the report, because each further try overwrites the measured size.
    const QRectF first = needed;
    // Tries 0.95 down to 0.6 in steps of 0.05; the 0.01 keeps rounding from losing the last. At
    // each size one more try with word wrap comes before shrinking again.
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

// The fitted font reaches a separate words painter too, because wordsPainter copies the state of
// this one when the text is drawn.
void drawWords(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    painter.save();
    const int fitted = fitText(painter, box, flags, text);
    drawText(painter, box, fitted, text);
    painter.restore();
}

} // namespace quillbay::art
