/*
 * Registers the label font from its file when Qt does not know the family yet.
 */
#include "fonts.h"

#include "install_layout.h"

#include <QFontDatabase>
#include <QString>

namespace quillbay {

void makeSureOfLabelFont() {
    if (!QFontDatabase::hasFamily(QString::fromLatin1(SerifFamily))) {
        // The family name stays `SerifFamily` either way.
        QFontDatabase::addApplicationFont(QString::fromUtf8(install_layout::LiberationFontDir) +
                                          QStringLiteral("/LiberationSerif-Bold.ttf"));
    }
}

} // namespace quillbay
