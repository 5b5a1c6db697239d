// The browser's windows, run in this process against pages on 127.0.0.1.

#include "browser_frame.h"
#include "browser_layout.h"
#include "browser_settings.h"
#include "browser_window.h"
#include "local_page_server.h"
#include "twips.h"
#include "web_engine_switches.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <algorithm>
#include <memory>

using quillbay::browser::BrowserFrame;
using quillbay::browser::BrowserWindow;
using quillbay::browser::protocol::View;
namespace twips = quillbay::twips;

namespace {
// The longest wait for anything that needs a page load. The QTRY macros return as soon as their
// condition holds, so a passing run does not spend this time.
constexpr int LoadTimeoutMs = 20000;

// A stand-in for the desktop's xdg-open, first on the PATH: it only writes
// down each address it is handed, one a line.
struct FakeXdgOpen {
    // Holds both the script and its record, and is removed together with this object.
    QTemporaryDir folder;
    // The script creates this file on its first call, so until then it does not exist.
    QString calls() const { return folder.filePath(QStringLiteral("calls")); }

    // Changes PATH for this process, and the programs it starts inherit that. Returns false when
    // the folder or the script cannot be made, and main then stops before any test runs.
    bool install() {
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        if (!folder.isValid() || !script.open(QIODevice::WriteOnly)) {
            return false;
        }
        // The shell sees the script's own path in $0, so the record lands beside the script
        // whatever the working directory is. "$*" joins the arguments into one line, and >> keeps
        // the lines of earlier calls.
        script.write("#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/calls\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The folder goes in front so that this xdg-open is found before an installed one. The old
        // PATH stays behind it because the script itself needs dirname.
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + qgetenv("PATH"));
        return true;
    }

    // Lists the recorded calls, oldest first. No file means no call yet, which gives an empty list
    // rather than an error. The newline after the last call would add an empty entry, so empty
    // parts are skipped: "a\nb\n" gives two entries, not three.
    QStringList called() const {
        QFile file(calls());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// One object shared by main, which installs it, and the tests, which read its record. It is built
// on the first call, and the record is not cleared between tests.
FakeXdgOpen& fakeXdgOpen() {
    static FakeXdgOpen fake;
    return fake;
}

} // namespace

// Qt Test runs the private slots as tests, apart from the set-up and clean-up slots and the _data
// ones. Each test gets a new frame from init, while the page server and its request log last for
// the whole run. That is why the tests compare request counts with a number taken beforehand
// instead of with fixed totals.
class BrowserWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills a table for the slot of the same name, which then runs once for
    // each row, with init and cleanup around each run.
    void opensThePageOfItsView_data();
    void opensThePageOfItsView();
    void otherViewsOpenNoPage_data();
    void otherViewsOpenNoPage();
    void controlsStandWhereTheyBelong();
    void enterLoadsTheTypedAddressAndKeepsTheListEmpty();
    void backAndForwardMoveThroughHistory();
    void backWithNoHistoryDoesNothing();
    void aClickOnAPageLinkShowsItsAddress();
    void toolbarOpensHomeSearchAndReloads_data();
    void toolbarOpensHomeSearchAndReloads();
    void aSmallWindowKeepsSizesAtZero();
    void thePageTakesTheFocusOnceLoaded();
    void keysPutTheFocusInTheAddressBox_data();
    void keysPutTheFocusInTheAddressBox();
    void anAddressBeingTypedSurvivesANavigation();
    void aPageThatCannotLoadShowsTheBrowsersOwnPage_data();
    void aPageThatCannotLoadShowsTheBrowsersOwnPage();
    void theBrowsersOwnPageComesEveryTime();
    void anAddressOutOfTheWebIsNeverHandedOnUnasked();
    void aBrowsersKeysWorkFromThePage_data();
    void aBrowsersKeysWorkFromThePage();
    void closeKeysCloseTheBrowser_data();
    void closeKeysCloseTheBrowser();
    void tabReachesEveryToolbarButton();

  private:
    // Looked up through the frame at each call, because init puts a new frame in place for each
    // run. Pointers kept from one run would dangle in the next.
    BrowserWindow* window() const { return frame_->browserWindow(); }
    QWebEngineView* view() const { return window()->webView(); }
    QComboBox* address() const { return window()->addressBox(); }
    void pressToolbarButton(const QString& key);
    void typeAddress(const QString& text);
    // The frame shown and active, its View's page loaded.
    void openActive(View view, const QString& title);
    // The widget inside the view that takes the page's keys and clicks. The engine can replace it,
    // so call this again at each use instead of keeping the pointer.
    QWidget* page() const { return view()->focusProxy(); }
    QLineEdit* addressEdit() const { return address()->lineEdit(); }
    QString pageText() const;
    void clickToolbarButton(const QString& key);
    QMessageBox* foreignAddressPrompt() const;

