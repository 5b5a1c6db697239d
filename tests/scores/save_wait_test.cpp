// A save while another copy of the game holds the file's lock, on a real
// display: the key is taken at once and the window goes on answering the
// desktop (a window manager's ping) while the save waits; the save goes
// through once the other copy lets go, and when it does not, the player is
// told that another copy is saving and to try again. The other copy is
// another process (score_copy_helper) holding the lock.

#include "fake_main_window.h"
#include "file_fixture.h"
#include "high_score_window.h"
#include "player_selection_window.h"
#include "save_failure_watch.h"
#include "score_store.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using quillbay::ShipState;

namespace {

// Another copy holding `file`'s lock until it is told to let go.
struct OtherCopy {
    QProcess process;

    bool hold(const QString& file) {
        process.start(QStringLiteral(SCORE_COPY_HELPER), {QStringLiteral("hold"), file});
        while (!process.canReadLine() && process.waitForReadyRead(30000)) {
        }
        return process.readLine().trimmed() == "held";
    }
    bool holding() const { return process.state() == QProcess::Running; }
    void letGo() {
        process.closeWriteChannel();
        process.waitForFinished(30000);
    }
};

// Whether `window` answers a window manager's ping.
bool answersPing(const QWidget& window) {
    QProcess ping;
    ping.start(QStringLiteral(WM_PING), {QString::number(window.winId())});
    // The window answers from this thread's event loop, which runs meanwhile.
    return QTest::qWaitFor([&ping] { return ping.state() == QProcess::NotRunning; }, 20000) &&
           ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0;
}

bool activate(QWidget& widget) {
    widget.show();
    widget.activateWindow();
    return QTest::qWaitForWindowActive(&widget);
}

QString busyLine(const char* what, const QString& path) {
    return QStringLiteral("%1 could not be saved to %2: another copy of the game is saving. Try "
                          "again in a moment.")
        .arg(QLatin1String(what), QDir::toNativeSeparators(path));
}

} // namespace

class SaveWaitTest : public QObject {
    Q_OBJECT

  private slots:
    void continueWaitsForAnotherCopyWithoutStopping_data() {
        QTest::addColumn<bool>("letsGo");
        QTest::newRow("theOtherCopyLetsGo") << true;
        QTest::newRow("theOtherCopyHoldsOn") << false;
    }
    void continueWaitsForAnotherCopyWithoutStopping() {
        QFETCH(bool, letsGo);
        FileFixture files;
        const quillbay::ScoreStore store(files.folder.path());
        QVERIFY(store.ensureFiles());
        const QByteArray before = files.read(QStringLiteral("Data"));
        FakeMainWindow mainWindow;
        mainWindow.CurrentPlayer = QStringLiteral("Anna");
        mainWindow.Ship = ShipState::EntersTable;
        mainWindow.ptotal = 900;
        quillbay::HighScoreWindow window(store, mainWindow);
        QVERIFY(activate(window));

        OtherCopy other;
        QVERIFY(other.hold(store.dataPath()));
        QTest::keyClick(&window, Qt::Key_Return); // Continue
        // The key has been taken and the save waits for its turn.
        QVERIFY(takeSaveFailures().isEmpty());
        QVERIFY(window.isVisible());
        QCOMPARE(mainWindow.Ship, ShipState::EntersTable);
        QVERIFY(answersPing(window));
        QVERIFY(other.holding());

        if (letsGo) {
            other.letGo();
            QTRY_VERIFY(!window.isVisible());
            QCOMPARE(mainWindow.Ship, ShipState::TableSaved);
            QCOMPARE(store.readTable()(1).Name, QStringLiteral("Anna"));
            QVERIFY(takeSaveFailures().isEmpty());
            return;
        }
        QStringList failures;
        QTRY_VERIFY((failures += takeSaveFailures(), !failures.isEmpty()));
        QCOMPARE(failures, QStringList{busyLine("The high scores", store.dataPath())});
        QVERIFY(window.isVisible());
        QCOMPARE(files.read(QStringLiteral("Data")), before);
        // Once the other copy is done, Continue saves.
        other.letGo();
        QVERIFY(activate(window));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(mainWindow.Ship, ShipState::TableSaved);
        QCOMPARE(store.readTable()(1).Name, QStringLiteral("Anna"));
    }

    // The game starts at once; the name waits to be remembered, and the
    // player is told when the other copy does not let go in time.
    void aNewGameStartsWhileAnotherCopyHoldsTheList() {
        FileFixture files;
        const quillbay::ScoreStore store(files.folder.path());
        QVERIFY(store.ensureFiles());
        FakeMainWindow mainWindow;
        quillbay::PlayerSelectionWindow window(store, mainWindow);
        QVERIFY(activate(window));
        auto* name = window.findChild<QComboBox*>(QStringLiteral("player"))->lineEdit();

        OtherCopy other;
        QVERIFY(other.hold(store.listPath()));
        QTest::keyClicks(name, QStringLiteral("Anna"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(mainWindow.newGameDealStarts, 1);
        QVERIFY(takeSaveFailures().isEmpty());
        QStringList failures;
        QTRY_VERIFY((failures += takeSaveFailures(), !failures.isEmpty()));
        QCOMPARE(failures, QStringList{busyLine("The player list", store.listPath())});
        QVERIFY(store.readCurrentPlayer() != QStringLiteral("Anna"));
        other.letGo();
    }
};

QTEST_MAIN(SaveWaitTest)

#include "save_wait_test.moc"
