#pragma once

class QWidget;

namespace quillbay {

// Asks the X11 window manager to leave the window out of the taskbar
// (_NET_WM_STATE_SKIP_TASKBAR), as a splash is. Call it before the window is
// first mapped: Qt keeps a state set then when it maps the window. Elsewhere
// it does nothing.
void keepOutOfTaskbar(QWidget& window);

} // namespace quillbay
