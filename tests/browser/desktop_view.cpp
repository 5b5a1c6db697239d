// GLib's headers first: Qt's keywords would otherwise rename their words.
#include <atspi/atspi.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include "desktop_view.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quillbay::testing {

// Asks the X server over a connection of its own, one waited-for answer at a time. The window
// manager's client list gives the candidates; each is then kept or dropped by its process and map
// state, and the survivors are described in the list's order. An empty result can mean no X
// server, no client list to read, or no matching window; the caller cannot tell these apart.
QList<ShownWindow> shownWindowsOf(qint64 pid) {
    int screen = 0;
    // xcb_connect hands back an object even when it fails, and that object too must be given to
    // xcb_disconnect. So it gets its owner before the error check. `screen` receives the screen
    // number of the display name: 1 for ":0.1".
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, &screen), &xcb_disconnect);
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection)) {
        return {};
    }
    xcb_ewmh_connection_t ewmh{};
    if (xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(connection, &ewmh), nullptr) == 0) {
        return {};
    }
    // Frees what the atom setup allocated inside `ewmh`, not `ewmh` itself, which is on the stack.
    // Declared after the connection's owner, so it is destroyed before the connection closes.
    const std::unique_ptr<xcb_ewmh_connection_t, decltype(&xcb_ewmh_connection_wipe)> atoms(
        &ewmh, &xcb_ewmh_connection_wipe);
    xcb_window_t active = XCB_WINDOW_NONE;
    // The result may be ignored: without an answer `active` stays XCB_WINDOW_NONE, which matches
    // no listed window, and every window is reported as inactive.
    xcb_ewmh_get_active_window_reply(&ewmh, xcb_ewmh_get_active_window(&ewmh, screen), &active,
                                     nullptr);
    xcb_ewmh_get_windows_reply_t clients{};
    if (xcb_ewmh_get_client_list_reply(&ewmh, xcb_ewmh_get_client_list(&ewmh, screen), &clients,
                                       nullptr) == 0) {
        return {};
    }
    // The ids lie in the reply's own memory. Copying them lets the reply be freed here, before a
    // loop with several early exits.
    const std::vector<xcb_window_t> windows(clients.windows, clients.windows + clients.windows_len);
    xcb_ewmh_get_windows_reply_wipe(&clients);

    QList<ShownWindow> shown;
    for (const xcb_window_t window : windows) {
        // A window can close between the listing and these questions, so every answer below may
        // fail. Without a process id or attributes the window is skipped; without a title, class
        // or state the field keeps its default. The process id is widened for the comparison, so a
        // negative `pid` matches nothing.
        uint32_t windowPid = 0;
        if (xcb_ewmh_get_wm_pid_reply(&ewmh, xcb_ewmh_get_wm_pid(&ewmh, window), &windowPid,
                                      nullptr) == 0 ||
            windowPid != pid) {
            continue;
        }
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
        // Viewable means that the window and all its ancestors are mapped, so a window inside an
        // unmapped frame is left out as well.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        ShownWindow seen;
        seen.id = window;
        seen.active = window == active;
        xcb_ewmh_get_utf8_strings_reply_t name{};
        if (xcb_ewmh_get_wm_name_reply(&ewmh, xcb_ewmh_get_wm_name(&ewmh, window), &name,
                                       nullptr) != 0) {
            // The property's bytes do not end in a zero, hence the explicit length.
            seen.title = QString::fromUtf8(name.strings, name.strings_len);
            xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        }
        xcb_icccm_get_wm_class_reply_t wmClass{};
        if (xcb_icccm_get_wm_class_reply(connection, xcb_icccm_get_wm_class(connection, window),
                                         &wmClass, nullptr) != 0) {
            // WM_CLASS holds two strings, the instance and then the class; this takes the second.
            // QString copies the text, so the reply can be wiped right after.
            seen.windowClass = QString::fromLatin1(wmClass.class_name);
            xcb_icccm_get_wm_class_reply_wipe(&wmClass);
        }
        xcb_ewmh_get_atoms_reply_t state{};
        if (xcb_ewmh_get_wm_state_reply(&ewmh, xcb_ewmh_get_wm_state(&ewmh, window), &state,
                                        nullptr) != 0) {
            const std::vector<xcb_atom_t> states(state.atoms, state.atoms + state.atoms_len);
            const auto holds = [&states](xcb_atom_t atom) {
                return std::find(states.begin(), states.end(), atom) != states.end();
            };
            // A window stretched in one direction only carries one of the two atoms and does not
            // count as maximized.
            seen.maximized = holds(ewmh._NET_WM_STATE_MAXIMIZED_VERT) &&
                             holds(ewmh._NET_WM_STATE_MAXIMIZED_HORZ);
            xcb_ewmh_get_atoms_reply_wipe(&state);
        }
        shown.append(seen);
    }
    return shown;
}

