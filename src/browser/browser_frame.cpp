#include "browser_frame.h"

#include "browser_window.h"
#include "cursor_and_icon.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace quillbay::browser {

BrowserFrame::BrowserFrame(QWidget* parent)
    : QMainWindow(parent), workspace_(new QMdiArea(this)), browser_(new BrowserWindow) {
    setObjectName(QStringLiteral("MDIForm1"));
    // The leading blank is the window's own, as the game's main window has one.
    setWindowTitle(QLatin1Char(' ') +
                   QCoreApplication::translate("Browser", "Quillbay Web Browser"));
    setWindowIcon(bingoIcon());
    // The workspace keeps its default background, the style's workspace colour.
    setCentralWidget(workspace_);
    workspace_->addSubWindow(browser_, Qt::FramelessWindowHint);
}

void BrowserFrame::open(protocol::View view) {
    showMaximized();
    browser_->showMaximized();
    browser_->load(view);
}

void BrowserFrame::bringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

} // namespace quillbay::browser
