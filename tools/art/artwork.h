#pragma once

#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Every picture of the game is drawn by code in this folder, one file per family
// of pictures. A file registers its pictures with a static `ArtworkRegistration`;
// the generator renders each at its size and at twice it (@2x), so the painter
// works in logical pixels and never needs to know the scale.
namespace quillbay::art {

struct Artwork {
    QString name;   // resource name: "MAP", "CHEST", "17", "117", ...
    QString folder; // resource folder: "bitmaps", "cursors" or "icons"
    QSize size;     // logical pixels
    std::function<void(QPainter&)> paint;
    QString window; // which window's contact sheet shows it, e.g. "Form1"
    // For cursors: the hot spot in logical pixels, written beside the picture
    // as NAME.hotspot.
    std::optional<QPoint> hotspot = std::nullopt;
};

std::vector<Artwork>& registry();

struct ArtworkRegistration {
    explicit ArtworkRegistration(std::vector<Artwork> artworks) {
        for (Artwork& artwork : artworks) {
            registry().push_back(std::move(artwork));
        }
    }
};

} // namespace quillbay::art
