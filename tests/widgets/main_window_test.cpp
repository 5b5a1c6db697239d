/*
 * Takes the main window through its menus, shortcuts, secondary windows and exit, with recorders
 * in place of the sound, the browser and quitting, and score files in a temporary folder.
 * makeMainWindow joins these to the window factory a test has chosen: StandInWindows where only
 * the opening steps matter, RecordedGameWindows where the real windows do. Commands go through
 * trigger by the action's object name, and openWindow then gives the window that came of it. Each
 * factory is declared before the main window, so it is destroyed after it.
 */
#include "board_on_screen.h"

#include "board_widget.h"
#include "game_windows.h"
#include "main_window.h"
#include "picture_window.h"
#include "qt_timer_driver.h"
#include "running_timers.h"
#include "score_files_adapter.h"
#include "score_store.h"
#include "spoken_notice.h"
#include "standard_random.h"
#include "twips.h"
#include "web_browser.h"
#include "window_peek.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

using namespace quillbay;
using namespace quillbay::testing;
using quillbay::browser::protocol::View;

// Test data columns can hold only types known to Qt's meta-type system, so these two are declared
// for the tables below.
Q_DECLARE_METATYPE(quillbay::SecondaryWindow)
Q_DECLARE_METATYPE(QKeyCombination)

namespace {

const char* objectNameOf(SecondaryWindow kind) {
    switch (kind) {
    case SecondaryWindow::Splash:
        return "frmSplash";
    case SecondaryWindow::About:
        return "Form5";
    case SecondaryWindow::Help:
        return "Form4";
    case SecondaryWindow::PlayerSelection:
        return "Form3";
    case SecondaryWindow::HighScores:
        return "Form2";
    }
    return "";
}

// Remembers where each window stood when it was shown.
class ShowRecorder : public QObject {
  public:
    // Keyed by object name, so showing a second window of the same name replaces the first one's
    // place.
    std::map<QString, QPoint> shownAt;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The place is noted at the show event because a window may move itself again once it is
        // activated. False is returned so that the event still reaches the window.
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            shownAt[window->objectName()] = window->pos();
        }
        return false;
    }
};

// Plain picture windows under the designed names, placed at a mark, so the
// opening steps can be seen without the real windows' own behaviour.
class StandInWindows : public SecondaryWindowFactory {
  public:
    PictureWindow* create(SecondaryWindow kind, MainWindowLink&) override {
        // PlacedAt is in pixels but the design takes twips, hence the conversion. The mark is
        // passed for both of the design's places.
        const QPoint mark(twips::fromPixels(PlacedAt.x()), twips::fromPixels(PlacedAt.y()));
        auto* window =
            new PictureWindow({objectNameOf(kind), {1800, 1200}, mark, mark, FocusLoss::Stays},
                              [this, kind] { return placedFrom(kind); });
        window->installEventFilter(&recorder);
        // placedFrom looks the window up here, so the entry must be filled before the window is
        // asked to place itself.
        made[kind] = window;
        ++created[kind];
        return window;
    }
    static constexpr QPoint PlacedAt{40, 30};
    // Counts the windows made of each kind, which tells a fresh window from one that was merely
    // brought forward.
    std::map<SecondaryWindow, int> created;
    std::map<SecondaryWindow, bool> placedBeforeShowing;
    ShowRecorder recorder;

  private:
    // The main window's position as a stand-in reads it to place itself: the
    // origin, so that it stands at the mark.
    QPoint placedFrom(SecondaryWindow kind) {
        // The window asks for the position whenever it places itself. Asking while still hidden
        // shows that it was placed before it was shown; later calls leave the mark set.
        if (!made[kind]->isVisible()) {
            placedBeforeShowing[kind] = true;
        }
        return {};
    }
    // Guarded handles, because the windows delete themselves on closing and the entry must then
    // read as null.
    std::map<SecondaryWindow, QPointer<PictureWindow>> made;
};

