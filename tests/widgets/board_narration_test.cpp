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

// Spins row by row and daubs the whole card, but for its last cell when
// `lastCell` is false.
void daubTheCard(BoardOnScreen& game, bool lastCell = true) {
    for (int r = 1; r <= 5; ++r) {
        if (r > 1) {
            game.random.scriptRowDraw(r);
            click(WindowPeek::labelspin(game.widget));
            game.advance(6 + 1 + 5 * 1000);
        }
        for (int c = 1; c <= 5; ++c) {
            if (lastCell || r < 5 || c < 5) {
                daub(game, c, r);
            }
        }
    }
}

// Column c's ball k of its fifteen (row k + 1 of the plain card), or a
// symbol's pick of fifteen: 1 the skull, 2 FREE, 4 MONEY, 6 a blue wild, 15 a
// white wild.
QList<double> balls(std::initializer_list<int> ks) {
    QList<double> values;
    for (const int k : ks) {
        values << chance(k, 15) << chance(0, 50);
    }
    return values;
}

QList<double> symbols(std::initializer_list<int> picks) {
    QList<double> values;
    for (const int pick : picks) {
        values << chance(0, 15) << chance(18, 50) << chance(pick - 1, 15);
    }
    return values;
}

// Orca's default rate, 170 words a minute; a number is one word.
double speakingSeconds(const QString& words) {
    return static_cast<double>(words.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) * 60.0 /
           170.0;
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
        daubTheCard(game);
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

    // Every line is heard by its name and its points as the card fills, and
    // the bonus heard is the one the sheet total gets, for each step of the
    // spins left when the full card's flash ends.
    void theLinesAndTheSheetBonusHeardAreThosePaid_data() {
        QTest::addColumn<int>("spinsLeft");
        QTest::addColumn<int>("bonus");
        QTest::newRow("many spins left") << 9 << 10000;
        QTest::newRow("three spins left") << 3 << 10000;
        QTest::newRow("two spins left") << 2 << 7000;
        QTest::newRow("one spin left") << 1 << 4000;
        QTest::newRow("no spin left") << 0 << 2000;
    }

    void theLinesAndTheSheetBonusHeardAreThosePaid() {
        QFETCH(int, spinsLeft);
        QFETCH(int, bonus);
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        daubTheCard(game, false);
        click(game.widget.picture(cellBox(5, 5)));
        const Timers& timers = game.board.timers();
        while (!timers.enabled(TimerId::FullCardFlash)) {
            game.advance(50);
        }
        game.deliver([spinsLeft](Board& b) { BoardSetUp::state(b).spin = spinsLeft; });
        const QString lines = heard(spoken);
        const QStringList names = {QStringLiteral("row 1"),
                                   QStringLiteral("row 2"),
                                   QStringLiteral("row 3"),
                                   QStringLiteral("row 4"),
                                   QStringLiteral("row 5"),
                                   QStringLiteral("column 1"),
                                   QStringLiteral("column 2"),
                                   QStringLiteral("column 3"),
                                   QStringLiteral("column 4"),
                                   QStringLiteral("column 5"),
                                   QStringLiteral("the diagonal from top left"),
                                   QStringLiteral("the diagonal from bottom left")};
        for (const QString& name : names) {
            QVERIFY2(lines.contains(QStringLiteral("line, %1, 1000 points").arg(name)),
                     qPrintable(name + QStringLiteral(": ") + lines));
        }
        const int totalBefore = game.board.state().stotal;
        while (timers.enabled(TimerId::FullCardFlash)) {
            game.advance(50);
        }
        QCOMPARE(game.board.state().stotal - totalBefore, bonus);
        const QString said = heard(spoken);
        QVERIFY2(said.contains(QStringLiteral("sheet bonus %1 points and 5 spins").arg(bonus)),
                 qPrintable(said));
    }

    // The boxes open a second apart and each one's words queue behind the
    // last's: the fifth result is to be heard within two seconds of its box
    // opening. Each spin runs twice, so the words are those of a player who
    // has heard each symbol's rule once already.
    void aSpinsWordsKeepPaceWithTheReel_data() {
        QTest::addColumn<QList<double>>("draw");
        QTest::newRow("five numbers on the card") << balls({4, 4, 4, 4, 4});
        QTest::newRow("five numbers off the card") << balls({10, 12, 14, 11, 13});
        QTest::newRow("five symbols") << symbols({1, 2, 4, 6, 15});
        QTest::newRow("MONEY and FREE") << symbols({4, 2, 4, 2, 4});
    }

    void aSpinsWordsKeepPaceWithTheReel() {
        QFETCH(QList<double>, draw);
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        heard(spoken);
        QStringList timeline;
        double speechEnds = 0;
        double lastOpening = 0;
        for (int pass = 1; pass <= 2; ++pass) {
            for (const double value : draw) {
                game.random.script({value});
            }
            QVERIFY(WindowPeek::labelspin(game.widget)->isEnabled());
            click(WindowPeek::labelspin(game.widget));
            game.advance(7);
            QCOMPARE(heard(spoken), QString());
            for (int box = 1; box <= 5; ++box) {
                game.advance(1000);
                const QString words = heard(spoken);
                QVERIFY2(!words.isEmpty(), qPrintable(timeline.join(QStringLiteral(" / "))));
                if (pass == 2) {
                    lastOpening = box;
                    speechEnds = std::max(speechEnds, lastOpening) + speakingSeconds(words);
                    timeline << QStringLiteral("%1 s: %2").arg(box).arg(words);
                }
            }
        }
        QVERIFY2(speechEnds <= lastOpening + 2.0,
                 qPrintable(QStringLiteral("heard until %1 s: ").arg(speechEnds) +
                            timeline.join(QStringLiteral(" / "))));
    }

    // A key that does nothing says why, once: not again on the next press.
    // A spin begun with no spins left goes on opening its boxes after the
    // Game Over ship is clicked; once the game has ended they are not read.
    void noReelBoxIsReadOnceTheGameHasEnded() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        startGame(game);
        game.deliver([](Board& b) { BoardSetUp::state(b).spin = 0; });
        // A last spin with no symbol and nothing to daub: the game ends at the
        // next click on a card cell.
        for (const double value : balls({10, 10, 10, 10, 10})) {
            game.random.script(value);
        }
        click(WindowPeek::labelspin(game.widget));
        game.advance(6 + 1 + 5 * 1000);
        QVERIFY(game.board.state().ShipPending);
        for (const double value : balls({11, 11, 11, 11, 11})) {
            game.random.script(value);
        }
        click(WindowPeek::labelspin(game.widget));
        game.advance(6 + 1 + 1000);
        click(game.widget.picture(cellBox(1, 1)));
        game.advance(50);
        QCOMPARE(game.board.state().Picture(ShipCell).face.shows, Shows::GameOverShip);
        heard(spoken);
        click(game.widget.picture(ShipCell));
        game.advance(5 * 1000);
        QCOMPARE(heard(spoken), QStringLiteral("the game has ended with a player's total of 0"));
    }

    void aRefusedKeySaysWhyOnce() {
        BoardOnScreen game(files_);
        QSignalSpy spoken(game.widget.findChild<SpokenNotice*>(), &SpokenNotice::spoken);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        QTest::keyClick(&game.widget, Qt::Key_S);
        QCOMPARE(heard(spoken), QStringLiteral("no game is running, Ctrl N starts one"));
        QTest::keyClick(&game.widget, Qt::Key_S);
        QCOMPARE(heard(spoken), QString());
        QTest::keyClick(&game.widget, Qt::Key_Right);
        QCOMPARE(heard(spoken), QStringLiteral("the mark is shown, the arrows now move it"));
        QTest::keyClick(&game.widget, Qt::Key_Right);
        QCOMPARE(heard(spoken), QString());

        // A daub while the line it made is still being shown.
        startGame(game);
        heard(spoken);
        for (int c = 1; c <= 4; ++c) {
            daub(game, c, 1);
        }
        click(game.widget.picture(cellBox(5, 1)));
        game.advance(50);
        QVERIFY(game.board.timers().enabled(TimerId::LineFlash));
        heard(spoken);
        // The click hid the mark: the first arrow shows it on the cell clicked.
        QTest::keyClick(&game.widget, Qt::Key_Down);
        heard(spoken);
        QTest::keyClick(&game.widget, Qt::Key_Down);
        QTest::keyClick(&game.widget, Qt::Key_Return);
        QCOMPARE(heard(spoken), QStringLiteral("wait, a line is being shown"));
        QTest::keyClick(&game.widget, Qt::Key_Return);
        QCOMPARE(heard(spoken), QString());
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
        QCOMPARE(
            heard(spoken),
            QStringLiteral("Spins Remaining 19, Sheet Total 0, Player's Total 0, Highest "
                           "Score 68475, Sheet no. 1, FREE symbols 0 of 3. box 1, 1, on the card "
                           "in row 1. box 2, 16, on the card in row 1. box 3, 31, on the "
                           "card in row 1. box 4, 46, on the card in row 1. box 5, 61, on "
                           "the card in row 1"));
    }
};

QTEST_MAIN(BoardNarrationTest)
#include "board_narration_test.moc"
