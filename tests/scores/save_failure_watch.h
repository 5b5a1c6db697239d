#pragma once

#include "save_failure_notice.h"

#include <QApplication>
#include <QMessageBox>

// The lines the game showed about failed saves; each box found is closed.
inline QStringList takeSaveFailures() {
    QStringList lines;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->objectName() == QLatin1String(quillbay::SaveFailureName) &&
            box->isVisible()) {
            lines << box->text();
            box->close();
        }
    }
    return lines;
}
