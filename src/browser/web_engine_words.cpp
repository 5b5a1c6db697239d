/*
 * Passes the qtbase and qtwebengine catalogue names to the game's shared translation installer.
 */
#include "web_engine_words.h"

#include "game_language.h"

namespace quillbay::browser {

void installBrowserTranslations() {
    quillbay::installTranslations({QStringLiteral("qtbase"), QStringLiteral("qtwebengine")});
}

} // namespace quillbay::browser
