#include "save_failure_notice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace quillbay {

void showSaveFailure(SaveOutcome outcome, const QString& what, const QString& path,
                     QWidget* owner) {
    const QString file = QDir::toNativeSeparators(path);
    const QString line =
        outcome == SaveOutcome::Busy
            //: %1 names what failed ("The high scores", "The player list"), %2 the file.
            ? QCoreApplication::translate("Messages", "%1 could not be saved to %2: another copy "
                                                      "of the game is saving. Try again in a "
                                                      "moment.")
                  .arg(what, file)
            //: %1 names what failed ("The high scores", "The player list"), %2 the file.
            : QCoreApplication::translate("Messages", "%1 could not be saved to %2.")
                  .arg(what, file);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quillbay"), line,
                                QMessageBox::Ok, owner);
    box->setObjectName(QString::fromLatin1(SaveFailureName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace quillbay