    // Declared before the frame, so it is destroyed after it and outlives the windows that load
    // pages from it.
    LocalPageServer server_;
    std::unique_ptr<BrowserFrame> frame_;
};

// Runs once, before the first test. The server has to be started first, because its base address
// is then given to the browser as the place to fetch its pages from.
void BrowserWindowTest::initTestCase() {
    QVERIFY(server_.start());
    quillbay::browser::servePagesFrom(server_.baseUrl());
}

// A new frame brings a new browser window, so history, address text and focus do not carry over
// from the run before. Nothing is opened here; each test calls open with the view it needs.
void BrowserWindowTest::init() {
    frame_ = std::make_unique<BrowserFrame>();
}

// Runs after a failed test as well, so its window does not stay on screen.
// backWithNoHistoryDoesNothing depends on this when it counts the visible windows.
void BrowserWindowTest::cleanup() {
    frame_.reset();
}

// Triggers the button's action directly, so it needs neither an exposed window nor the focus, and
// leaves the focus alone. clickToolbarButton sends a real click instead. A failed QVERIFY here
// marks the test as failed but returns from this helper only.
void BrowserWindowTest::pressToolbarButton(const QString& key) {
    auto* toolBar = window()->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    QVERIFY(toolBar);
    QAction* button = toolBar->findChild<QAction*>(key);
    QVERIFY(button);
    button->trigger();
}

// Selecting everything first makes the typed text replace the address shown instead of adding to
// it. The keys are sent straight to the edit, so it need not have the focus, and Return starts the
// load.
void BrowserWindowTest::typeAddress(const QString& text) {
    QLineEdit* edit = address()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The page column serves twice: the server builds the address from it, and it is also the title
// the loaded page must show.
void BrowserWindowTest::opensThePageOfItsView_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("page");
    QTest::newRow("Dunmore eBay Store") << 2 << "dunmore-store";
    QTest::newRow("Tarnwick") << 3 << "tarnwick";
    QTest::newRow("Velmora") << 4 << "velmora";
    QTest::newRow("Tarnwick Group") << 5 << "tarnwick-group";
}

void BrowserWindowTest::opensThePageOfItsView() {
    QFETCH(int, view);
    QFETCH(QString, page);
    frame_->open(static_cast<View>(view)); // as the command line gives it

    // Compared without waiting, so the box has to show the address as soon as open returns, before
    // the page has loaded.
    QCOMPARE(address()->currentText(), server_.pageUrl(page).toString());
    QTRY_COMPARE_WITH_TIMEOUT(this->view()->title(), page, LoadTimeoutMs);
    QCOMPARE(this->view()->url(), server_.pageUrl(page));
    // The address is text in the edit field and not an entry of the drop-down list, which stays
    // empty.
    QCOMPARE(address()->count(), 0);
    // The window system may maximize the frame some time after the request, so this one is polled.
    QTRY_VERIFY(frame_->isMaximized());
    QVERIFY(window()->isMaximized());
    QCOMPARE(frame_->windowTitle(), QStringLiteral(" Quillbay Web Browser"));
}

void BrowserWindowTest::otherViewsOpenNoPage_data() {
    QTest::addColumn<int>("view");
    // Views 2 to 5 have pages. These are the numbers just outside that range, 1 and 6, along with
    // zero, a negative one and a large one.
    for (const int view : {0, 1, 6, -1, 1000}) {
        QTest::addRow("View %d", view) << view;
    }
}

void BrowserWindowTest::otherViewsOpenNoPage() {
    QFETCH(int, view);
    // The log still holds the requests of earlier tests, so the check is that it has not grown,
    // not that it is empty.
    const qsizetype requestsBefore = server_.requests().size();
    frame_->open(static_cast<View>(view)); // as the command line gives it
    QVERIFY(frame_->isVisible());
    QVERIFY(address()->currentText().isEmpty());
    QVERIFY(this->view()->url().isEmpty());
    QCOMPARE(server_.requests().size(), requestsBefore);
}

void BrowserWindowTest::controlsStandWhereTheyBelong() {
    using namespace quillbay::browser::layout;
    frame_->open(View::Tarnwick);
    QCOMPARE(frame_->objectName(), QStringLiteral("MDIForm1"));
    QVERIFY(qobject_cast<QMdiArea*>(frame_->centralWidget()));
    QCOMPARE(window()->objectName(), QStringLiteral("frmBrowser"));
    // No control box: no system menu, no title bar buttons.
    QVERIFY(window()->windowFlags().testFlag(Qt::FramelessWindowHint));

    auto* toolBar = window()->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    QVERIFY(toolBar);
    QStringList keys;
    // Actions come in the order they were added, so the list built here also fixes the order of
    // the buttons. Each button's object name doubles as its tooltip and as the key by which the
    // other tests find it.
    for (const QAction* button : toolBar->actions()) {
        QCOMPARE(button->toolTip(), button->objectName());
        QVERIFY(!button->icon().isNull());
        keys << button->objectName();
    }
    QCOMPARE(keys, (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    QCOMPARE(toolBar->height(), twips::toPixels(ToolbarHeight));
    QVERIFY(window()->findChild<QObject*>(QStringLiteral("imlIcons")));

    auto* panel = window()->findChild<QWidget*>(QStringLiteral("picAddress"));
    QVERIFY(panel);
    // The panel starts at 540 twips and is 675 high, so it ends at 1215, which is the top of the
    // view checked at the end of this test.
    QCOMPARE(panel->geometry().top(), twips::toPixels(540));
    QCOMPARE(panel->height(), twips::toPixels(675));

    auto* label = panel->findChild<QLabel*>(QStringLiteral("lblAddress"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("&Address:"));
    // The ampersand in the label's text makes Alt+A its shortcut, and the buddy is the widget that
    // shortcut gives the focus to. Without the buddy the key would lead nowhere.
    QCOMPARE(label->buddy(), address());
    QCOMPARE(label->geometry(), twips::rect(45, 60, 3075, 255));

    QCOMPARE(address()->objectName(), QStringLiteral("cboAddress"));
    QCOMPARE(address()->parentWidget(), panel);
    QVERIFY(address()->isEditable());
    QCOMPARE(address()->pos(), twips::point(50, 330)); // moved at load, under the label
    QCOMPARE(view()->objectName(), QStringLiteral("brwWebBrowser"));
    QCOMPARE(view()->pos(), twips::point(50, 1215));
}

void BrowserWindowTest::enterLoadsTheTypedAddressAndKeepsTheListEmpty() {
    frame_->open(View::Tarnwick);
    // The first page must have finished before another address is typed, or its late title could
    // be mistaken for a result of the typing.
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);

    const int before = server_.requestCount(QStringLiteral("/velmora.html"));
    typeAddress(server_.pageUrl(QStringLiteral("velmora")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);
    // Exactly one more request: the page was fetched, and Return did not load it twice.
    QCOMPARE(server_.requestCount(QStringLiteral("/velmora.html")), before + 1);
    QCOMPARE(address()->count(), 0);
}

void BrowserWindowTest::backAndForwardMoveThroughHistory() {
    frame_->open(View::Tarnwick);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
    // This gives the history two entries, tarnwick and then velmora, with velmora current. Back
    // and Forward below move between them.
    typeAddress(server_.pageUrl(QStringLiteral("velmora")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);

    pressToolbarButton(QStringLiteral("Back"));
    QTRY_COMPARE_WITH_TIMEOUT(view()->url(), server_.pageUrl(QStringLiteral("tarnwick")),
                              LoadTimeoutMs);
    // The address can change before the title does, so both are waited for. Only then is the
    // address box compared, without a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
    // The address box follows the page; its list stays empty.
    QCOMPARE(address()->currentText(), server_.pageUrl(QStringLiteral("tarnwick")).toString());
    QCOMPARE(address()->count(), 0);

    pressToolbarButton(QStringLiteral("Forward"));
    QTRY_COMPARE_WITH_TIMEOUT(view()->url(), server_.pageUrl(QStringLiteral("velmora")),
                              LoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);
    QCOMPARE(address()->currentText(), server_.pageUrl(QStringLiteral("velmora")).toString());
    QCOMPARE(address()->count(), 0);
}

void BrowserWindowTest::aClickOnAPageLinkShowsItsAddress() {
    frame_->open(View::Tarnwick);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
    // A click on a window that is not yet on screen may not reach the page.
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));

    // The whole page is the link: a click anywhere on the view follows it. The
    // engine lays the page out after its title arrives, so a click that came too
    // early is repeated until the link is followed.
    QVERIFY(page());
    const auto followed = [this] { return view()->title() == QStringLiteral("onward"); };
    // Limits all the attempts together. Each click gets up to 1000 ms to take effect, so the 20000
    // ms allow about twenty of them.
    QDeadlineTimer deadline(LoadTimeoutMs);
    bool onward = false;
    while (!onward && !deadline.hasExpired()) {
        // The view's page widget as it is now: the engine may have replaced it.
        QTest::mouseClick(page(), Qt::LeftButton, {}, page()->rect().center());
        onward = QTest::qWaitFor(followed, 1000);
    }
    // When the deadline passes without success the loop simply ends, and this comparison is what
    // fails the test.
    QCOMPARE(view()->title(), QStringLiteral("onward"));
    QCOMPARE(address()->currentText(), server_.pageUrl(QStringLiteral("onward")).toString());
    QCOMPARE(address()->count(), 0);
}

void BrowserWindowTest::backWithNoHistoryDoesNothing() {
    frame_->open(View::Velmora);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);
    // Makes sure of the starting point: with one page loaded there is nothing to go back to.
    QVERIFY(!view()->history()->canGoBack());
    // Taken after the first load is complete, so that load's own request is not counted among the
    // later ones.
    const qsizetype requestsBefore = server_.requests().size();

    pressToolbarButton(QStringLiteral("Back"));
    pressToolbarButton(QStringLiteral("Forward"));
    // A reload asked after them is served once they have been dealt with: by
    // then a move of theirs would have asked for a page or left this one.
    pressToolbarButton(QStringLiteral("Refresh"));
    QTRY_COMPARE_WITH_TIMEOUT(server_.requests().size(), requestsBefore + 1, LoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);
    // Everything requested since the count was taken. It must be the reload alone, so a request
    // caused by Back or Forward would show up here as an extra entry.
    QCOMPARE(server_.requests().mid(requestsBefore), QStringList{QStringLiteral("/velmora.html")});
    QCOMPARE(view()->url(), server_.pageUrl(QStringLiteral("velmora")));
    // Neither button may put up a message. No modal dialog is open, and the one visible top-level
    // window is the frame, since the browser window lies inside its MDI area.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget* widget) { return widget->isVisible(); }),
             1);
}

// The second column is the path the server must be asked for. Refresh has the path of the page the
// test opens first, because it loads that same page again.
void BrowserWindowTest::toolbarOpensHomeSearchAndReloads_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("requested");
    QTest::newRow("Home") << "Home"
                          << "/home.html";
    QTest::newRow("Search") << "Search"
                            << "/search.html";
    QTest::newRow("Refresh") << "Refresh"
                             << "/tarnwick.html";
}

