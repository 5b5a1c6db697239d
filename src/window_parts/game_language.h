#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The game speaks the desktop's language: the first of the player's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system().uiLanguages()
// lists them) that the game is translated into. English, C and POSIX end the
// search, so a player who puts English before German gets English; a desktop
// in a language not shipped gets English too. There is no setting of the
// game's own.
namespace quillbay {

// The shipped language chosen for these preferences ("de"), or an empty
// string for English.
QString languageFor(const QStringList& uiLanguages);

// Loads the game's catalogue for the desktop's language; false for English.
// Usable before the application exists (the command line's answers).
bool loadGameTranslation(QTranslator& translator);

// Installs the game's catalogue and Qt's own (`qtCatalogues`, from the
// system's Qt translations where present) for the desktop's language, and
// makes the pictures follow it; where both hold a word, the game's stands.
// Call once the application exists.
void installTranslations(const QStringList& qtCatalogues = {QStringLiteral("qtbase")});

// The language the pictures are drawn in ("de"), empty for English.
QString pictureLanguage();

} // namespace quillbay
