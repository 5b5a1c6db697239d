#pragma once

#include "browser_protocol.h"

#include <QObject>

class QProcess;

namespace quillbay {

// The game's side of the web browser, which runs as the separate program
// quillbay-browser beside the game's executable; the game itself never loads
// the web engine. Needs only Qt Core: the link is the browser's standard
// input.
class BrowserLauncher : public QObject {
    Q_OBJECT
  public:
    explicit BrowserLauncher(QObject* parent = nullptr);
    // Ends the browser, as the end of the program does.
    ~BrowserLauncher() override;

    // A Help-menu link. With no browser open, starts one on the page of this
    // View; with one open, only brings it to the front, on the page it shows.
    void show(browser::protocol::View View);

    // Ends the browser: asks it to quit, and stops it if it does not.
    void closeBrowser();

    bool isRunning() const;
    qint64 processId() const;

  signals:
    // The browser program ended: the player closed it, or it was ended.
    void browserFinished();

  private:
    void send(QByteArrayView message);
    void forgetBrowser();

    QProcess* process_ = nullptr;
};

} // namespace quillbay
