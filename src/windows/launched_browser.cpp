/*
 * Shows a page through the launcher if the browser program is found, and otherwise a notice that
 * it is not installed.
 */
#include "launched_browser.h"

#include "browser_program.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quillbay {

void LaunchedBrowser::show(browser::protocol::View View) {
    if (!findBrowserProgram(gameFolder_).isEmpty()) {
        launcher_.show(View);
        return;
    }
    if (notInstalledNotice_ == nullptr) {
        notInstalledNotice_ =
            new QMessageBox(QMessageBox::Information, QStringLiteral("Quillbay"),
                            QCoreApplication::translate(
                                "Messages", "The web browser of Quillbay is not installed, so the "
                                            "Help menu's links cannot open their pages."));
        notInstalledNotice_->setObjectName(QStringLiteral("browserNotInstalled"));
        // Closing deletes the box, so the pointer must read null by the next call for the test
        // above to build another.
        notInstalledNotice_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // An open notice is brought forward again, not doubled.
    notInstalledNotice_->show();
    notInstalledNotice_->raise();
    notInstalledNotice_->activateWindow();
}

} // namespace quillbay
