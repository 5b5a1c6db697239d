#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

// Text in pictures comes only from the bundled Liberation fonts, so the
// artwork is the same wherever it is drawn. Words come through
// QCoreApplication::translate: the build draws the bitmaps without them, and
// the game draws them in at run time in the player's language.
namespace quillbay::art {

// What a pass over a picture's painting draws: all of it (icons, cursors),
// the picture without its words (the bitmaps as built), or the words alone
// (into a bitmap as built).
enum class Layer { All, Picture, Words };

// Sets this thread's layer while it lives; in Words, `words` paints into the
// picture as built while the picture's own drawing goes to a painter that
// keeps nothing.
class LayerPass {
  public:
    explicit LayerPass(Layer layer, QPainter* words = nullptr);
    ~LayerPass();
    LayerPass(const LayerPass&) = delete;
    LayerPass& operator=(const LayerPass&) = delete;

  private:
    Layer layer_;
    QPainter* words_;
};

Layer currentLayer();
// Whether the picture pass left any words out since the last call.
bool takeWordsLeftOut();

// The painter text drawn with `drawing` goes to in this pass: `drawing`
// itself, the words' painter set to drawing's state, or null where the pass
// leaves the text out.
QPainter* wordsPainter(QPainter& drawing);

// Text that is the picture's own in every language (numbers, marks, the
// game's name) stays in the picture while this lives.
class PictureText {
  public:
    PictureText();
    ~PictureText();
    PictureText(const PictureText&) = delete;
    PictureText& operator=(const PictureText&) = delete;
};

// A paint device that keeps nothing drawn on it, measuring text as an image
// of this device pixel ratio does.
class NullCanvas final : public QPaintDevice {
  public:
    explicit NullCanvas(qreal devicePixelRatio);
    ~NullCanvas() override;
    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    std::unique_ptr<QPaintEngine> engine_;
    qreal ratio_;
};

// Drawing that goes with the words: laid out by them, or painted over them.
// The picture pass leaves it out and the words pass draws it, in order.
class WithWords {
  public:
    explicit WithWords(QPainter& drawing);
    ~WithWords();
    WithWords(const WithWords&) = delete;
    WithWords& operator=(const WithWords&) = delete;
    QPainter& painter() { return *painter_; }

  private:
    std::unique_ptr<class NullCanvas> canvas_;
    QPainter* painter_;
    bool own_ = false;
};

// painter.drawText and painter.fillPath for text, in the pass's layer.
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
void fillText(QPainter& painter, const QPainterPath& path, const QBrush& brush);

enum class Face { Serif, Sans };

QFont artFont(Face face, qreal pixelSize, bool bold = true);

// The share of its size below which a word of a picture no longer reads
// well at 1x: a word that would need less takes more room instead, where
// its picture has some (a ribbon, a second line).
inline constexpr qreal ReadableShare = 0.8;

// The width of the word's ink in this font.
qreal inkWidth(const QFont& font, const QString& text);
// The font at this share of its size.
QFont sizedLike(QFont font, qreal share);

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
