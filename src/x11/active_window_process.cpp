/*
 * Asks the X server two questions in turn: the root window's _NET_ACTIVE_WINDOW gives a window,
 * and that window's _NET_WM_PID gives its process. Both go through one property reader, whose 0
 * for no answer becomes the result.
 */
#include "active_window_process.h"

#include "x11_atoms.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace quillbay {
namespace {

// The first 32-bit value of a window's property, or 0.
std::uint32_t property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                         xcb_atom_t type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1), nullptr);
    if (reply == nullptr) {
        return 0;
    }
    std::uint32_t value = 0;
    // A property the window lacks still brings a reply, with format 0 and no data, so value then
    // stays 0.
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::memcpy(&value, xcb_get_property_value(reply), 4);
    }
    std::free(reply);
    return value;
}

} // namespace

qint64 activeWindowProcess() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return 0;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) {
        return 0;
    }
    const xcb_window_t active = property32(
        connection, screen->root, internAtom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // XCB_WINDOW_NONE is 0, so a failed read ends here too.
    if (active == XCB_WINDOW_NONE) {
        return 0;
    }
    return property32(connection, active, internAtom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
}

} // namespace quillbay