// The real windows, watched as they are shown.
class RecordedGameWindows : public SecondaryWindowFactory {
  public:
    explicit RecordedGameWindows(const ScoreStore& store) : real_(store, {}) {}
    PictureWindow* create(SecondaryWindow kind, MainWindowLink& mainWindow) override {
        // The real factory makes the window, and the recorder is attached before the main window
        // gets it, in time for its first show.
        PictureWindow* window = real_.create(kind, mainWindow);
        window->installEventFilter(&recorder);
        return window;
    }
    ShowRecorder recorder;

  private:
    GameWindows real_;
};

// Notes what the main window asks of the browser and opens nothing. The desktop flag is what the
// window is told about where links open.
class RecordingBrowser : public WebBrowser {
  public:
    // The parameter has the name of its type and hides it inside the body, so what is stored is
    // the argument.
    void show(View View) override { views.push_back(View); }
    void close() override { ++closes; }
    bool opensInDesktopBrowser() const override { return desktop; }
    std::vector<View> views;
    int closes = 0;
    bool desktop = false; // the game's own browser not installed
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // The adapter below is built on this store. Members are destroyed in reverse order, so the
    // adapter goes first, then the store, then the folder with the files.
    std::unique_ptr<ScoreStore> store_;
    std::unique_ptr<ScoreFilesAdapter> files_;
    StandardRandom random_{7};
    RecordingSound sound_;
    RecordingBrowser browser_;
    // Raised by the quit port, which only counts, so ending the game does not end the test
    // program.
    int quits_ = 0;

    // The window works with this fixture's random source, sound, files and browser, so it must not
    // outlive the test that made it.
    std::unique_ptr<MainWindow> makeMainWindow(SecondaryWindowFactory& windows) {
        return std::make_unique<MainWindow>(
            MainWindow::Ports{random_, sound_, *files_, windows, browser_, [this] { ++quits_; }});
    }

    // A QVERIFY that fails in here returns only from the helper; the failure is recorded and the
    // caller carries on.
    static void showAndActivate(QWidget& window) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // A shortcut's effect: Exit hid the game and plays its farewell, or the
    // window of kind `opens` is open and active.
    void verifyShortcutDid(MainWindow& form1, int opens, QPointer<QWidget>& opened) {
        if (opens < 0) {
            // A negative number stands for Exit, which opens no window.
            QVERIFY(!form1.isVisible());
            // The farewell sound comes from a timer after the window has been hidden, so it is
            // waited for.
            QTRY_COMPARE(sound_.calls.back(), 105);
            // Exit switches this application-wide setting off. It is put back so that the tests
            // that follow start from Qt's default.
            QGuiApplication::setQuitOnLastWindowClosed(true);
            return;
        }
        // Handed back through the parameter, because the caller has to delete the window; it stays
        // null for Exit.
        opened = form1.openWindow(static_cast<SecondaryWindow>(opens));
        QVERIFY(opened != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(opened));
    }

    // The window comes back through form3 and not as a result, because QVERIFY returns without a
    // value and so needs a void function.
    static void openPlayerSelection(MainWindow& form1, QPointer<QWidget>& form3) {
        trigger(form1, "mnuFileNewGame");
        form3 = form1.openWindow(SecondaryWindow::PlayerSelection);
        QVERIFY(form3 != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(form3));
    }

