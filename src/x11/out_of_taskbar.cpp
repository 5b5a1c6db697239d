/*
 * Adds the skip-taskbar atom to the window's own _NET_WM_STATE list.
 */
#include "out_of_taskbar.h"

#include "x11_atoms.h"

#include <QGuiApplication>
#include <QWidget>

namespace quillbay {

void keepOutOfTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
        return;
    }
    // Append keeps the states already listed, which replace would drop. winId() creates the native
    // window if needed, so the property has a window to go on.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

} // namespace quillbay
