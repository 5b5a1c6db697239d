#pragma once

class QWidget;

namespace quillbay {

// A screen reader takes a frameless top-level widget for a plain panel and
// does not tell the player it has opened; this one it reads as a window.
// Call it first thing in the window's constructor, before anything names it.
void readAsWindow(QWidget* window);

} // namespace quillbay