void BrowserWindowTest::toolbarOpensHomeSearchAndReloads() {
    QFETCH(QString, key);
    QFETCH(QString, requested);
    frame_->open(View::Tarnwick);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
    // Read after tarnwick has loaded, so in the Refresh row the opening request is already
    // included and one more can come only from the button.
    const int before = server_.requestCount(requested);

    pressToolbarButton(key);
    QTRY_COMPARE_WITH_TIMEOUT(server_.requestCount(requested), before + 1, LoadTimeoutMs);
    // Turns the path into the page's title by dropping the leading slash and the five characters
    // of ".html": "/home.html" becomes "home".
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), requested.mid(1).chopped(5), LoadTimeoutMs);
    QCOMPARE(address()->currentText(), server_.baseUrl().resolved(requested).toString());
}

void BrowserWindowTest::aSmallWindowKeepsSizesAtZero() {
    frame_->open(View::Tarnwick);
    // Waiting here keeps a late maximize from undoing the resize below.
    QTRY_VERIFY(frame_->isMaximized());
    frame_->showNormal();
    frame_->resize(200, 80);
    QWidget* content = window()->widget();
    // Too small for the view: under the panels' 1215 twips plus its margin.
    QTRY_VERIFY(content->height() > 0 && content->height() < twips::toPixels(1215 + 100));
    QTRY_COMPARE(view()->height(), 0);
    // The sum is done in twips and converted back, so that it rounds as twips::toPixels does;
    // subtracting converted pixels could differ by one. A content 3000 twips wide leaves 2900 for
    // the view and the box, and one 60 wide leaves 0 instead of -40.
    const int innerWidth = twips::fromPixels(content->width());
    const int expectedWidth = twips::toPixels(std::max(0, innerWidth - 100));
    QCOMPARE(view()->width(), expectedWidth);
    QCOMPARE(address()->width(), expectedWidth);
    QCOMPARE(view()->pos(), twips::point(50, 1215));

    // Growing again brings the view back, still at its place.
    frame_->resize(600, 500);
    QTRY_VERIFY(view()->height() > 0);
    // The same sum for the height, with the 1215 twips above the view and the margin of 100 below
    // it taken off. A content 7315 twips high gives a view of 6000.
    QCOMPARE(view()->height(), twips::toPixels(twips::fromPixels(content->height()) - 1215 - 100));
    QCOMPARE(view()->pos(), twips::point(50, 1215));
}

