#pragma once

#include "browser_launcher.h"
#include "web_browser.h"

namespace quillbay {

// The browser program, started and ended through its launcher.
class LaunchedBrowser : public WebBrowser {
  public:
    void show(int View) override { launcher_.show(View); }
    void close() override { launcher_.closeBrowser(); }

  private:
    BrowserLauncher launcher_;
};

} // namespace quillbay
