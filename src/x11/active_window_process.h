#pragma once

#include <QtGlobal>

namespace quillbay {

// The process that owns the window the desktop holds active, as the window
// says (_NET_WM_PID), or 0 when it cannot be told (no X11, no active window).
qint64 activeWindowProcess();

} // namespace quillbay
