/*
 * Draws the focus ring as two nested frames, each filled as a single path.
 */
#include "focus_ring.h"

#include <QPainter>
#include <QPainterPath>

namespace quillbay {

void paintFocusRing(QPainter& painter, const QRect& outer) {
    const auto ring = [&painter](const QRect& from, int width, const QColor& colour) {
        QPainterPath path;
        // Odd-even filling leaves the inner rectangle, covered twice, unpainted.
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(from);
        path.addRect(from.adjusted(width, width, -width, -width));
        painter.fillPath(path, colour);
    };
    const int edge = focus_ring::Edge;
    ring(outer, edge, focus_ring::EdgeColour);
    // A 100 by 40 `outer` keeps 92 by 32 untouched.
    ring(outer.adjusted(edge, edge, -edge, -edge), focus_ring::Body, focus_ring::BodyColour);
}

} // namespace quillbay
