/*
 * Joins the product name and the translated part with a separator; a null part counts as an empty
 * one.
 */
#include "window_name.h"

#include "game_words.h"

#include <QCoreApplication>

namespace quillbay {

QString windowName(const char* part) {
    QString name = QString::fromUtf8(words::Product);
    if (part != nullptr && *part != '\0') {
        name += QString::fromUtf8(words::WindowNameSeparator) +
                QCoreApplication::translate("WindowTitles", part);
    }
    return name;
}

} // namespace quillbay
