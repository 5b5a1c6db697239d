#pragma once

class QWidget;

namespace quillbay {

// For the start-up benchmark: when QUILLBAY_BENCH_FIRST_PAINT is 1, the first
// paint of `widget` prints "first-paint-ms: N rss-kib: M" (time since the
// process started, memory in use) and ends the program. Returns whether the
// switch is on.
bool benchFirstPaintRequested();
void reportFirstPaint(QWidget* widget);

} // namespace quillbay
