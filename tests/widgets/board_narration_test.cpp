#include "board_on_screen.h"

#include "board_set_up.h"
#include "hot_spot.h"
#include "picture_view.h"
#include "spoken_notice.h"
#include "window_peek.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillbay;
using namespace quillbay::testing;

namespace {

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// A new game on the plain card; the first draw is row 1 but for `column1`'s
// own values (a ball and its symbol roll), and the card and reels revealed.
void startGame(BoardOnScreen& game, std::initializer_list<double> column1 = {}) {
    game.random.scriptPlainCard();
    for (int c = 1; c <= 5; ++c) {
        if (c == 1 && column1.size() > 0) {
            game.random.script(column1);
        } else {
            game.random.script({chance(0, 15), chance(0, 50)});
        }
    }
    game.deliver([](Board& b) { b.load(); });
    game.deliver([](Board& b) { b.startNewGame(); });
    game.advance(1 + 25 * 75);
    game.advance(5 * 1000);
}

// Clicks a cell, then lets the line check and its flash run out.
void daub(BoardOnScreen& game, int c, int r) {
    click(game.widget.picture(cellBox(c, r)));
    const Timers& timers = game.board.timers();
    while (timers.enabled(TimerId::LineCheck) || timers.enabled(TimerId::LineFlash) ||
           timers.enabled(TimerId::FullCardFlash)) {
        game.advance(50);
    }
}

} // namespace

// What a screen reader is told as the board changes: a sentence for each
// event that changes the game, gathered into one utterance a moment later.
class BoardNarrationTest : public QObject {
    Q_OBJECT

    FakeScoreFiles files_;

    // Everything said since the last call, once the notice has spoken.
    static QString heard(QSignalSpy& spoken) {
        if (!spoken.wait(2000) && spoken.isEmpty()) {
            return {};
        }
        QStringList words;
        for (const QList<QVariant>& call : spoken) {
            words << call.at(0).toString();
        }
        spoken.clear();
        return words.join(QStringLiteral(" | "));
    }

  private slots:
    void theSheetAndEachReelBoxAreHeard() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        const QString said = heard(spoken);
        QCOMPARE(said, QStringLiteral("sheet 1. 1 row 1. 16 row 1. 31 row 1. 46 row 1. 61 row 1"));
    }

    void aDaubItsSpinBonusAndItsLineAreHeard() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        heard(spoken);
        daub(game, 1, 1);
        QCOMPARE(heard(spoken), QStringLiteral("1 daubed"));
        // A cell the spin does not allow: nothing happens, nothing is said.
        click(game.widget.picture(cellBox(2, 2)));
        QCOMPARE(heard(spoken), QString());
        daub(game, 2, 1);
        daub(game, 3, 1);
        QCOMPARE(heard(spoken), QStringLiteral("16 daubed. 31 daubed, 3 spins won"));
        daub(game, 4, 1);
        daub(game, 5, 1);
        QCOMPARE(heard(spoken),
                 QStringLiteral("46 daubed, 2 spins won. 61 daubed, 2 spins won. line, row 1, "
                                "1000 points"));
    }

    void aSkullHalvesTheSheetTotalAloud() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        // Column 1 draws a symbol, and the pick is the skull.
        startGame(game, {chance(0, 15), chance(18, 50), chance(0, 15)});
        game.deliver([](Board& b) { BoardSetUp::state(b).stotal = 125; });
        heard(spoken);
        game.random.script({chance(0, 15), chance(18, 50), chance(0, 15)});
        for (int c = 2; c <= 5; ++c) {
            game.random.script({chance(1, 15), chance(0, 50)});
        }
        click(WindowPeek::labelspin(game.widget));
        // Tick by tick, as the game's timers refresh the board.
        for (int tick = 0; tick < 10; ++tick) {
            game.advance(1);
        }
        game.advance(1000);
        QCOMPARE(heard(spoken), QStringLiteral("skull, total 62"));
    }

    void aFullCardItsBonusAndTheContinueShipAreHeard() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        for (int r = 1; r <= 5; ++r) {
            if (r > 1) {
                game.random.scriptRowDraw(r);
                click(WindowPeek::labelspin(game.widget));
                game.advance(6 + 1 + 5 * 1000);
            }
            for (int c = 1; c <= 5; ++c) {
                daub(game, c, r);
            }
        }
        const QString said = heard(spoken);
        QVERIFY2(said.contains(QStringLiteral("line, the diagonal from top left, 1000 points")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("full card")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("sheet bonus 10000 points and 5 spins. The "
                                              "Continue ship is in the centre cell")),
                 qPrintable(said));
        // The ship deals the next sheet, a bonus sheet.
        game.random.scriptPlainCard();
        click(game.widget.picture(ShipCell));
        game.advance(1);
        QVERIFY2(heard(spoken).startsWith(QStringLiteral("sheet 2, a bonus sheet")),
                 qPrintable(said));
    }

    void theScoreboardKeySaysTheCounters() {
        FakeScoreFiles files;
        files.bestScore = "68475";
        BoardOnScreen game(files);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        startGame(game);
        heard(spoken);
        QTest::keyClick(&game.widget, Qt::Key_T);
        QCOMPARE(heard(spoken),
                 QStringLiteral("Spins Remaining 19, Sheet Total 0, Player's Total 0, Highest "
                                "Score 68475, Sheet no. 1, FREE symbols 0 of 3. box 1, 1, on the card "
                                "in row 1. box 2, 16, on the card in row 1. box 3, 31, on the "
                                "card in row 1. box 4, 46, on the card in row 1. box 5, 61, on "
                                "the card in row 1"));
    }
};

QTEST_MAIN(BoardNarrationTest)
#include "board_narration_test.moc"
