// Words that meet in the windows from two catalogues, the game's and Qt's, in
// the player's language: CTest runs this once in English and once in each
// shipped language (LANGUAGE=fr, ...), the catalogues installed as the game
// installs them.
#include "about_window.h"
#include "game_language.h"
#include "game_words.h"
#include "help_window.h"
#include "hot_spot.h"
#include "main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

QPoint origin() {
    return {};
}

bool shownAndActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// What follows the product's name in a window's name.
QString ownPart(const QString& windowName) {
    const QString before = QString::fromUtf8(quillbay::words::Product) +
                           QString::fromUtf8(quillbay::words::WindowNameSeparator);
    return windowName.startsWith(before) ? windowName.mid(before.size()) : QString();
}

} // namespace

class PlayersLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    // The menus draw each shortcut in Qt's words (QKeySequence::NativeText),
    // the help pages in the game's: the help's "press Ctrl+N" is what stands
    // beside New Game in the File menu.
    void theHelpSpellsTheMenusShortcuts() {
        QMainWindow main;
        const quillbay::MainMenu menu = quillbay::buildMainMenu(main.menuBar());
        const QString shortcut = menu.mnuFileNewGame->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(shortcut.endsWith(QStringLiteral("+N")), qPrintable(shortcut));

        quillbay::HelpWindow help(origin);
        QVERIFY(shownAndActive(help));
        const QString firstPage = help.accessibleDescription();
        QVERIFY2(firstPage.contains(QLatin1Char(' ') + shortcut + QLatin1Char('.')),
                 qPrintable(shortcut + QStringLiteral(" not in: ") + firstPage));
    }

    // The About window's close button is named after the window it closes,
    // not after its other button (Info).
    void aboutsCloseButtonIsNamedAfterAbout() {
        quillbay::AboutWindow about(origin);
        QVERIFY(shownAndActive(about));
        const QString title = ownPart(about.windowTitle());
        QVERIFY(!title.isEmpty());
        auto* close = about.findChild<quillbay::HotSpot*>(QStringLiteral("Label1"));
        QVERIFY(close != nullptr);
        const QString name = close->accessibleName();
        QVERIFY2(name.contains(title), qPrintable(name + QStringLiteral(" / ") + title));
        QVERIFY2(!name.contains(QCoreApplication::translate("About", "Info")), qPrintable(name));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quillbay::installTranslations();
    PlayersLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "players_language_test.moc"
