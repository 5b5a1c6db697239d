// The game's side of the browser: the quillbay-browser program started,
// raised and ended through BrowserLauncher, as the Help-menu links use it.

#include "browser_launcher.h"
#include "browser_protocol.h"
#include "local_page_server.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using quillbay::BrowserLauncher;

using quillbay::browser::protocol::View;

namespace {

constexpr int StartTimeoutMs = 30000;

QString browserProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillbay-browser");
}

bool processAlive(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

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
    void aGameThatReadsNoRepliesNeverStopsTheBrowser();
    void aPageThatAsksWithoutEndNeitherHoldsNorKeepsTheBrowser_data();
    void aPageThatAsksWithoutEndNeitherHoldsNorKeepsTheBrowser();
    void aPageThatAsksToBeStayedOnIsLeftAtAClick();

  private:
    // A browser started on the Tarnwick page of `pages`, once it shows it.
    bool openFrom(BrowserLauncher& launcher, const LocalPageServer& pages);
    // The browser's state, asked over its link.
    QJsonObject status(BrowserLauncher& launcher);
    bool showsPage(BrowserLauncher& launcher, const QString& page);

    LocalPageServer server_;
};

void BrowserLauncherTest::initTestCase() {
    QVERIFY(QFile::exists(browserProgram()));
    QVERIFY(server_.start());
    qputenv("QUILLBAY_BROWSER_PAGES", server_.baseUrl().toEncoded());
}

QJsonObject BrowserLauncherTest::status(BrowserLauncher& launcher) {
    QSignalSpy answer(&launcher, &BrowserLauncher::statusReceived);
    launcher.requestStatus();
    if (!answer.wait(5000)) {
        return {};
    }
    return answer.takeFirst().at(0).toJsonObject();
}

bool BrowserLauncherTest::showsPage(BrowserLauncher& launcher, const QString& page) {
    const QJsonObject state = status(launcher);
    return state.value(QStringLiteral("title")).toString() == page &&
           state.value(QStringLiteral("address")).toString() == server_.pageUrl(page).toString();
}

void BrowserLauncherTest::helpLinkOpensTheBrowserOnItsPage() {
    BrowserLauncher launcher;
    launcher.show(View::Tarnwick);
    QVERIFY(launcher.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("tarnwick")), StartTimeoutMs);

    const QJsonObject state = status(launcher);
    QVERIFY(state.value(QStringLiteral("maximized")).toBool());
    QCOMPARE(state.value(QStringLiteral("listCount")).toInt(), 0);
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

    // The game's window comes in front, as when the player goes back to it.
    QWidget game;
    game.setWindowTitle(QStringLiteral("game"));
    game.resize(300, 200);
    game.show();
    game.raise();
    game.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(game.isActiveWindow(), 5000);
    QTRY_VERIFY(!status(launcher).value(QStringLiteral("active")).toBool());

    launcher.show(View::Velmora);
    QTRY_VERIFY_WITH_TIMEOUT(status(launcher).value(QStringLiteral("active")).toBool(), 5000);
    QTRY_VERIFY(!game.isActiveWindow());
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

// A taskbar groups the browser's windows under the game's entry and icon: the
// program names the game's desktop entry, and its windows carry the class the
// entry's StartupWMClass names.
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
    const QString desktopId = QFileInfo(entryFile.fileName()).completeBaseName();

    BrowserLauncher launcher;
    launcher.show(View::Tarnwick);
    QTRY_VERIFY_WITH_TIMEOUT(showsPage(launcher, QStringLiteral("tarnwick")), StartTimeoutMs);
    QCOMPARE(status(launcher).value(QStringLiteral("desktopId")).toString(), desktopId);

    const auto output = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    const QStringList windows =
        output(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(launcher.processId())})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!windows.isEmpty());
    for (const QString& window : windows) {
        // WM_CLASS(STRING) = "quillbay-browser", "Quillbay"
        const QString wmClass = output(QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")});
        QVERIFY2(wmClass.endsWith(QStringLiteral(", \"%1\"").arg(windowClass)),
                 qPrintable(wmClass));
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

void BrowserLauncherTest::aFloodFromTheGameNeitherGrowsNorStopsTheBrowser() {
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.start(browserProgram(),
                  {QStringLiteral("--view"), QStringLiteral("0"), QStringLiteral("--game-link")});
    QVERIFY(browser.waitForStarted(StartTimeoutMs));
    const auto residentKiB = [&browser] {
        QFile statusFile(QStringLiteral("/proc/%1/status").arg(browser.processId()));
        if (!statusFile.open(QIODevice::ReadOnly)) {
            return qint64{-1};
        }
        for (const QByteArray& line : statusFile.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                return line.mid(6).trimmed().split(' ').first().toLongLong();
            }
        }
        return qint64{-1};
    };
    // Wait for the browser to stand: its first answer.
    browser.write("status\n");
    QTRY_VERIFY_WITH_TIMEOUT(browser.canReadLine(), StartTimeoutMs);
    QVERIFY(browser.readLine().startsWith("status {"));
    const qint64 before = residentKiB();

    // 256 MiB without a line end, then a question.
    const QByteArray chunk(1024 * 1024, 'z');
    for (int i = 0; i < 256; ++i) {
        browser.write(chunk);
        while (browser.bytesToWrite() > 4 * chunk.size()) {
            QVERIFY(browser.waitForBytesWritten(StartTimeoutMs));
        }
    }
    browser.write("\nstatus\n");
    QTRY_VERIFY_WITH_TIMEOUT(browser.canReadLine(), StartTimeoutMs);
    QVERIFY(browser.readLine().startsWith("status {"));
    const qint64 after = residentKiB();
    QVERIFY2(after - before < 64 * 1024,
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(after)));

    browser.closeWriteChannel();
    QVERIFY(browser.waitForFinished(10000));
}