// Key and focus tests start here, because focus is reported only for an active window. When this
// returns without a failure, the page's title has arrived and its widget exists. A failed check
// returns from this helper alone, and the calling test goes on.
void BrowserWindowTest::openActive(View view, const QString& title) {
    frame_->open(view);
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QTRY_COMPARE_WITH_TIMEOUT(this->view()->title(), title, LoadTimeoutMs);
    QVERIFY(page());
}

// Left in the address box, the focus would blink its caret for as long as the
// browser stands open.
void BrowserWindowTest::thePageTakesTheFocusOnceLoaded() {
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    // The focus may move a little after the title arrives, so it is polled.
    QTRY_COMPARE(QApplication::focusWidget(), page());
    QVERIFY(!addressEdit()->hasFocus());

    // So does the page the player typed in the box.
    QTest::mouseClick(addressEdit(), Qt::LeftButton);
    QTRY_VERIFY(addressEdit()->hasFocus());
    typeAddress(server_.pageUrl(QStringLiteral("velmora")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);
    QTRY_COMPARE(QApplication::focusWidget(), page());
}

// The first two are the browser's own keys. The third comes from the label's ampersand and its
// buddy.
void BrowserWindowTest::keysPutTheFocusInTheAddressBox_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::newRow("Alt+D") << (Qt::ALT | Qt::Key_D);
    QTest::newRow("Ctrl+L") << (Qt::CTRL | Qt::Key_L);
    QTest::newRow("Alt+A, the label's") << (Qt::ALT | Qt::Key_A);
}

