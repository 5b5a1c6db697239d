#pragma once

class QWidget;

namespace quillbay {

// Asks the X11 window manager for a border and a title bar only: no window
// menu, no minimise, maximise or close button. Qt's window flags send only
// the Motif functions, which many window managers read for the actions but
// not for the buttons they draw. Elsewhere the window flags say it all.
void askForNoControlBox(QWidget& window);

} // namespace quillbay
