#pragma once

#include <functional>

class QWidget;

// For the start-up benchmark's programs: when a window is first painted, and the
// memory in use then.
namespace quillbay::bench {

// Milliseconds since the benchmark started this process: it passes the
// monotonic time of its fork, in nanoseconds, as the program's last argument.
double millisecondsSinceStart(int argc, char* argv[]);
long residentKibibytes();
// Runs `then` once, after `widget`'s first paint has run.
void afterFirstPaint(QWidget* widget, std::function<void()> then);

} // namespace quillbay::bench