void BrowserWindowTest::keysPutTheFocusInTheAddressBox() {
    QFETCH(QKeyCombination, keys);
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    // The keys must be tried from the page, so the test waits until the page has the focus and
    // sends them to its widget.
    QTRY_COMPARE(QApplication::focusWidget(), page());

    QTest::keyClick(page(), keys.key(), keys.keyboardModifiers());
    QTRY_VERIFY(addressEdit()->hasFocus());
    // Typed keys now go to the box; the page stays where it is.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    // The text is exactly "abc", so the old address was selected when the box got the focus and
    // the typing replaced it. With the caret merely placed in it, the letters would have been
    // added to the address.
    QCOMPARE(addressEdit()->text(), QStringLiteral("abc"));
    QCOMPARE(view()->url(), server_.pageUrl(QStringLiteral("tarnwick")));
}

void BrowserWindowTest::anAddressBeingTypedSurvivesANavigation() {
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    // This page moves to onward by itself after a while, which gives the test time to start typing
    // before the navigation comes.
    typeAddress(server_.pageUrl(QStringLiteral("moving-on")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("moving-on"), LoadTimeoutMs);
    QTest::mouseClick(addressEdit(), Qt::LeftButton);
    QTRY_VERIFY(addressEdit()->hasFocus());
    addressEdit()->selectAll();
    // No Return follows, so the text stays unfinished and nothing is loaded from it.
    QTest::keyClicks(addressEdit(), QStringLiteral("http://half-typ"));

    // The page goes on by itself while the box holds the typing.
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("onward"), LoadTimeoutMs);
    // The page has changed by now, yet the box keeps both the half-typed text and the focus.
    QCOMPARE(addressEdit()->text(), QStringLiteral("http://half-typ"));
    QVERIFY(addressEdit()->hasFocus());

    // Escape gives the typing up: the box shows the page again, and follows it.
    QTest::keyClick(addressEdit(), Qt::Key_Escape);
    // Compared at once, so Escape itself must restore the address without waiting for another
    // navigation.
    QCOMPARE(addressEdit()->text(), server_.pageUrl(QStringLiteral("onward")).toString());
    pressToolbarButton(QStringLiteral("Search"));
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("search"), LoadTimeoutMs);
    QCOMPARE(addressEdit()->text(), server_.pageUrl(QStringLiteral("search")).toString());
}

// The engine hands the text to a callback later, so this runs the event loop until the answer
// comes. The separate flag is needed because a blank page answers with an empty string too.
// Running out of time also returns an empty string, which the callers' checks for expected text
// then reject.
QString BrowserWindowTest::pageText() const {
    QString text;
    bool answered = false;
    view()->page()->toPlainText([&](const QString& plain) {
        text = plain;
        answered = true;
    });
    return QTest::qWaitFor([&] { return answered; }, LoadTimeoutMs) ? text : QString();
}

