#include "save_failure_notice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace quillbay {

void showSaveFailure(const QString& what, const QString& path, QWidget* owner) {
    //: %1 names what failed ("The high scores", "The player list"), %2 the file.
    const QString line = QCoreApplication::translate("Messages", "%1 could not be saved to %2.")
                             .arg(what, QDir::toNativeSeparators(path));
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quillbay"), line,
                                QMessageBox::Ok, owner);
    box->setObjectName(QString::fromLatin1(SaveFailureName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace quillbay
