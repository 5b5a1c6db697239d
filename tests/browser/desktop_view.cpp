// GLib's headers first: Qt's keywords would otherwise rename their words.
#include <atspi/atspi.h>
#include <xcb/xcb.h>

#include "desktop_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace quillbay::testing {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 1 << 16), nullptr),
        &std::free);
    if (!reply || reply->type != type) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// A property of 32-bit values: windows, atoms, cardinals.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                             xcb_atom_t type) {
    const QByteArray bytes = property(connection, window, name, type);
    std::vector<uint32_t> found(static_cast<std::size_t>(bytes.size()) / sizeof(uint32_t));
    std::memcpy(found.data(), bytes.constData(), found.size() * sizeof(uint32_t));
    return found;
}

bool contains(const std::vector<uint32_t>& values, uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

QList<ShownWindow> shownWindowsOf(qint64 pid) {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection)) {
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const auto named = [connection](const char* name) { return atom(connection, name); };
    const xcb_atom_t utf8 = named("UTF8_STRING");
    const std::vector<uint32_t> active =
        values(connection, root, named("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);

    QList<ShownWindow> shown;
    for (const uint32_t window :
         values(connection, root, named("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        if (values(connection, window, named("_NET_WM_PID"), XCB_ATOM_CARDINAL) !=
            std::vector<uint32_t>{static_cast<uint32_t>(pid)}) {
            continue;
        }
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        const std::vector<uint32_t> state =
            values(connection, window, named("_NET_WM_STATE"), XCB_ATOM_ATOM);
        // WM_CLASS: the instance and the class, each ending with a NUL.
        const QList<QByteArray> wmClass =
            property(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        shown.append(ShownWindow{
            .id = window,
            .title = QString::fromUtf8(property(connection, window, named("_NET_WM_NAME"), utf8)),
            .windowClass = wmClass.size() > 1 ? QString::fromLatin1(wmClass[1]) : QString(),
            .maximized = contains(state, named("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                         contains(state, named("_NET_WM_STATE_MAXIMIZED_HORZ")),
            .active = contains(active, window),
        });
    }
    return shown;
}

namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, Unref>;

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
    const QString found = QString::fromUtf8(text);
    g_free(text);
    return found;
}

QString nameOf(AtspiAccessible* node) {
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_name(node, &error);
    return taken(name, error);
}

AtspiRole roleOf(AtspiAccessible* node) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(node, &error);
    if (error != nullptr) {
        g_error_free(error);
        return ATSPI_ROLE_INVALID;
    }
    return role;
}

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

void readComboBox(AtspiAccessible* box, BrowserAsRead& read) {
    for (const Accessible& part : childrenOf(box)) {
        const AtspiRole role = roleOf(part.get());
        if (role == ATSPI_ROLE_LIST) {
            GError* error = nullptr;
            read.addressListEntries = atspi_accessible_get_child_count(part.get(), &error);
            taken(nullptr, error);
        } else if (role == ATSPI_ROLE_TEXT) {
            const std::unique_ptr<AtspiText, Unref> text(
                atspi_accessible_get_text_iface(part.get()));
            if (text != nullptr) {
                GError* error = nullptr;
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
        found = true;
        return;
    case ATSPI_ROLE_COMBO_BOX:
        readComboBox(node, read);
        return;
    default:
        break;
    }
    if (depth < 12) {
        for (const Accessible& child : childrenOf(node)) {
            readUnder(child.get(), read, found, depth + 1);
        }
    }
}

} // namespace

std::optional<BrowserAsRead> readBrowser(qint64 pid) {
    connectOnce();
    const Accessible desktop(atspi_get_desktop(0));
    for (const Accessible& application : childrenOf(desktop.get())) {
        GError* error = nullptr;
        const guint process = atspi_accessible_get_process_id(application.get(), &error);
        if (error != nullptr) {
            g_error_free(error);
            continue;
        }
        if (process != pid) {
            continue;
        }
        // Asked afresh each time: no event updates a cache while the test waits.
        atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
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