// Clicks the widget the toolbar made for the action, as a player would, so the button must be
// visible and enabled for it to work.
void BrowserWindowTest::clickToolbarButton(const QString& key) {
    auto* toolBar = window()->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    QTest::mouseClick(toolBar->widgetForAction(toolBar->findChild<QAction*>(key)), Qt::LeftButton);
}

// Returns null for a prompt that is hidden as well as for one that does not exist. Tests can
// therefore poll the same call for the prompt's coming and for its going.
QMessageBox* BrowserWindowTest::foreignAddressPrompt() const {
    auto* prompt = window()->findChild<QMessageBox*>(QStringLiteral("foreignAddressPrompt"));
    return prompt != nullptr && prompt->isVisible() ? prompt : nullptr;
}

void BrowserWindowTest::aPageThatCannotLoadShowsTheBrowsersOwnPage_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");
    // .invalid never resolves, on any network or none.
    QTest::newRow("a name that does not resolve")
        << "http://quillbay-nowhere.invalid/tarnwick"
        << "No computer called quillbay-nowhere.invalid could be found.";
    // A bare page name instead of a full address: the server's port is known only at run time, so
    // the test turns the name into an address.
    QTest::newRow("status 500") << "status-500"
                                << "answered, but with an error (500) instead of the page.";
    // A port on 127.0.0.1 that was free a moment ago: nothing listens there.
    QTcpServer closed;
    // Port 0 lets the system choose a free port.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    // Read before closing, since a server that is not listening reports port 0.
    const quint16 port = closed.serverPort();
    closed.close();
    QTest::newRow("a server that does not answer")
        << QStringLiteral("http://127.0.0.1:%1/tarnwick.html").arg(port)
        << "The computer at 127.0.0.1 did not answer.";
}

void BrowserWindowTest::aPageThatCannotLoadShowsTheBrowsersOwnPage() {
    QFETCH(QString, address);
    QFETCH(QString, reason);
    // A colon marks a full address. Without one, as in "status-500", the text is a page name of
    // the local server.
    if (!address.contains(QLatin1Char(':'))) {
        address = server_.pageUrl(address).toString();
    }
    // Loads a good page first, so that Back has somewhere to return to later on.
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    typeAddress(address);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("Page not opened"), LoadTimeoutMs);

    const QString text = pageText();
    QVERIFY2(text.contains(QStringLiteral("This page could not be opened")), qPrintable(text));
    QVERIFY2(text.contains(address), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Neither the engine's grey page nor the server's own.
    for (const char* theirs : {"can\u2019t be reached", "ERR_", "The server's own"}) {
        QVERIFY2(!text.contains(QString::fromUtf8(theirs)), qPrintable(text));
    }
    // The failed address stays both the page's address and the text of the box, so the player can
    // correct it or try it again.
    QCOMPARE(view()->url().toString(), address);
    QCOMPARE(addressEdit()->text(), address);

    // It stands in the failed address's place: Back returns to the page before,
    // Forward to it, Home opens the home page.
    clickToolbarButton(QStringLiteral("Back"));
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(addressEdit()->text(),
                              server_.pageUrl(QStringLiteral("tarnwick")).toString(),
                              LoadTimeoutMs);
    clickToolbarButton(QStringLiteral("Forward"));
    // Forward comes to the dead address again, and the browser's own page must appear there once
    // more.
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("Page not opened"), LoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(addressEdit()->text(), address, LoadTimeoutMs);
    clickToolbarButton(QStringLiteral("Home"));
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("home"), LoadTimeoutMs);
}

