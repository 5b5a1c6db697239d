#pragma once

#include "browser_protocol.h"

#include <QMainWindow>

class QMdiArea;

namespace quillbay::browser {

class BrowserWindow;

// MDIForm1: the browser's frame, a workspace holding the one browser window.
// Closing it closes the browser window, and with it the browser program.
class BrowserFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit BrowserFrame(QWidget* parent = nullptr);

    // Shows the frame maximised with the browser window on the page of this View.
    void open(protocol::View view);

    // Brings the frame in front of the other windows of the desktop.
    void bringToFront();

    BrowserWindow* browserWindow() const { return browser_; }

  private:
    QMdiArea* workspace_;
    BrowserWindow* browser_;
};

} // namespace quillbay::browser
