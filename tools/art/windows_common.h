#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

// Drawing shared by the pictures of the windows around the board: the splash,
// the player and high-score windows, the help pages and the About window. They
// all wear the board's treasure-map look: parchment, dark wood, gold and ink.
namespace quillbay::art::windows {

// Window positions are written in twips; the painters work in logical pixels.
QRectF twipsRect(int x, int y, int width, int height);

namespace colour {
inline const QColor ink{0x3a, 0x22, 0x0c};
inline const QColor fadedInk{0x6b, 0x4a, 0x26};
inline const QColor redInk{0x8e, 0x1a, 0x10};
inline const QColor gold{0xe0, 0xb0, 0x40};
inline const QColor paleGold{0xf6, 0xdc, 0x8c};
inline const QColor darkWood{0x3b, 0x22, 0x10};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor reel{0x00, 0x80, 0xff};
inline const QColor card{0xc0, 0xc0, 0xff};
inline const QColor lavender{0xc0, 0xc0, 0xff};
} // namespace colour

QFont serif(int pixelSize, bool bold = false);
QFont sans(int pixelSize, bool bold = false);

// Old paper, darkened towards its edges, with stains and specks. The seed
// makes each sheet look different while every render comes out the same.
void paintParchment(QPainter& painter, const QRectF& rect, quint32 seed);

// A dark wooden rim with a gold inlay, for windows that have no border of
// their own.
void paintFrame(QPainter& painter, const QRectF& rect, qreal rim = 4);

// A small gold flourish: a diamond between two fading rules.
void paintFlourish(QPainter& painter, QPointF centre, qreal width, const QColor& colour);

// A carved plaque with a label; disabled plaques are greyed and flat. The
// label fits `labelRoom` where something else is drawn on the plaque too.
void paintButton(QPainter& painter, const QRectF& rect, const QString& label, bool enabled,
                 const QRectF& labelRoom = {});

// Text centred on a point with a one-pixel dark rim, legible on any ground;
// it fits `room`, the rectangle itself unless told.
void drawOutlinedText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                      const QColor& fill, const QColor& outline, const QRectF& room = {});

// The game's name in red lettering with a gold rim over its shadow, and the
// spaced-out "TREASURE BINGO" under it, in ink of that pixel size.
void paintGameTitle(QPainter& painter, const QRectF& nameBox, const QRectF& subtitleBox,
                    int subtitleSize);

// Lays text out top to bottom inside a column, word-wrapped, and keeps track
// of where the next block starts.
class TextColumn {
  public:
    TextColumn(QPainter& painter, const QRectF& column);

    void paragraph(const QString& text, const QFont& font, const QColor& colour,
                   int flags = Qt::AlignLeft);
    void space(qreal pixels) { top_ += pixels; }
    qreal top() const { return top_; }
    QRectF remaining() const;

  private:
    QRectF place(const QRectF& area, const QString& text, const QFont& font, const QColor& colour,
                 int flags);

    QPainter& painter_;
    QRectF column_;
    qreal top_;
};

// The board's symbols, shown in the legends of the splash screen and the
// help pages as the board paints them.
enum class Symbol { Skull, Free, Money, WildBlue, WildWhite, ShipContinue, ShipGameOver };

inline constexpr QSize BoardCell{63, 55};

// The name of the board's bitmap that shows the symbol: "SKULL", "SHIP1"…
QString boardPicture(Symbol symbol);

// Where a board picture, kept in its proportions, just covers a hot spot.
QRectF symbolTile(const QRectF& spot);

// The board's picture of the symbol, fitted into the rectangle and framed.
void paintSymbol(QPainter& painter, const QRectF& rect, Symbol symbol);

// A gold glow around a symbol that the player has picked.
void paintHighlight(QPainter& painter, const QRectF& rect);

} // namespace quillbay::art::windows
