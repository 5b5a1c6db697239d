#pragma once

class QAbstractButton;

namespace quillbay {

// The board's boxes and spin area never take the keyboard focus, yet the mark
// gives it to them as a screen reader sees it: each is a push button that is
// focusable, and focused while the mark rests on it in the focused board.
// Call it before anything names the box.
void readAsMarkPlace(QAbstractButton* place);

// Tells a screen reader that the mark has come to `place`, or left it.
void setMarked(QAbstractButton* place, bool marked);

} // namespace quillbay