    // Fires the action directly, with no menu opened. A name that matches no action fails with
    // that name in the message.
    static void trigger(MainWindow& window, const char* objectName) {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(objectName));
        QVERIFY2(action != nullptr, objectName);
        action->trigger();
    }

  private slots:
    // Qt Test calls this before each test function and again before each data row. The folder is
    // made first because the store takes its path. The browser is replaced whole, which also
    // resets the desktop flag that theMenus sets.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        store_ = std::make_unique<ScoreStore>(folder_->path());
        files_ = std::make_unique<ScoreFilesAdapter>(*store_);
        sound_.calls.clear();
        browser_ = RecordingBrowser();
        quits_ = 0;
    }

    void creatingAndLoadingPreparesTheWindowAndTheFiles() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        QCOMPARE(form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form1->windowTitle(), QStringLiteral(" Quillbay"));
        QVERIFY(!sound_.calls.empty());
        // The sound is already asked for while the window is being made, before it is shown.
        QCOMPARE(sound_.calls.front(), 103);
        QCOMPARE(form1->centralWidget()->size(), QSize(640, 365));
        QVERIFY(!(form1->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form1->windowFlags() & Qt::WindowMinMaxButtonsHint));

        QFile data(store_->dataPath());
        QVERIFY(data.open(QIODevice::ReadOnly));
        // A new folder has no score files, so these are the ones the window wrote: thirty lines of
        // 0 in the data file and eight in the list, each ending in a carriage return and a line
        // feed.
        QCOMPARE(data.readAll(), QByteArray("0\r\n").repeated(30));
        QFile list(store_->listPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), QByteArray("0\r\n").repeated(8));

        // The client area holds the map and nothing more, and does not grow.
        showAndActivate(*form1);
        QCOMPARE(form1->height(), form1->menuBar()->height() + 365);
        // Equal smallest and largest sizes are what keep the window from being resized.
        QCOMPARE(form1->minimumSize(), form1->maximumSize());
    }

    // The caption, and after the tab what a screen reader reads with it: the
    // key, or that the item opens the web browser.
    void theMenus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("accessKey");
        // Each item is one string cut at the bars: "mnuFileExit|Exit\tCtrl+X|Ctrl+X" gives the
        // object name, the caption with its tab, and the shortcut. A caption of "-" stands for a
        // separator, and nothing after the last bar means no shortcut.
        QTest::addColumn<QStringList>("items"); // object name|caption|shortcut
        QTest::addColumn<bool>("desktopBrowser");
        QTest::newRow("File") << "mnuFile"
                              << "File"
                              << "Alt+F"
                              << QStringList{"mnuFileNewGame|New Game\tCtrl+N|Ctrl+N",
                                             "mnuFileHighScores|High Scores\tCtrl+H|Ctrl+H",
                                             "mnuFilebar1|-|", "mnuFileExit|Exit\tCtrl+X|Ctrl+X"}
                              << false;
        QTest::newRow("Help") << "mnuHelp"
                              << "Help"
                              << "Alt+H"
                              << QStringList{"mnuHelpContents|Contents\tF1|F1",
                                             "mnuFilebar3|-|",
                                             "mnuTarnwick|Tarnwick\tin the web browser|",
                                             "mnuVelmora|Velmora\tin the web browser|",
                                             "mnuTarnwickGroup|Tarnwick Group\tin the web browser|",
                                             "mnuDunmoreStore|Dunmore eBay Store\tin the web "
                                             "browser|",
                                             "mnuFilebar2|-|",
                                             "mnuHelpAbout|About|"}
                              << false;
        // Without the game's own browser the links say where they open.
        QTest::newRow("Help, links in the desktop's browser")
            << "mnuHelp"
            << "Help"
            << "Alt+H"
            << QStringList{"mnuHelpContents|Contents\tF1|F1",
                           "mnuFilebar3|-|",
                           "mnuTarnwick|Tarnwick\tin your web browser|",
                           "mnuVelmora|Velmora\tin your web browser|",
                           "mnuTarnwickGroup|Tarnwick Group\tin your web browser|",
                           "mnuDunmoreStore|Dunmore eBay Store\tin your web browser|",
                           "mnuFilebar2|-|",
                           "mnuHelpAbout|About|"}
            << true;
    }

    void theMenus() {
        QFETCH(QString, menu);
        QFETCH(QString, menuCaption);
        QFETCH(QString, accessKey);
        QFETCH(QStringList, items);
        QFETCH(bool, desktopBrowser);
        // Set before the window is made, so the answer is in place whenever the menus are built.
        browser_.desktop = desktopBrowser;
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        const QList<QAction*> bar = form1->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        // File is first in the bar and Help second; the object name tells which entry to look at.
        QCOMPARE(bar[menu == QStringLiteral("mnuFile") ? 0 : 1]->menu()->objectName(), menu);
        auto* qmenu = form1->findChild<QMenu*>(menu);
        QVERIFY(qmenu != nullptr);
        // The caption as it reads, and the access key its ampersand gives.
        QCOMPARE(QString(qmenu->title()).remove(QLatin1Char('&')), menuCaption);
        QCOMPARE(QKeySequence::mnemonic(qmenu->title()).toString(), accessKey);
        const QList<QAction*> actions = qmenu->actions();
        // Compared before the loop, which uses the same index for both lists.
        QCOMPARE(actions.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            // Splitting keeps empty parts, so "mnuFilebar1|-|" still gives three strings and
            // expected[2] exists for every row.
            const QStringList expected = items[i].split(QLatin1Char('|'));
            QCOMPARE(actions[i]->objectName(), expected[0]);
            if (expected[1] == QStringLiteral("-")) {
                QVERIFY(actions[i]->isSeparator());
            } else {
                QVERIFY(!actions[i]->isSeparator());
                QCOMPARE(actions[i]->text(), expected[1]);
            }
            QCOMPARE(actions[i]->shortcut().toString(), expected[2]);
        }
    }

    // The captions read "File" and "Help" as plain words; only while Alt is
    // held do they underline their access keys, and Alt+F still opens File.
    static QImage picture(QWidget& widget) {
        // Images are compared whole, so both sides are brought to one format without transparency.
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void theMenuCaptionsUnderlineOnlyWhileAltIsHeld() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        QMenuBar* bar = form1->menuBar();
        const QImage atRest = picture(*bar);

        // The same bar with captions that have no access keys at all.
        QMenuBar plain;
        // Style, font and size are taken from the real bar, so the only thing left that could make
        // the two pictures differ is the access keys.
        plain.setStyle(bar->style());
        plain.setFont(bar->font());
        plain.addMenu(QStringLiteral("File"));
        plain.addMenu(QStringLiteral("Help"));
        plain.resize(bar->size());
        QCOMPARE(picture(plain), atRest);

        QTest::keyPress(form1.get(), Qt::Key_Alt);
        // The bar may repaint some time after the key, so the change is waited for, and so is the
        // return to rest.
        QTRY_VERIFY(picture(*bar) != atRest);
        QTest::keyRelease(form1.get(), Qt::Key_Alt);
        QTRY_COMPARE(picture(*bar), atRest);

        auto* file = form1->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QTest::keyClick(form1.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        file->close();
        // Opening the menu through Alt must not leave the underlines behind once it has closed.
        QTRY_COMPARE(picture(*bar), atRest);
    }

    void theWebLinksOpenTheirViews() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        // Triggered in menu order, and the recorder keeps the order of the calls, so a link joined
        // to the wrong view shows up.
        for (const char* link :
             {"mnuTarnwick", "mnuVelmora", "mnuTarnwickGroup", "mnuDunmoreStore"}) {
            trigger(*form1, link);
        }
        QCOMPARE(browser_.views, (std::vector<View>{View::Tarnwick, View::Velmora,
                                                    View::TarnwickGroup, View::DunmoreStore}));
    }

    void openingPlacesBeforeShowingAndActivatesTheWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<SecondaryWindow>("kind");
        QTest::newRow("New Game") << "mnuFileNewGame" << SecondaryWindow::PlayerSelection;
        QTest::newRow("High Scores") << "mnuFileHighScores" << SecondaryWindow::HighScores;
        QTest::newRow("Contents") << "mnuHelpContents" << SecondaryWindow::Help;
        QTest::newRow("About") << "mnuHelpAbout" << SecondaryWindow::About;
    }
    void openingPlacesBeforeShowingAndActivatesTheWindow() {
        QFETCH(QString, command);
        QFETCH(SecondaryWindow, kind);
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        trigger(*form1, qPrintable(command));
        QPointer<QWidget> opened = form1->openWindow(kind);
        QVERIFY(opened != nullptr);
        QCOMPARE(opened->objectName(), QString::fromLatin1(objectNameOf(kind)));
        // Two separate checks: the window asked for its position while still hidden, and it stood
        // at the mark when the show event came.
        QVERIFY(windows.placedBeforeShowing[kind]);
        QCOMPARE(windows.recorder.shownAt[opened->objectName()], StandInWindows::PlacedAt);
        QVERIFY(opened->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(opened->parentWidget() == nullptr);
        QVERIFY(!opened->isModal());
        QVERIFY(QTest::qWaitForWindowActive(opened));
        // The window has no parent to delete it, so the test does. The guarded handle makes this
        // harmless if it has already gone.
        delete opened;
    }

    // The main window's activation, which its own opening step asks for, may
    // arrive after the window it opened has been shown; it must not close that
    // window. Once the window has been active, the next activation closes it.
    void theMainWindowsActivationClosesEachSecondaryWindow_data() {
        // Uses the same four commands and kinds as the opening test, so a row added there is run
        // here as well.
        openingPlacesBeforeShowingAndActivatesTheWindow_data();
    }
    void theMainWindowsActivationClosesEachSecondaryWindow() {
        QFETCH(QString, command);
        QFETCH(SecondaryWindow, kind);
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        trigger(*form1, qPrintable(command));
        QPointer<QWidget> opened = form1->openWindow(kind);
        QVERIFY(opened != nullptr);

        // Stands in for the late activation. sendEvent delivers it at once, before the event loop
        // has had a chance to make the opened window active.
        QEvent lateActivation(QEvent::WindowActivate);
        QApplication::sendEvent(form1.get(), &lateActivation);
        QVERIFY(opened != nullptr && opened->isVisible());

        QVERIFY(QTest::qWaitForWindowActive(opened));
        // Changed beforehand, so the last title check can hold only if activation sets the caption
        // again.
        form1->setWindowTitle(QStringLiteral(" Anna"));
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));
        QTRY_VERIFY(opened == nullptr); // closed, and deleted with it
        QCOMPARE(form1->windowTitle(), QStringLiteral(" Quillbay"));

        // The next opening makes a fresh window.
        trigger(*form1, qPrintable(command));
        // One window from each opening. A count of 1 would mean that the command had not made a
        // new one.
        QCOMPARE(windows.created[kind], 2);
        delete form1->openWindow(kind);
    }

    // A shortcut typed while one of the game's windows is active: F1, Ctrl+H,
    // Ctrl+N, and Ctrl+X or Ctrl+Q to exit, whichever window holds the keys.
    void theShortcutsWorkFromEveryWindow_data() {
        QTest::addColumn<QString>("from"); // the command that opened the active window
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("opens"); // a SecondaryWindow, or -1 for Exit
        const int exit = -1;
        const std::pair<const char*, const char*> froms[] = {{"board", ""},
                                                             {"About", "mnuHelpAbout"},
                                                             {"help", "mnuHelpContents"},
                                                             {"player selection", "mnuFileNewGame"},
                                                             {"high scores", "mnuFileHighScores"}};
        // Five places to type from and five keys make 25 rows.
        for (const auto& [name, command] : froms) {
            // Starts a row named, for instance, "F1 from About" with the first column filled in,
            // and returns it so that the caller adds the key and the expected result.
            const auto row = [&](const char* key) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1 from %2").arg(key, name)))
                       << QString::fromLatin1(command);
            };
            row("F1") << QKeyCombination(Qt::Key_F1) << int(SecondaryWindow::Help);
            row("Ctrl+H") << (Qt::CTRL | Qt::Key_H) << int(SecondaryWindow::HighScores);
            row("Ctrl+N") << (Qt::CTRL | Qt::Key_N) << int(SecondaryWindow::PlayerSelection);
            row("Ctrl+X") << (Qt::CTRL | Qt::Key_X) << exit;
            row("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << exit;
        }
    }
    void theShortcutsWorkFromEveryWindow() {
        QFETCH(QString, from);
        QFETCH(QKeyCombination, key);
        QFETCH(int, opens);
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        QWidget* active = form1.get();
        // An empty command means the board itself: the main window is already active and nothing
        // is opened.
        if (!from.isEmpty()) {
            trigger(*form1, qPrintable(from));
            active = nullptr;
            // openWindow gives null for a kind that is not open, so going through the kinds finds
            // the one the command has just opened, without the row having to name it.
            for (SecondaryWindow kind : ActivationClosingOrder) {
                if (QWidget* window = form1->openWindow(kind)) {
                    active = window;
                }
            }
            QVERIFY(active != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(active));
        }
        // Taken before the key is sent. When the key's own window is the active one this is
        // already 1, and 2 is expected afterwards; from any other window it goes from 0 to 1. Exit
        // has no kind to look up.
        const int createdBefore =
            opens < 0 ? 0 : windows.created[static_cast<SecondaryWindow>(opens)];

        // Sent to the active window and not to the main window, which is the point of the test.
        QTest::keyClick(active, key.key(), key.keyboardModifiers());

        QPointer<QWidget> opened;
        verifyShortcutDid(*form1, opens, opened);
        if (opened != nullptr) {
            // Typed in the very window it opens, the command opens it afresh.
            QCOMPARE(windows.created[static_cast<SecondaryWindow>(opens)], createdBefore + 1);
            delete opened;
        }
    }

    void theMainWindowsActivationClosesTheSplash() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        // A plain widget is enough. Deleting itself on closing makes the handle turn null, which
        // is how the test sees that it was closed.
        QPointer<QWidget> splash = new QWidget;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        // The splash has been active before the main window is, as the rule for the other windows
        // also asks.
        showAndActivate(*splash);
        form1->setSplash(splash);
        showAndActivate(*form1);
        QTRY_VERIFY(splash == nullptr);
    }

    void theRealWindowsPlaceThemselves_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<SecondaryWindow>("kind");
        // Both places are in twips, measured from the main window's position. The About window,
        // for instance, is shown at (2295, 780) and moves to (2295, 900) once it is active.
        QTest::addColumn<QPoint>("beforeShowing");
        QTest::addColumn<QPoint>("onActivation");
        QTest::newRow("Form3") << "mnuFileNewGame" << SecondaryWindow::PlayerSelection
                               << QPoint(3320, 1680) << QPoint(3320, 1800);
        QTest::newRow("Form2") << "mnuFileHighScores" << SecondaryWindow::HighScores
                               << QPoint(2280, 770) << QPoint(2280, 890);
        QTest::newRow("Form4") << "mnuHelpContents" << SecondaryWindow::Help << QPoint(2280, 770)
                               << QPoint(2295, 900);
        QTest::newRow("Form5") << "mnuHelpAbout" << SecondaryWindow::About << QPoint(2295, 780)
                               << QPoint(2295, 900);
    }
    void theRealWindowsPlaceThemselves() {
        QFETCH(QString, command);
        QFETCH(SecondaryWindow, kind);
        QFETCH(QPoint, beforeShowing);
        QFETCH(QPoint, onActivation);
        RecordedGameWindows windows(*store_);
        auto form1 = makeMainWindow(windows);
        form1->move(100, 80);
        showAndActivate(*form1);
        trigger(*form1, qPrintable(command));
        QPointer<QWidget> opened = form1->openWindow(kind);
        QVERIFY(opened != nullptr);
        // Asked of the window and not taken from the move above, because the platform may put the
        // frame somewhere else.
        const QPoint origin = form1->position();
        // Compared with the place noted at the show event; by now the activation may already have
        // moved the window.
        QCOMPARE(windows.recorder.shownAt[opened->objectName()],
                 origin + twips::point(beforeShowing.x(), beforeShowing.y()));
        QVERIFY(QTest::qWaitForWindowActive(opened));
        // Waited for, since the window may become active a moment before it has moved.
        QTRY_COMPARE(opened->pos(), origin + twips::point(onActivation.x(), onActivation.y()));
        delete opened;
    }

    // In the real player selection the keys land in the name box, which keeps
    // them: a menu shortcut typed there neither opens a window nor exits, and
    // the name typed so far stays. From the start button they act again.
    void theNameBoxKeepsTheKeysTypedIntoIt_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("opensFromTheButton"); // a SecondaryWindow, or -1 for Exit
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << int(SecondaryWindow::Help);
        QTest::newRow("Ctrl+H") << (Qt::CTRL | Qt::Key_H) << int(SecondaryWindow::HighScores);
        QTest::newRow("Ctrl+N") << (Qt::CTRL | Qt::Key_N) << int(SecondaryWindow::PlayerSelection);
        QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << -1;
        QTest::newRow("Ctrl+X") << (Qt::CTRL | Qt::Key_X) << -1;
    }
    void theNameBoxKeepsTheKeysTypedIntoIt() {
        QFETCH(QKeyCombination, key);
        QFETCH(int, opensFromTheButton);
        RecordedGameWindows windows(*store_);
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        QPointer<QWidget> form3;
        openPlayerSelection(*form1, form3);
        // The keys may go to an inner editor and not to the combo box itself, so the target is
        // taken from the focus and only its window is checked.
        QWidget* nameBox = QApplication::focusWidget();
        QVERIFY(nameBox != nullptr && nameBox->window() == form3);
        auto* player = form3->findChild<QComboBox*>(QStringLiteral("player"));
        QVERIFY(player != nullptr);

        // Typing goes on after the shortcut: "Ann", the key, then "e" must read "Anne". A shortcut
        // that cleared the box, added a character or took the focus away would give something
        // else.
        QTest::keyClicks(nameBox, QStringLiteral("Ann"));
        QTest::keyClick(nameBox, key.key(), key.keyboardModifiers());
        QVERIFY(form3 != nullptr && form3->isVisible());
        QTest::keyClicks(nameBox, QStringLiteral("e"));

        QVERIFY(QApplication::activeWindow() == form3);
        QVERIFY(form1->isVisible());
        QCOMPARE(player->currentText(), QStringLiteral("Anne"));
        // The player selection itself is open, so it is left out; any other kind found open would
        // mean that the shortcut had acted.
        for (SecondaryWindow kind : ActivationClosingOrder) {
            if (kind != SecondaryWindow::PlayerSelection) {
                QCOMPARE(form1->openWindow(kind), nullptr);
            }
        }

        auto* start = form3->findChild<QPushButton*>(QStringLiteral("start"));
        QVERIFY(start != nullptr);
        QTest::keyClick(nameBox, Qt::Key_Tab);
        QTRY_VERIFY(start->hasFocus());
        // The same key from the button must act, which shows that it was the name box holding it
        // back and not the window.
        QTest::keyClick(start, key.key(), key.keyboardModifiers());
        QPointer<QWidget> opened;
        verifyShortcutDid(*form1, opensFromTheButton, opened);
        // Null after Exit, and form3 is null too if the shortcut has closed it; deleting either is
        // then harmless.
        delete opened;
        delete form3;
    }

    // New Game → Form3 → its start button: the name goes to List and Timer0
    // deals a card on the board.
    // Shown and loaded, the board waits for the player with no timer running:
    // neither one of the board's thirteen nor any other of the window's.
    void theBoardAtRestRunsNoTimer() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        // Checked one by one first, so that a failure names the board timer that is running; the
        // list after it covers the window's other timers.
        for (const TimerSpec& spec : TimerTable) {
            QVERIFY2(!WindowPeek::timerDriver(*form1)->timer(spec.id)->isActive(),
                     spec.name.data());
        }
        QCOMPARE(runningTimers(*form1), QStringList());
    }

    void theStartButtonStartsAGame() {
        RecordedGameWindows windows(*store_);
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        QPointer<QWidget> form3;
        openPlayerSelection(*form1, form3);
        auto* player = form3->findChild<QComboBox*>(QStringLiteral("player"));
        auto* start = form3->findChild<QPushButton*>(QStringLiteral("start"));
        QVERIFY(player != nullptr && start != nullptr);
        // Sets the text without key presses; how typed keys arrive is the concern of the name box
        // test.
        player->setEditText(QStringLiteral("Anna"));
        QTest::mouseClick(start, Qt::LeftButton);
        // Dealing goes on from a timer after the click, so both the enabled picture and the reveal
        // step are waited for.
        QTRY_VERIFY(form1->board().state().Picture(1).enabled);
        QTRY_COMPARE(form1->board().state().RevealStep, std::int16_t(1));
        // Read back from the store, so the name has gone all the way to the file and is not just
        // held in the window.
        QCOMPARE(store_->readCurrentPlayer(), QStringLiteral("Anna"));
        // Closed and deleted, or only hidden so far: either will do.
        QVERIFY(form3 == nullptr || !form3->isVisible());
    }

    void theExitSequenceOnTheCoresClock() {
        FakeScoreFiles files;
        BoardOnScreen game(files);
        // Runs the sequence on the fake board's clock, which moves only through advance, so the
        // steps can be checked to the unit without waiting.
        game.deliver([](Board& b) { b.load(); });
        game.deliver([](Board& b) { b.startExitSequence(); });
        const Timers& timers = game.board.timers();
        QVERIFY(timers.enabled(TimerId::ExitSequence));
        QCOMPARE(timers.interval(TimerId::ExitSequence), 1);
        // The first interval of 1 runs out here: the sound is asked for and the same timer is set
        // to 4000.
        game.advance(1);
        QCOMPARE(timers.interval(TimerId::ExitSequence), 4000);
        QCOMPARE(game.sound.calls.back(), 105);
        // 3999 of the 4000 have passed, so the program must still be running; the next step of 1
        // completes them and ends it once.
        game.advance(3999);
        QCOMPARE(game.windows.programEnds, 0);
        game.advance(1);
        QCOMPARE(game.windows.programEnds, 1);
    }

    void exitHidesEverythingAndRunsTimer00() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        trigger(*form1, "mnuHelpAbout");
        QPointer<QWidget> about = form1->openWindow(SecondaryWindow::About);
        QVERIFY(about != nullptr);
        trigger(*form1, "mnuFileExit");
        // The window may be deleted already or merely hidden; both count as out of sight.
        QVERIFY(about == nullptr || !about->isVisible());
        QVERIFY(!form1->isVisible());
        // With every window hidden Qt could otherwise quit by itself, and the farewell would be
        // cut short.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QTimer* timer00 = WindowPeek::timerDriver(*form1)->timer(TimerId::ExitSequence);
        QCOMPARE(timer00->objectName(), QStringLiteral("timer00"));
        // The interval changes when the timer first fires, which needs the event loop, so it is
        // waited for.
        QTRY_COMPARE(timer00->interval(), 4000);
        QVERIFY(timer00->isActive());
        QCOMPARE(sound_.calls.back(), 105);
        // Once the exit has begun, only its own timer may run; a game timer still going would act
        // on a hidden board.
        for (const TimerSpec& spec : TimerTable) {
            if (spec.id != TimerId::ExitSequence) {
                QVERIFY2(!WindowPeek::timerDriver(*form1)->timer(spec.id)->isActive(),
                         spec.name.data());
            }
        }
        // The 4000 have not run out at this point, so the quit port must not have been called yet.
        QCOMPARE(quits_, 0);
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    // The goodbye is heard alone: words the board was still gathering no
    // longer matter once the game goes.
    void exitSaysGoodbyeAlone() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        // Made before the refused key, so that any words spoken for it would be counted too.
        QSignalSpy spoken(form1->findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        QTest::keyClick(form1->findChild<BoardWidget*>(), Qt::Key_S); // refused: no game runs
        trigger(*form1, "mnuFileExit");
        // Exactly one message, the goodbye: the words for the refused key must have been dropped,
        // not spoken ahead of it.
        QTRY_COMPARE(spoken.size(), 1);
        QCOMPARE(spoken.at(0).at(0).toString(), QStringLiteral("Goodbye"));
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    void endingTheProgramClosesTheBrowserAndQuits() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        trigger(*form1, "mnuHelpContents");
        QPointer<QWidget> help = form1->openWindow(SecondaryWindow::Help);
        // Called directly, without the exit timer, so the checks that follow need no waiting.
        form1->endProgram();
        QVERIFY(help == nullptr || !help->isVisible());
        // One call each: a second close or quit would show as 2.
        QCOMPARE(browser_.closes, 1);
        QCOMPARE(quits_, 1);
    }

    void closingThroughTheWindowManagerEndsTheProgramAtOnce() {
        StandInWindows windows;
        auto form1 = makeMainWindow(windows);
        showAndActivate(*form1);
        // Making the window has already asked for a sound, which would otherwise stand first in
        // the list compared below.
        sound_.calls.clear();
        // Sends the close event that a window manager's request also ends in.
        form1->close();
        QCOMPARE(quits_, 1);
        // A single stop and no farewell sound, with the quit already counted when close returns:
        // this way out skips the timed exit.
        QCOMPARE(sound_.calls, std::vector<int>{RecordingSound::Stop});
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
