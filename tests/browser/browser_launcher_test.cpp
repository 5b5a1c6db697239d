// The game's side of the browser: the quillbay-browser program started,
// raised and ended through BrowserLauncher, as the Help-menu links use it. The
// browser is judged from outside, as the player's desktop sees it: its windows
// on the display, its page and address box in the accessibility tree, its process.

#include "browser_launcher.h"
#include "browser_protocol.h"
#include "desktop_view.h"
#include "local_page_server.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <optional>

using quillbay::BrowserLauncher;
using quillbay::testing::BrowserAsRead;
using quillbay::testing::ShownWindow;

using quillbay::browser::protocol::View;

namespace {

constexpr int StartTimeoutMs = 30000;

QString browserProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillbay-browser");
}

bool processAlive(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The browser's frame, the one window it shows; none while it shows none, or
// more than one (a dialog beside it).
std::optional<ShownWindow> frameOf(qint64 pid) {
    const QList<ShownWindow> shown = quillbay::testing::shownWindowsOf(pid);
    if (shown.size() != 1) {
        return std::nullopt;
    }
    return shown.first();
}

bool frameActive(qint64 pid) {
    const std::optional<ShownWindow> frame = frameOf(pid);
    return frame && frame->active;
}

QString pageTitle(qint64 pid) {
    const std::optional<BrowserAsRead> read = quillbay::testing::readBrowser(pid);
    return read ? read->pageTitle : QString();
}

// A game window in front of the browser, as when the player goes back to it.
class GameInFront {
  public:
    GameInFront() {
        window_.setWindowTitle(QStringLiteral("game"));
        window_.resize(300, 200);
        window_.show();
        window_.raise();
        window_.activateWindow();
    }
    QWidget& window() { return window_; }

  private:
    QWidget window_;
};

} // namespace

class BrowserLauncherTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void helpLinkOpensTheBrowserOnItsPage();
    void secondLinkRaisesTheOpenBrowserAndKeepsItsPage();
    void closeBrowserEndsTheBrowser();
    void theBrowsersWindowsBelongToTheGamesDesktopEntry();
    void browserQuitsWhenTheGameGoes();
    void browserQuitsWhenTheGameIsNotThere();
    void aFloodFromTheGameNeitherGrowsNorStopsTheBrowser();
    void aPageThatAsksWithoutEndNeitherHoldsNorKeepsTheBrowser_data();
    void aPageThatAsksWithoutEndNeitherHoldsNorKeepsTheBrowser();
    void aPageThatAsksToBeStayedOnIsLeftAtAClick();

  private:
    // A browser started on the Tarnwick page of `pages`, once it shows it.
    bool openFrom(BrowserLauncher& launcher, const LocalPageServer& pages);
    // The page's title in the accessibility tree, and its address in the address box.
    bool showsPage(BrowserLauncher& launcher, const QString& page);

    LocalPageServer server_;
};

void BrowserLauncherTest::initTestCase() {
    QVERIFY(QFile::exists(browserProgram()));
    QVERIFY(server_.start());
    qputenv("QUILLBAY_BROWSER_PAGES", server_.baseUrl().toEncoded());
    // The browser speaks AT-SPI as it does to a screen reader.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

bool BrowserLauncherTest::showsPage(BrowserLauncher& launcher, const QString& page) {
    const std::optional<BrowserAsRead> read = quillbay::testing::readBrowser(launcher.processId());
    return read && read->pageTitle == page && read->address == server_.pageUrl(page).toString();
}

void BrowserLauncherTest::helpLinkOpensTheBrowserOnItsPage() {
    BrowserLauncher launcher;
    launcher.show(View::Tarnwick);
    QVERIFY(launcher.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("tarnwick")), StartTimeoutMs);

    const std::optional<ShownWindow> frame = frameOf(launcher.processId());
    QVERIFY(frame);
    QCOMPARE(frame->title, QStringLiteral(" Quillbay Web Browser"));
    QVERIFY(frame->maximized);
    // Neither the View's page nor any other address goes into the address list.
    const std::optional<BrowserAsRead> read = quillbay::testing::readBrowser(launcher.processId());
    QVERIFY(read);
    QCOMPARE(read->addressListEntries, 0);
    QCOMPARE(server_.requestCount(QStringLiteral("/tarnwick.html")), 1);

    // The web engine runs in the browser's process only, never in the game's.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6Core"));
    QVERIFY(!mapped.contains("WebEngine"));
}

