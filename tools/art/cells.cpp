// The card cells and reel boxes: empty, and with the numbers 1 to 75 on the card
// (red on lavender) and 101 to 175 on the reels (the ball n - 100, red on blue).
#include "artwork.h"
#include "box_face.h"
#include "lettering.h"
#include "palette.h"

namespace quillbay::art {
namespace {

constexpr QSize CellSize{63, 55};

void paintPlain(QPainter& painter, const QColor& colour) {
    painter.fillRect(QRectF(QPointF(0, 0), CellSize), colour);
}

void paintNumber(QPainter& painter, const QColor& background, int value, bool onReel) {
    paintPlain(painter, background);
    const QRectF box(0, 0, CellSize.width(), CellSize.height());
    const QString text = QString::number(value);
    const QFont font = artFont(Face::Sans, 34);
    // Numbers read the same in every language: they stay in the picture.
    const PictureText number;
    // A pale edge lifts the red off the blue of the reels; on the card a dark
    // edge gives the numbers a printed, inked look.
    if (onReel) {
        drawLettering(painter, box.translated(0, 0.5), text, font, palette::NumberRed,
                      palette::Bone, 1.6);
    } else {
        drawLettering(painter, box.translated(0, 0.5), text, font, palette::NumberRed,
                      palette::NumberRedDark, 0.6);
    }
}

std::vector<Artwork> cells() {
    std::vector<Artwork> artworks;
    const QString window = QStringLiteral("Form1");
    const QString folder = QStringLiteral("bitmaps");
    artworks.push_back({QStringLiteral("BLANKA"), folder, CellSize,
                        [](QPainter& p) { paintPlain(p, palette::Card); }, window});
    for (const char* name : {"BLANKB", "BLANK"}) {
        artworks.push_back({QString::fromLatin1(name), folder, CellSize,
                            [](QPainter& p) { paintPlain(p, palette::Reel); }, window});
    }
    for (int number = 1; number <= 75; ++number) {
        artworks.push_back({QString::number(number), folder, CellSize,
                            [number](QPainter& p) { paintNumber(p, palette::Card, number, false); },
                            window});
    }
    for (int number = 1; number <= 75; ++number) {
        artworks.push_back({QString::number(number + ReelBitmapOffset), folder, CellSize,
                            [number](QPainter& p) { paintNumber(p, palette::Reel, number, true); },
                            window});
    }
    return artworks;
}

const ArtworkRegistration registration{cells()};

} // namespace
} // namespace quillbay::art
