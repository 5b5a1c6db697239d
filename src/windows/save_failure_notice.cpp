#include "save_failure_notice.h"

#include <QDir>
#include <QMessageBox>

namespace quillbay {

void showSaveFailure(const QString& what, const QString& path) {
    const QString line =
        QStringLiteral("%1 could not be saved to %2.").arg(what, QDir::toNativeSeparators(path));
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Quillbay"), line, QMessageBox::Ok);
    box->setObjectName(QString::fromLatin1(SaveFailureName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace quillbay