// A game that asks and asks and never reads the answers: the pipe to it
// fills, and the browser goes on all the same, answering the desktop's pings
// and taking the game's messages.
void BrowserLauncherTest::aGameThatReadsNoRepliesNeverStopsTheBrowser() {
    QTemporaryDir folder;
    const QByteArray replies = QFile::encodeName(folder.filePath(QStringLiteral("replies")));
    QVERIFY(::mkfifo(replies.constData(), 0600) == 0);
    // Open before the browser opens it for writing, which would wait otherwise.
    const int unread = ::open(replies.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(unread >= 0);
    const auto waiting = [unread] {
        int bytes = 0;
        return ::ioctl(unread, FIONREAD, &bytes) == 0 ? bytes : -1;
    };

    QProcess browser;
    browser.setStandardOutputFile(QString::fromLocal8Bit(replies));
    browser.start(browserProgram(),
                  {QStringLiteral("--view"), QStringLiteral("0"), QStringLiteral("--game-link")});
    QVERIFY(browser.waitForStarted(StartTimeoutMs));
    browser.write("status\n");
    QTRY_VERIFY_WITH_TIMEOUT(waiting() > 0, StartTimeoutMs); // it stands

    // Far more answers than the pipe holds.
    const int capacity = ::fcntl(unread, F_GETPIPE_SZ);
    QVERIFY(capacity > 0);
    browser.write(QByteArray("status\n").repeated(4 * capacity / 100));
    QTRY_VERIFY_WITH_TIMEOUT(waiting() > capacity - 4096, StartTimeoutMs);

    const QStringList windows = [&browser] {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(browser.processId())});
        search.waitForFinished(10000);
        return QString::fromUtf8(search.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    QVERIFY(!windows.isEmpty());
    QProcess ping;
    ping.start(QStringLiteral(WM_PING), {windows.first()});
    QVERIFY(ping.waitForFinished(30000));
    QCOMPARE(ping.exitCode(), 0);

    // It still takes the game's messages: the end of its input ends it.
    browser.closeWriteChannel();
    QVERIFY(browser.waitForFinished(10000));
    QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
    ::close(unread);
}

bool BrowserLauncherTest::openFrom(BrowserLauncher& launcher, const LocalPageServer& pages) {
    qputenv("QUILLBAY_BROWSER_PAGES", pages.baseUrl().toEncoded());
    launcher.show(View::Tarnwick);
    qputenv("QUILLBAY_BROWSER_PAGES", server_.baseUrl().toEncoded());
    return QTest::qWaitFor(
        [&] {
            return status(launcher).value(QStringLiteral("url")).toString() ==
                   pages.pageUrl(QStringLiteral("tarnwick")).toString();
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
    asking.setPageScript("onload = () => { for (let i = 1; ; ++i) { " + question +
                         "; if (i === 100) document.title = 'asked 100 times'; } };");
    QVERIFY(asking.start());
    BrowserLauncher launcher;
    QVERIFY(openFrom(launcher, asking));
    QTRY_COMPARE_WITH_TIMEOUT(status(launcher).value(QStringLiteral("title")).toString(),
                              QStringLiteral("asked 100 times"), StartTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(status(launcher).value(QStringLiteral("active")).toBool(), 10000);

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
    QTRY_VERIFY_WITH_TIMEOUT(status(launcher).value(QStringLiteral("active")).toBool(), 10000);
    // The whole page is its link, and the frame fills the screen. The engine
    // lays the page out after its title arrives, so a click that came too
    // early is repeated until the link is followed.
    const auto left = [&] {
        return status(launcher).value(QStringLiteral("title")).toString() ==
               QStringLiteral("onward");
    };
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