// However late the engine's error page comes, the browser's own replaces it:
// it once came too late now and then, mostly after Forward, so a dead link is
// followed, left and come back to many times over, and the first miss fails.
void BrowserWindowTest::theBrowsersOwnPageComesEveryTime() {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    // The port goes into the address while the server still listens; it is closed afterwards so
    // that nothing answers there.
    const QString address =
        QStringLiteral("http://127.0.0.1:%1/gone.html").arg(closed.serverPort());
    closed.close();
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    // The title alone does not tell: Forward shows the entry's title while the
    // engine's page loads.
    QString text;
    // Passes once the text of the browser's own page is really on view. The last text read goes
    // into the failure message, along with the step and the round.
    const auto shown = [this, &text](const QString& how, int round) {
        QTRY_VERIFY2_WITH_TIMEOUT(
            (text = pageText()).contains(QStringLiteral("This page could not be opened")),
            qPrintable(QStringLiteral("%1, round %2: %3").arg(how).arg(round).arg(text)),
            LoadTimeoutMs);
        QCOMPARE(view()->title(), QStringLiteral("Page not opened"));
    };
    for (int round = 1; round <= 25; ++round) {
        typeAddress(address);
        shown(QStringLiteral("typed"), round);
        // A failed check inside the lambda leaves only the lambda, so the test has to look for it
        // and stop here itself.
        if (QTest::currentTestFailed()) {
            return;
        }
        clickToolbarButton(QStringLiteral("Back"));
        QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
        clickToolbarButton(QStringLiteral("Forward"));
        shown(QStringLiteral("after Forward"), round);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Ends the round on tarnwick again. The address typed in the next round then replaces the
        // dead entry ahead, so the history does not grow with the rounds.
        clickToolbarButton(QStringLiteral("Back"));
        QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("tarnwick"), LoadTimeoutMs);
    }
}

// Any scheme but the web's is asked about, naming scheme and address, and goes
// to the desktop's xdg-open only when the player says so.
void BrowserWindowTest::anAddressOutOfTheWebIsNeverHandedOnUnasked() {
    // Starts from a known page, so that a refused address can be seen to leave it in place.
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));

    // Typed into the address box, and refused.
    typeAddress(QStringLiteral("mailto:someone@example.invalid"));
    QTRY_VERIFY(foreignAddressPrompt());
    QVERIFY(foreignAddressPrompt()->text().contains(QStringLiteral("\"mailto\"")));
    QVERIFY(foreignAddressPrompt()->informativeText().contains(
        QStringLiteral("mailto:someone@example.invalid")));
    // Escape answers the prompt with a refusal. The page on view must stay as it was.
    QTest::keyClick(foreignAddressPrompt(), Qt::Key_Escape);
    QTRY_VERIFY(!foreignAddressPrompt());
    QCOMPARE(view()->url(), server_.pageUrl(QStringLiteral("tarnwick")));

    // A link on a page, clicked, and let through.
    typeAddress(server_.pageUrl(QStringLiteral("foreign-link")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("foreign-link"), LoadTimeoutMs);
    QDeadlineTimer deadline(LoadTimeoutMs);
    // The prompt is looked for before each click, so that no further click is made once it is
    // open. As with other links, a click that comes before the page is laid out is tried again.
    while (!foreignAddressPrompt() && !deadline.hasExpired()) {
        QTest::mouseClick(page(), Qt::LeftButton, {}, page()->rect().center());
        if (QTest::qWaitFor([this] { return foreignAddressPrompt() != nullptr; }, 1000)) {
            break;
        }
    }
    QMessageBox* prompt = foreignAddressPrompt();
    QVERIFY(prompt);
    QVERIFY(prompt->text().contains(QStringLiteral("\"ssh\"")));
    QVERIFY(prompt->informativeText().contains(QLatin1String(LocalPageServer::ForeignLink)));
    // Nothing has been handed over so far, neither the refused mail address nor the link still
    // being asked about.
    QVERIFY(fakeXdgOpen().called().isEmpty());
    QCOMPARE(view()->url(), server_.pageUrl(QStringLiteral("foreign-link")));

    const QList<QAbstractButton*> buttons = prompt->buttons();
    // The button is found by its role, so the test does not depend on its wording.
    const auto open = std::find_if(buttons.begin(), buttons.end(), [prompt](QAbstractButton* b) {
        return prompt->buttonRole(b) == QMessageBox::AcceptRole;
    });
    QVERIFY(open != buttons.end());
    QTest::mouseClick(*open, Qt::LeftButton);
    // xdg-open runs as a process of its own, so its record may appear some time after the click.
    QTRY_VERIFY_WITH_TIMEOUT(!fakeXdgOpen().called().isEmpty(), LoadTimeoutMs);
    // Only the one let through, once.
    QCOMPARE(fakeXdgOpen().called(), QStringList{QLatin1String(LocalPageServer::ForeignLink)});
}

// Typed where the focus is, on the page: after tarnwick then velmora, each key
// leads to the page of its button.
void BrowserWindowTest::aBrowsersKeysWorkFromThePage_data() {
    // Each key, and the page it leads to.
    QTest::addColumn<QList<QKeyCombination>>("keys");
    // Entry k is the title expected after key k, so both lists in a row must be equally long.
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("Alt+Left") << QList<QKeyCombination>{Qt::ALT | Qt::Key_Left}
                              << QStringList{"tarnwick"};
    // Alt+Right needs an entry ahead to go to, so Alt+Left comes first in this row.
    QTest::newRow("Alt+Left, Alt+Right")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_Left, Qt::ALT | Qt::Key_Right}
        << QStringList{"tarnwick", "velmora"};
    QTest::newRow("Alt+Home") << QList<QKeyCombination>{Qt::ALT | Qt::Key_Home}
                              << QStringList{"home"};
}

