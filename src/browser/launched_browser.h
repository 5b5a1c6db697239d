#pragma once

#include "browser_launcher.h"
#include "web_browser.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <utility>

class QMessageBox;

namespace quillbay {

// The browser program, started and ended through its launcher.
class LaunchedBrowser : public WebBrowser {
  public:
    // `gameFolder` is where the game's executable lies.
    explicit LaunchedBrowser(QString gameFolder = QCoreApplication::applicationDirPath())
        : gameFolder_(std::move(gameFolder)) {}

    // With no browser program installed for the game, a link opens its page
    // in the desktop's web browser; where the desktop has none either, a
    // notice says so, one at a time, instead of doing nothing.
    void show(browser::protocol::View View) override;
    void close() override { launcher_.closeBrowser(); }
    bool opensInDesktopBrowser() const override;
    // The running browser program's process, or 0.
    qint64 processId() const { return launcher_.isRunning() ? launcher_.processId() : 0; }

  private:
    void showNotInstalledNotice();

    QString gameFolder_;
    BrowserLauncher launcher_;
    QPointer<QMessageBox> notInstalledNotice_;
};

} // namespace quillbay
