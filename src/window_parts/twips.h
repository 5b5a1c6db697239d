#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Positions and sizes are kept in twips, the game's own unit of layout; this is
// the one place that turns them into logical pixels (15 twips each). Qt's high-DPI
// scaling does the rest.
namespace quillbay::twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips) {
    return (twips + PerPixel / 2) / PerPixel;
}
constexpr int fromPixels(int pixels) {
    return pixels * PerPixel;
}

inline QPoint point(int x, int y) {
    return {toPixels(x), toPixels(y)};
}
inline QSize size(int width, int height) {
    return {toPixels(width), toPixels(height)};
}
inline QRect rect(int x, int y, int width, int height) {
    return {point(x, y), size(width, height)};
}

} // namespace quillbay::twips
