#include "game_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillbay {

namespace {

QString catalogue(const QString& language) {
    return QStringLiteral(":/translations/quillbay_%1.qm").arg(language);
}

QString& chosenLanguage() {
    static QString language;
    return language;
}

} // namespace

QString languageFor(const QStringList& uiLanguages) {
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString primary = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (primary.isEmpty() || primary == QLatin1String("en") || primary == QLatin1String("c") ||
            primary == QLatin1String("posix")) {
            return {};
        }
        for (const QString& candidate : {name, primary}) {
            if (QFile::exists(catalogue(candidate))) {
                return candidate;
            }
        }
    }
    return {};
}

bool loadGameTranslation(QTranslator& translator) {
    const QString language = languageFor(QLocale::system().uiLanguages());
    return !language.isEmpty() && translator.load(catalogue(language));
}

void installTranslations(const QStringList& qtCatalogues) {
    const QString language = languageFor(QLocale::system().uiLanguages());
    chosenLanguage() = language;
    if (language.isEmpty()) {
        return;
    }
    // Qt's own words (a line edit's menu, the web engine's pages) in the same
    // language, where the system has them.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : qtCatalogues) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(name + QLatin1Char('_') + language, qtFolder)) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
    }
    // The game's catalogue goes in last, so Qt asks it first: the few of Qt's
    // words it carries (the Ctrl key's name, the web page's menu), missing or
    // spelled otherwise in the system's catalogues, read as the game's help does.
    auto* game = new QTranslator(QCoreApplication::instance());
    if (game->load(catalogue(language))) {
        QCoreApplication::installTranslator(game);
    }
}

QString pictureLanguage() {
    return chosenLanguage();
}

} // namespace quillbay