void BrowserLauncherTest::secondLinkRaisesTheOpenBrowserAndKeepsItsPage() {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!xdotool.isEmpty(), "xdotool closes the frame as the player would");

    BrowserLauncher launcher;
    launcher.show(View::DunmoreStore);
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("dunmore-store")), StartTimeoutMs);
    const qint64 firstBrowser = launcher.processId();

    GameInFront game;
    QTRY_VERIFY_WITH_TIMEOUT(game.window().isActiveWindow(), 5000);
    QTRY_VERIFY(!frameActive(firstBrowser));

    launcher.show(View::Velmora);
    QTRY_VERIFY_WITH_TIMEOUT(frameActive(firstBrowser), 5000);
    QTRY_VERIFY(!game.window().isActiveWindow());
    QCOMPARE(launcher.processId(), firstBrowser);
    QVERIFY(showsPage(launcher, QStringLiteral("dunmore-store")));
    QCOMPARE(server_.requestCount(QStringLiteral("/velmora.html")), 0);

    // The player closes the frame; the next link opens a new browser on its page.
    QSignalSpy finished(&launcher, &BrowserLauncher::browserFinished);
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("alt+F4")}), 0);
    QVERIFY(finished.wait(10000));
    QVERIFY(!launcher.isRunning());

    launcher.show(View::Velmora);
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("velmora")), StartTimeoutMs);
    QVERIFY(launcher.processId() != firstBrowser);
}

// A taskbar groups the browser's windows under the game's entry and icon: its
// windows carry the class the entry's StartupWMClass names.
void BrowserLauncherTest::theBrowsersWindowsBelongToTheGamesDesktopEntry() {
    QFile entryFile(QStringLiteral(QUILLBAY_DESKTOP_ENTRY));
    QVERIFY(entryFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QString windowClass;
    for (const QByteArray& line : entryFile.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass=")) {
            windowClass = QString::fromUtf8(line.mid(15));
        }
    }
    QVERIFY(!windowClass.isEmpty());

    BrowserLauncher launcher;
    launcher.show(View::Tarnwick);
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("tarnwick")), StartTimeoutMs);
    const QList<ShownWindow> windows = quillbay::testing::shownWindowsOf(launcher.processId());
    QVERIFY(!windows.isEmpty());
    for (const ShownWindow& window : windows) {
        QCOMPARE(window.windowClass, windowClass);
    }
}

void BrowserLauncherTest::closeBrowserEndsTheBrowser() {
    BrowserLauncher launcher;
    launcher.show(View::TarnwickGroup);
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("tarnwick-group")), StartTimeoutMs);
    const qint64 browser = launcher.processId();
    QVERIFY(processAlive(browser));

    launcher.closeBrowser();
    QVERIFY(!launcher.isRunning());
    QVERIFY(!processAlive(browser));
}

void BrowserLauncherTest::browserQuitsWhenTheGameGoes() {
    // Stands in for the game: a game that dies closes its end of the pipe.
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.start(browserProgram(),
                  {QStringLiteral("--view"), QStringLiteral("3"), QStringLiteral("--game-link")});
    QVERIFY(browser.waitForStarted(StartTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(server_.requestCount(QStringLiteral("/tarnwick.html")) > 0, true,
                              StartTimeoutMs);
    QCOMPARE(browser.state(), QProcess::Running);

    browser.closeWriteChannel();
    QVERIFY(browser.waitForFinished(10000));
    QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
}

void BrowserLauncherTest::browserQuitsWhenTheGameIsNotThere() {
    QProcess browser;
    browser.setStandardInputFile(QProcess::nullDevice());
    browser.start(browserProgram(),
                  {QStringLiteral("--view"), QStringLiteral("0"), QStringLiteral("--game-link")});
    QVERIFY(browser.waitForFinished(StartTimeoutMs));
    QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
}

// A game that sends bytes without end and no line end: the browser holds no
// more for it, and the message after them still reaches it.
void BrowserLauncherTest::aFloodFromTheGameNeitherGrowsNorStopsTheBrowser() {
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.start(browserProgram(),
                  {QStringLiteral("--view"), QStringLiteral("0"), QStringLiteral("--game-link")});
    QVERIFY(browser.waitForStarted(StartTimeoutMs));
    const qint64 pid = browser.processId();
    // The most it has held in memory at once, so a flood it held for a while
    // counts even once it has let go.
    const auto peakKiB = [pid] {
        QFile statusFile(QStringLiteral("/proc/%1/status").arg(pid));
        if (!statusFile.open(QIODevice::ReadOnly)) {
            return qint64{-1};
        }
        for (const QByteArray& line : statusFile.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                return line.mid(6).trimmed().split(' ').first().toLongLong();
            }
        }
        return qint64{-1};
    };
    // The browser stands once its frame is on the display and has the focus;
    // then the game comes in front, so that the message after the flood shows.
    QTRY_VERIFY_WITH_TIMEOUT(frameActive(pid), StartTimeoutMs);
    GameInFront game;
    QTRY_VERIFY_WITH_TIMEOUT(game.window().isActiveWindow() && !frameActive(pid), 5000);
    const qint64 before = peakKiB();

    // 256 MiB without a line end, then a message.
    const QByteArray chunk(1024 * 1024, 'z');
    for (int i = 0; i < 256; ++i) {
        browser.write(chunk);
        while (browser.bytesToWrite() > 4 * chunk.size()) {
            QVERIFY(browser.waitForBytesWritten(StartTimeoutMs));
        }
    }
    browser.write("\nraise\n");
    QTRY_VERIFY_WITH_TIMEOUT(frameActive(pid), StartTimeoutMs);
    const qint64 after = peakKiB();
    QVERIFY2(after - before < 64 * 1024,
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(after)));

    browser.closeWriteChannel();
    QVERIFY(browser.waitForFinished(10000));
    QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
}