namespace {

// Lets a unique_ptr give back the one reference it owns. The pointer skips the call when it is
// null, which g_object_unref would complain about.
struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, Unref>;

// The static's initializer runs on the first call only, so readBrowser() can be polled without
// setting up libatspi again. It has to come before any other AT-SPI call here.
void connectOnce() {
    static const bool connected = [] {
        atspi_init();
        // A context of its own: waiting for an answer runs nothing of the test's.
        atspi_set_main_context(g_main_context_new());
        return true;
    }();
    (void)connected;
}

// Takes a string libatspi hands over; empty where the object did not answer.
QString taken(gchar* text, GError* error) {
    if (error != nullptr) {
        g_error_free(error);
    }
    // A null text becomes an empty string, and g_free accepts null. That also lets readComboBox()
    // pass no text at all, just to have an error freed.
    const QString found = QString::fromUtf8(text);
    g_free(text);
    return found;
}

QString nameOf(AtspiAccessible* node) {
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_name(node, &error);
    return taken(name, error);
}

// A node that does not answer gets the invalid role, which readUnder() treats like any plain
// container: its children are still tried.
AtspiRole roleOf(AtspiAccessible* node) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(node, &error);
    if (error != nullptr) {
        g_error_free(error);
        return ATSPI_ROLE_INVALID;
    }
    return role;
}

// Each child comes with a reference that the vector owns. The loop ends at the first error,
// because a GError that is already set must not be passed to another call; the children fetched
// before it are still returned. A null child without an error is skipped, so the result can be
// shorter than the count.
std::vector<Accessible> childrenOf(AtspiAccessible* node) {
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(node, &error);
    std::vector<Accessible> children;
    for (gint i = 0; error == nullptr && i < count; ++i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, &error)) {
            children.emplace_back(child);
        }
    }
    if (error != nullptr) {
        g_error_free(error);
    }
    return children;
}

// Looks at the box's direct children only. The list gives the number of entries, the text field
// the address; a part that is absent leaves its field of `read` as it was.
void readComboBox(AtspiAccessible* box, BrowserAsRead& read) {
    for (const Accessible& part : childrenOf(box)) {
        const AtspiRole role = roleOf(part.get());
        if (role == ATSPI_ROLE_LIST) {
            GError* error = nullptr;
            read.addressListEntries = atspi_accessible_get_child_count(part.get(), &error);
            taken(nullptr, error);
        } else if (role == ATSPI_ROLE_TEXT) {
            // The text interface is a reference of its own to be released, and null if the object
            // offers none.
            const std::unique_ptr<AtspiText, Unref> text(
                atspi_accessible_get_text_iface(part.get()));
            if (text != nullptr) {
                GError* error = nullptr;
                // An end offset of -1 means up to the end of the text.
                gchar* all = atspi_text_get_text(text.get(), 0, -1, &error);
                read.address = taken(all, error);
            }
        }
    }
}

// The address box and the page's document under `node`; a page's own
// contents are not walked.
void readUnder(AtspiAccessible* node, BrowserAsRead& read, bool& found, int depth = 0) {
    switch (roleOf(node)) {
    case ATSPI_ROLE_DOCUMENT_WEB:
        read.pageTitle = nameOf(node);
        // Ends this branch only. The walk goes on through the siblings, so an address box that
        // comes after the document is still read.
        found = true;
        return;
    case ATSPI_ROLE_COMBO_BOX:
        readComboBox(node, read);
        return;
    default:
        break;
    }
    // Bounds the recursion. The application is at depth 0; a node at depth 12 still has its role
    // checked, but its children are not visited.
    if (depth < 12) {
        for (const Accessible& child : childrenOf(node)) {
            readUnder(child.get(), read, found, depth + 1);
        }
    }
}

} // namespace

// Finds the process among the desktop's applications and walks its tree. Only a web document makes
// the answer count: without one the search goes on, and ends in nullopt. With a document but no
// address box, the address stays empty and the entry count -1.
std::optional<BrowserAsRead> readBrowser(qint64 pid) {
    connectOnce();
    const Accessible desktop(atspi_get_desktop(0));
    for (const Accessible& application : childrenOf(desktop.get())) {
        GError* error = nullptr;
        const guint process = atspi_accessible_get_process_id(application.get(), &error);
        // An application that fails to answer is passed over, so a stranger on the desktop cannot
        // spoil the reading.
        if (error != nullptr) {
            g_error_free(error);
            continue;
        }
        if (process != pid) {
            continue;
        }
        // Asked afresh each time: no event updates a cache while the test waits.
        atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
        // Fresh for each application, so nothing read from one without a document leaks into the
        // next.
        BrowserAsRead read;
        bool found = false;
        readUnder(application.get(), read, found);
        if (found) {
            return read;
        }
    }
    return std::nullopt;
}

} // namespace quillbay::testing
