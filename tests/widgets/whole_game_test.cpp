#include "core_fakes.h"

#include "board_widget.h"
#include "game_windows.h"
#include "high_score_window.h"
#include "hot_spot.h"
#include "main_window.h"
#include "picture_view.h"
#include "player_choice.h"
#include "score_files_adapter.h"
#include "score_store.h"
#include "standard_random.h"
#include "virtual_clock.h"
#include "web_browser.h"
#include "window_peek.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace quillbay;
using namespace quillbay::testing;

namespace {

// The main window's board on the core's virtual clock: nothing moves unless
// the test steps it, so a whole game through the real windows repeats exactly.
class VirtualTimerDriver : public BoardEvents {
  public:
    VirtualTimerDriver(Board& board, std::function<void()> eventHandled)
        : board_(board), eventHandled_(std::move(eventHandled)), clock_(board) {}

    void deliver(const std::function<void(Board&)>& event) override {
        event(board_);
        eventHandled_();
    }

    // The next due tick, if any timer runs.
    std::optional<TimerId> step() {
        const std::optional<TimerId> ticked = clock_.step();
        eventHandled_();
        return ticked;
    }

  private:
    Board& board_;
    std::function<void()> eventHandled_;
    VirtualClock clock_;
};

class NoBrowser : public WebBrowser {
  public:
    void show(quillbay::browser::protocol::View) override {}
    void close() override {}
};

// The headless player's next click, except that the game-over ship is clicked
// only once it shows: a daub on it would end the game before that.
PlayerClick playerClick(const Board& board) {
    const PlayerClick click = nextClick(board);
    if (click.on == PlayerClick::On::Box && click.box == ShipCell &&
        board.state().Ship == ShipState::GameOver && !boardIsIdle(board)) {
        return {};
    }
    return click;
}

QByteArray lines(const QStringList& texts) {
    QByteArray bytes;
    for (const QString& text : texts) {
        bytes += text.toUtf8() + "\r\n";
    }
    return bytes;
}

QString today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace

// A helper's failed check returns from the helper only.
#define STOP_ON_FAILURE()                                                                          \
    do {                                                                                           \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// Whole games through the real main window, player-selection and high-score
// windows and a real score store, every click delivered to a widget.
class WholeGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScoreStore> store_;
    std::unique_ptr<ScoreFilesAdapter> files_;
    std::unique_ptr<GameWindows> windows_;
    std::unique_ptr<StandardRandom> random_;
    RecordingSound sound_;
    NoBrowser browser_;
    VirtualTimerDriver* driver_ = nullptr;

    std::unique_ptr<MainWindow> makeMainWindow() {
        auto form1 = std::make_unique<MainWindow>(MainWindow::Ports{
            *random_, sound_, *files_, *windows_, browser_, [] {},
            [this](Board& board, std::function<void()> eventHandled) {
                auto driver = std::make_unique<VirtualTimerDriver>(board, std::move(eventHandled));
                driver_ = driver.get();
                return driver;
            }});
        form1->show();
        form1->activateWindow();
        if (!QTest::qWaitForWindowActive(form1.get())) {
            qWarning("Form1 did not become active");
        }
        return form1;
    }

    void writeData(const QByteArray& bytes) {
        QFile data(store_->dataPath());
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(bytes);
    }

    QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // New Game, a name typed into Form3, its start button, and Timer0's tick.
    void startGame(MainWindow& form1, const QString& name) {
        auto* newGame = form1.findChild<QAction*>(QStringLiteral("mnuFileNewGame"));
        QVERIFY(newGame != nullptr);
        newGame->trigger();
        QPointer<QWidget> form3 = form1.openWindow(SecondaryWindow::PlayerSelection);
        QVERIFY(form3 != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(form3));
        auto* player = form3->findChild<QComboBox*>(QStringLiteral("player"));
        auto* start = form3->findChild<QPushButton*>(QStringLiteral("start"));
        QVERIFY(player != nullptr && start != nullptr);
        player->lineEdit()->selectAll();
        QTest::keyClicks(player->lineEdit(), name);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(form3 == nullptr || !form3->isVisible());
        QVERIFY(form1.board().timers().enabled(TimerId::NewGameDeal));
        QCOMPARE(driver_->step(), std::optional<TimerId>(TimerId::NewGameDeal));
    }

    // Plays on until the game-over ship waits for its click.
    void playUntilTheGameOverShip(MainWindow& form1) {
        const GameState& s = form1.board().state();
        BoardWidget* board = WindowPeek::boardWidget(form1);
        for (int events = 0; !(s.Ship == ShipState::GameOver && boardIsIdle(form1.board()));
             ++events) {
            QVERIFY2(events < 1'000'000, "the game did not end");
            QVERIFY(s.Ship <= ShipState::GameOver);
            const PlayerClick click = playerClick(form1.board());
            if (click.on == PlayerClick::On::SpinArea) {
                QTest::mouseClick(WindowPeek::labelspin(*board), Qt::LeftButton);
            } else if (click.on == PlayerClick::On::Box) {
                QTest::mouseClick(board->picture(click.box), Qt::LeftButton);
            }
            QVERIFY2(driver_->step().has_value(), "nothing runs, and the click started nothing");
        }
        QCOMPARE(board->picture(ShipCell)->picture(), QStringLiteral("SHIP2"));
        QVERIFY(s.PlayerTotal > 0);
        QCOMPARE(board->label(Label::ptotal)->text(), QString::number(s.PlayerTotal));
    }

    // The player's click on the ship, which makes Form1 the active window first.
    void clickTheShip(MainWindow& form1) {
        form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form1));
        sound_.calls.clear();
        QTest::mouseClick(WindowPeek::boardWidget(form1)->picture(ShipCell), Qt::LeftButton);
    }

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        store_ = std::make_unique<ScoreStore>(folder_->path());
        files_ = std::make_unique<ScoreFilesAdapter>(*store_);
        windows_ = std::make_unique<GameWindows>(*store_, quillbay::OutsideWindowOfTheGame{});
        random_ = std::make_unique<StandardRandom>(2024);
        sound_.calls.clear();
        driver_ = nullptr;
    }

    // A window a failed test left open would outlive the main window it links to.
    void cleanup() {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->parentWidget() == nullptr) {
                windows.append(window);
            }
        }
        for (const QPointer<QWidget>& window : windows) {
            delete window.data();
        }
    }

    void aTotalForTheTableIsEnteredSavedAndShownAsTheBestScore() {
        std::int32_t total = 0;
        {
            auto form1 = makeMainWindow();
            startGame(*form1, QStringLiteral("Anna"));
            STOP_ON_FAILURE();
            playUntilTheGameOverShip(*form1);
            STOP_ON_FAILURE();
            clickTheShip(*form1);
            STOP_ON_FAILURE();
            // The ship's own daub, if any, counts too.
            total = form1->board().state().PlayerTotal;
            QCOMPARE(form1->ship(), quillbay::ShipState::EntersTable);
            QVERIFY(!sound_.calls.empty());
            QCOMPARE(sound_.calls.back(), 115);

            // The game end shows Form1 and then Form2. Form1's activation, which
            // that asks for and which may come late on X11, must not close Form2.
            QPointer<QWidget> form2 = form1->openWindow(SecondaryWindow::HighScores);
            QVERIFY(form2 != nullptr);
            QEvent lateActivation(QEvent::WindowActivate);
            QApplication::sendEvent(form1.get(), &lateActivation);
            QVERIFY(form2 != nullptr && form2->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(form2));

            // Insert mode: the total beats every empty entry and heads the table.
            auto* table = static_cast<HighScoreWindow*>(form2.data());
            QCOMPARE(WindowPeek::beatenCount(*table), 10);
            QCOMPARE(WindowPeek::rowsShown(*table).size(), std::size_t(1));
            QCOMPARE(WindowPeek::rowsShown(*table)[0].name, QStringLiteral("Anna"));
            QCOMPARE(WindowPeek::rowsShown(*table)[0].score,
                     QLatin1Char(' ') + QString::number(total));
            QCOMPARE(readFile(store_->dataPath()), QByteArray("0\r\n").repeated(30));

            const QString date = today();
            auto* continueSpot = form2->findChild<HotSpot*>(QStringLiteral("Label1"));
            QVERIFY(continueSpot != nullptr);
            QTest::mouseClick(continueSpot, Qt::LeftButton);
            QCOMPARE(form1->ship(), quillbay::ShipState::TableSaved);
            QTRY_VERIFY(form2 == nullptr);
            const QByteArray data = readFile(store_->dataPath());
            const QByteArray rest = QByteArray("0\r\n").repeated(27);
            const QByteArray entry = lines({QStringLiteral("Anna"), QString::number(total)});
            QVERIFY2(data == lines({date}) + entry + rest ||
                         data == lines({today()}) + entry + rest,
                     data.constData());
        }

        // The next run on the same folder: the new best score at its next game,
        // and the name in List as the current player and in slot 1.
        auto form1 = makeMainWindow();
        startGame(*form1, QStringLiteral("Anna"));
        STOP_ON_FAILURE();
        QCOMPARE(WindowPeek::boardWidget(*form1)->label(Label::hscore)->text(),
                 QString::number(total));
        QCOMPARE(readFile(store_->listPath()),
                 lines({QStringLiteral("Anna"), QStringLiteral("Anna")}) +
                     QByteArray("0\r\n").repeated(6));
    }

    void aTotalBelowTheTenthScoreEndsTheGameWithoutTheTable() {
        QByteArray data;
        for (int k = 1; k <= 10; ++k) {
            data += lines({QStringLiteral("01/02/2024"), QStringLiteral("Bea%1").arg(k),
                           QString::number(100'000'000 - k)});
        }
        writeData(data);
        STOP_ON_FAILURE();

        auto form1 = makeMainWindow();
        startGame(*form1, QStringLiteral("Cleo"));
        STOP_ON_FAILURE();
        QCOMPARE(WindowPeek::boardWidget(*form1)->label(Label::hscore)->text(),
                 QStringLiteral("99999999"));
        playUntilTheGameOverShip(*form1);
        STOP_ON_FAILURE();
        clickTheShip(*form1);
        STOP_ON_FAILURE();
        QCOMPARE(form1->ship(), quillbay::ShipState::Ended);
        QCOMPARE(sound_.count(115), 0);
        QVERIFY(form1->openWindow(SecondaryWindow::HighScores) == nullptr);
        QCOMPARE(readFile(store_->dataPath()), data);
    }
};

QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
