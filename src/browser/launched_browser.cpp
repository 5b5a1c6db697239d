/*
 * Opens a Help menu page in the game's own browser, or through the desktop when
 * findBrowserProgram() finds none for the game folder. show() asks that anew at each call, and
 * puts up the notice only when the desktop fails to open the page.
 */
#include "launched_browser.h"

#include "browser_program.h"
#include "page_table.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace quillbay {

bool LaunchedBrowser::opensInDesktopBrowser() const {
    return findBrowserProgram(gameFolder_).isEmpty();
}

void LaunchedBrowser::show(browser::protocol::View View) {
    if (!opensInDesktopBrowser()) {
        launcher_.show(View);
        return;
    }
    // Qt hands the page to xdg-open, which starts the desktop's browser.
    const browser::pages::Page* page = browser::pages::pageOf(View);
    // A View without a page ends here silently, with no notice.
    if (page != nullptr && !QDesktopServices::openUrl(QUrl(QString::fromUtf8(page->address)))) {
        showNotInstalledNotice();
    }
}

void LaunchedBrowser::showNotInstalledNotice() {
    // The notice deletes itself when closed and the QPointer then turns null, so an open one is
    // reused and a closed one is built afresh.
    if (notInstalledNotice_ == nullptr) {
        notInstalledNotice_ =
            new QMessageBox(QMessageBox::Information, QStringLiteral("Quillbay"),
                            QCoreApplication::translate(
                                "Messages", "The web browser of Quillbay is not installed, so the "
                                            "Help menu's links cannot open their pages."));
        notInstalledNotice_->setObjectName(QStringLiteral("browserNotInstalled"));
        notInstalledNotice_->setAttribute(Qt::WA_DeleteOnClose);
    }
    notInstalledNotice_->show();
    notInstalledNotice_->raise();
    notInstalledNotice_->activateWindow();
}

} // namespace quillbay
