// The web page's own menu, opened by a right click on the page, in the
// player's language: CTest runs this once in English and once in each shipped
// language (LANGUAGE=fr, ...), with the catalogues the browser installs.

#include "browser_frame.h"
#include "browser_settings.h"
#include "browser_window.h"
#include "game_language.h"
#include "local_page_server.h"
#include "web_engine_switches.h"
#include "web_engine_words.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>

#include <map>
#include <memory>

using quillbay::browser::BrowserFrame;
using quillbay::browser::protocol::View;

namespace {

constexpr int LoadTimeoutMs = 20000;

// The menu over a page with no link, image or selection under the pointer.
const std::map<QString, QStringList> PageMenus = {
    {QString(), {"Back", "Forward", "Reload", "Save page", "View page source"}},
    {"de", {"Zurück", "Vorwärts", "Neu laden", "Seite speichern", "Quelltext der Seite anzeigen"}},
    {"fr",
     {"Précédent", "Suivant", "Actualiser", "Enregistrer la page",
      "Afficher le code source de la page"}},
    {"es", {"Atrás", "Adelante", "Recargar", "Guardar página", "Ver código fuente de la página"}},
};

QStringList actionTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            texts << action->text();
        }
    }
    return texts;
}

} // namespace

class PageMenuWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(server_.start());
        quillbay::browser::servePagesFrom(server_.baseUrl());
    }

    void aRightClickOnThePageOpensItsMenuInThePlayersLanguage() {
        const auto expected = PageMenus.find(quillbay::pictureLanguage());
        QVERIFY(expected != PageMenus.end());

        BrowserFrame frame;
        frame.open(View::Tarnwick);
        QWebEngineView* view = frame.browserWindow()->webView();
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
        // A page of the server's without a link on it.
        view->setUrl(server_.pageUrl(QStringLiteral("status-500")));
        QTRY_VERIFY_WITH_TIMEOUT(view->url() == server_.pageUrl(QStringLiteral("status-500")) &&
                                     !view->title().isEmpty() &&
                                     view->title() != QStringLiteral("tarnwick"),
                                 LoadTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        // The engine lays the page out after its title arrives and may replace
        // its page widget meanwhile, so a right click that came too early is
        // repeated, on the page widget as it is now, until the menu shows.
        const auto menuShown = [] {
            return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        };
        QDeadlineTimer deadline(LoadTimeoutMs);
        while (!menuShown() && !deadline.hasExpired()) {
            QWidget* page = view->focusProxy();
            QVERIFY(page != nullptr);
            QTest::mouseClick(page, Qt::RightButton, {},
                              QPoint(page->width() / 2, page->height() - 20));
            // Not shown within the second: the loop clicks again.
            static_cast<void>(QTest::qWaitFor(menuShown, 1000));
        }
        QVERIFY(menuShown());
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(actionTexts(menu), expected->second);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(menu.isNull() || !menu->isVisible());
    }

    // The menu's other words, over a link, an image, a selection or a text
    // field, come from the same place: none is left in English.
    void everyWordOfThePageMenusIsInThePlayersLanguage() {
        if (quillbay::pictureLanguage().isEmpty()) {
            QSKIP("English is the words' own language");
        }
        QStringList untranslated;
        for (const char* word : quillbay::browser::PageMenuWords) {
            const QString said =
                QCoreApplication::translate(quillbay::browser::PageMenuContext, word);
            if (said == QLatin1String(word)) {
                untranslated << said;
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
    }

  private:
    LocalPageServer server_;
};

int main(int argc, char* argv[]) {
    quillbay::browser::prepareWebEngine();
    QApplication app(argc, argv);
    quillbay::browser::installBrowserTranslations();
    PageMenuWordsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "page_menu_words_test.moc"