bool BrowserLauncherTest::openFrom(BrowserLauncher& launcher, const LocalPageServer& pages) {
    qputenv("QUILLBAY_BROWSER_PAGES", pages.baseUrl().toEncoded());
    launcher.show(View::Tarnwick);
    qputenv("QUILLBAY_BROWSER_PAGES", server_.baseUrl().toEncoded());
    return QTest::qWaitFor(
        [&] {
            const std::optional<BrowserAsRead> read =
                quillbay::testing::readBrowser(launcher.processId());
            return read && read->address == pages.pageUrl(QStringLiteral("tarnwick")).toString();
        },
        StartTimeoutMs);
}

// A page that asks without end (the three kinds of question a script has)
// goes on past every question without a dialog standing in front of it, and
// the player closes the browser as ever.
void BrowserLauncherTest::aPageThatAsksWithoutEndNeitherHoldsNorKeepsTheBrowser_data() {
    QTest::addColumn<QByteArray>("question");
    QTest::newRow("alert") << QByteArray("alert(i)");
    QTest::newRow("confirm") << QByteArray("confirm(i)");
    QTest::newRow("prompt") << QByteArray("prompt(i, 'answer')");
}
void BrowserLauncherTest::aPageThatAsksWithoutEndNeitherHoldsNorKeepsTheBrowser() {
    QFETCH(QByteArray, question);
    LocalPageServer asking;
    // The hundredth question tells the server, which hears it while the
    // script still runs: the page's own tree stands still until it ends.
    asking.setPageScript("onload = () => { for (let i = 1; ; ++i) { " + question +
                         "; if (i === 100) { const told = new XMLHttpRequest(); "
                         "told.open('GET', '/asked-100-times', false); told.send(); } } };");
    QVERIFY(asking.start());
    BrowserLauncher launcher;
    QVERIFY(openFrom(launcher, asking));
    QTRY_COMPARE_WITH_TIMEOUT(asking.requestCount(QStringLiteral("/asked-100-times")), 1,
                              StartTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(frameActive(launcher.processId()), 10000);

    QSignalSpy finished(&launcher, &BrowserLauncher::browserFinished);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("key"), QStringLiteral("alt+F4")}),
             0);
    QVERIFY(finished.wait(10000));
}

// A page whose onbeforeunload would keep the player on it is left all the
// same when the player clicks its link.
void BrowserLauncherTest::aPageThatAsksToBeStayedOnIsLeftAtAClick() {
    LocalPageServer staying;
    staying.setPageScript(
        "onbeforeunload = (event) => { event.preventDefault(); return event.returnValue = "
        "'stay'; };");
    QVERIFY(staying.start());
    BrowserLauncher launcher;
    QVERIFY(openFrom(launcher, staying));
    QTRY_VERIFY_WITH_TIMEOUT(frameActive(launcher.processId()), 10000);
    // The whole page is its link, and the frame fills the screen. The engine
    // lays the page out after its title arrives, so a click that came too
    // early is repeated until the link is followed.
    const auto left = [&] { return pageTitle(launcher.processId()) == QStringLiteral("onward"); };
    QDeadlineTimer deadline(StartTimeoutMs);
    bool onward = false;
    while (!onward && !deadline.hasExpired()) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QStringLiteral("640"),
                                    QStringLiteral("600"), QStringLiteral("click"),
                                    QStringLiteral("1")}),
                 0);
        onward = QTest::qWaitFor(left, 1000);
    }
    QVERIFY(onward);
}

QTEST_MAIN(BrowserLauncherTest)

#include "browser_launcher_test.moc"
