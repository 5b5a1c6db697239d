#include "fonts.h"

#include <QFontDatabase>
#include <QString>

namespace quillbay {

void registerBundledFonts() {
    // Each face registered costs its bytes and a FreeType scan; the game's
    // windows draw only this one, the pictures having their lettering drawn in.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"));
}

} // namespace quillbay
