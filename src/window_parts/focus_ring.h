#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace quillbay {

// The ring that shows where the keyboard stands: a dark body that touches the
// picture it lies on, and a light edge outside it for the dark map around.
// The body stands at least 3:1 against every picture of the board's boxes
// (tests/widgets/focus_mark_contrast_test.cpp measures it).
namespace focus_ring {
// Logical pixels; Qt doubles them on a @2x screen with the pictures.
inline constexpr int Edge = 1;
inline constexpr int Body = 3;
inline constexpr int Width = Edge + Body;
inline const QColor EdgeColour{0xFF, 0xFF, 0x00};
inline const QColor BodyColour{0x00, 0x00, 0x00};
} // namespace focus_ring

// Paints the ring just inside `outer`; what lies within it stays as it is.
void paintFocusRing(QPainter& painter, const QRect& outer);

} // namespace quillbay
