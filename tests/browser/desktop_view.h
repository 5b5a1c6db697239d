#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The browser program as the player's desktop meets it: its windows as the X
// server and the window manager list them (what a taskbar reads), and its
// controls and page as a screen reader reads them over AT-SPI. The tests judge
// the browser by these alone; it tells the game nothing of its state.
namespace quillbay::testing {

struct ShownWindow {
    std::uint32_t id = 0;
    QString title;          // _NET_WM_NAME
    QString windowClass;    // the class of WM_CLASS, which a taskbar groups by
    bool maximized = false; // the window manager's _NET_WM_STATE, both ways
    bool active = false;    // the window manager's _NET_ACTIVE_WINDOW
};

// The mapped windows that the window manager manages (its _NET_CLIENT_LIST)
// for the process `pid` (their _NET_WM_PID).
QList<ShownWindow> shownWindowsOf(qint64 pid);

// What a screen reader reads of the browser of the process `pid`.
struct BrowserAsRead {
    QString pageTitle;           // the name of the web document
    QString address;             // the text of the address box
    int addressListEntries = -1; // the items of the address box's list
};

// Empty until the process is in the accessibility registry with its browser
// window, which a process started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON is
// once it shows a window.
std::optional<BrowserAsRead> readBrowser(qint64 pid);

} // namespace quillbay::testing
