#pragma once

#include "browser_protocol.h"

namespace quillbay {

// The web browser as the Help menu's links see it.
class WebBrowser {
  public:
    virtual ~WebBrowser() = default;
    // Opens the browser on the page of this `View`, or brings it forward.
    virtual void show(browser::protocol::View View) = 0;
    virtual void close() = 0;
    // Whether the links open in the desktop's own web browser, the game's
    // not being installed; the menu says so.
    virtual bool opensInDesktopBrowser() const { return false; }
};

} // namespace quillbay