void BrowserWindowTest::aBrowsersKeysWorkFromThePage() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QStringList, titles);
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    // Puts tarnwick behind velmora in the history, which is what Alt+Left needs.
    typeAddress(server_.pageUrl(QStringLiteral("velmora")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("velmora"), LoadTimeoutMs);
    for (qsizetype k = 0; k < keys.size(); ++k) {
        // A load can move the focus, so each key waits until the page has it again.
        QTRY_COMPARE(QApplication::focusWidget(), page());
        QTest::keyClick(page(), keys[k].key(), keys[k].keyboardModifiers());
        // The title passes through the address while the page loads.
        QTRY_COMPARE_WITH_TIMEOUT(view()->title(), titles[k], LoadTimeoutMs);
    }

    // F5 loads the page on view again.
    const QString requested = QStringLiteral("/%1.html").arg(titles.constLast());
    const int before = server_.requestCount(requested);
    QTRY_COMPARE(QApplication::focusWidget(), page());
    QTest::keyClick(page(), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(server_.requestCount(requested), before + 1, LoadTimeoutMs);
}

void BrowserWindowTest::closeKeysCloseTheBrowser_data() {
    QTest::addColumn<QKeyCombination>("keys");
    // A key without modifiers has to be wrapped explicitly to fit the column's type; with a
    // modifier, the | operator already gives that type.
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << (Qt::CTRL | Qt::Key_W);
}

void BrowserWindowTest::closeKeysCloseTheBrowser() {
    QFETCH(QKeyCombination, keys);
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    // Escape in an address being typed only gives the typing up.
    QTest::mouseClick(addressEdit(), Qt::LeftButton);
    QTRY_VERIFY(addressEdit()->hasFocus());
    QTest::keyClicks(addressEdit(), QStringLiteral("half"));
    QTest::keyClick(addressEdit(), Qt::Key_Escape);
    // This first Escape was used up by the typing, so the browser must still be open.
    QVERIFY(frame_->isVisible());
    QCOMPARE(addressEdit()->text(), server_.pageUrl(QStringLiteral("tarnwick")).toString());

    // With no typing left to give up, the row's key must now close the browser. It goes to
    // whichever widget has the focus after the Escape.
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    QTRY_VERIFY(!frame_->isVisible());
}

void BrowserWindowTest::tabReachesEveryToolbarButton() {
    openActive(View::Tarnwick, QStringLiteral("tarnwick"));
    QTest::keyClick(page(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(addressEdit()->hasFocus());
    QStringList reached;
    auto* toolBar = window()->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    // Twelve steps for six buttons leave room for the other widgets in the focus chain, so the
    // walk need not start or end at a particular button.
    for (int tab = 0; tab < 12; ++tab) {
        // Qt reports Shift+Tab as the key Backtab with Shift held. The focus is looked up again at
        // each step because the step before moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        for (QAction* button : toolBar->actions()) {
            // A button met a second time is skipped, so each name is recorded once however often
            // the walk passes it.
            if (toolBar->widgetForAction(button) == focus &&
                !reached.contains(button->objectName())) {
                reached << button->objectName();
                QCOMPARE(focus->accessibleName(), button->text());
            }
        }
    }
    // Sorted because this check asks which buttons can be reached, not in what order.
    reached.sort();
    QCOMPARE(reached, (QStringList{"Back", "Forward", "Home", "Refresh", "Search", "Stop"}));
    // Space presses the button Tab reached.
    QWidget* home = toolBar->widgetForAction(toolBar->findChild<QAction*>(QStringLiteral("Home")));
    // The page keeps Tab among its links; from the address box, Shift+Tab
    // reaches Search, then Home.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(addressEdit()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Makes sure the two steps back ended on Home before Space is pressed, so a changed tab order
    // fails here and not as a page that never loads.
    QCOMPARE(QApplication::focusWidget(), home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("home"), LoadTimeoutMs);
}

int main(int argc, char* argv[]) {
    if (!fakeXdgOpen().install()) {
        return 1;
    }
    quillbay::browser::prepareWebEngine();
    QApplication app(argc, argv);
    BrowserWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "browser_window_test.moc"
