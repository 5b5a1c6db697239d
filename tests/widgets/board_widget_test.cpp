/*
 * Drives the real board widget with simulated mouse clicks and checks what it then shows:
 * pictures, captions, enabled states, geometry and accessible names. A click reaches the board
 * through the widget, while load and new game are handed to it with deliver; a refresh follows
 * deliver and advance, so the widget can be read straight afterwards. Time passes only when a test
 * advances the virtual clock, and draws come from a script queued beforehand. A typical test
 * therefore scripts the draws, starts a game, advances past the reveal, clicks, and compares
 * widget and board state. The accessible name table needs no board and calls the naming function
 * directly.
 */
#include "board_on_screen.h"

#include "accessible_names.h"
#include "board_set_up.h"
#include "hot_spot.h"
#include "picture_view.h"
#include "score_files_adapter.h"
#include "score_store.h"
#include "window_peek.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets QTest::addColumn and QFETCH carry a BoxFace through Qt's metatype system. The macro belongs
// at global scope, hence the qualified name.
Q_DECLARE_METATYPE(quillbay::BoxFace)

using namespace quillbay;
using namespace quillbay::testing;

namespace {

// Object names, looked up with findChild, so they must match the names the widget gives its
// counters.
const char* const Labels[] = {"sheet", "stotal", "ptotal", "hscore", "free", "spin"};

// Data with a best score of 4321 on its third line.
void writeData(const QString& folder) {
    // Opened without QIODevice::Text, so the \r\n endings are written byte for byte on every
    // platform.
    QFile data(folder + QStringLiteral("/Data"));
    // QVERIFY returns from this helper alone: on failure the test is marked failed, but the caller
    // carries on.
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write("01/02/2024\r\nAnna\r\n4321\r\n");
    for (int line = 4; line <= 30; ++line) {
        data.write("0\r\n");
    }
}

// A folder whose Data holds that best score, and the board's files over it.
struct WithData {
    // Runs after the members below are built, so the store and the adapter exist before Data does;
    // the file only has to be there by the time load is delivered. Member order matters: the store
    // takes the folder's path and the adapter takes the store. Destruction runs the other way,
    // removing the folder last.
    WithData() { writeData(folder.path()); }
    QTemporaryDir folder;
    const ScoreStore store{folder.path()};
    ScoreFilesAdapter adapter{store};
};

void click(QAbstractButton* button) {
    // Given no position, the click lands on the centre of the button. It passes through Qt's own
    // event handling, so a disabled button ignores it as it would for a player.
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// QtTest runs every private slot on one instance, so files_ is shared between the tests, while
// each board test builds its own BoardOnScreen. Tests that need a known best score use WithData
// instead.
class BoardWidgetTest : public QObject {
    Q_OBJECT

    FakeScoreFiles files_;

    // A new game on the plain card whose first draw is row 1, revealed.
    void startGame(BoardOnScreen& game) {
        // Draws are taken in script order, so the card comes before the reel, and both are queued
        // before the game starts. A forgotten script raises no error here: the source just goes on
        // with 0.0.
        game.random.scriptPlainCard();
        game.random.scriptRowDraw(1);
        game.deliver([](Board& b) { b.load(); });
        game.deliver([](Board& b) { b.startNewGame(); });
        // 1 + 25 * 75 is 1876 ms, enough to reveal the 25 card cells; the next 5000 ms open the
        // five reel boxes, one a second.
        game.advance(1 + 25 * 75);
        game.advance(5 * 1000);
    }

    void daubRow(BoardOnScreen& game, int r) {
        // While a line check or a line flash runs, a click daubs nothing: the
        // player waits for it, as the flashing chests ask.
        for (int c = 1; c <= 5; ++c) {
            click(game.widget.picture(cellBox(c, r)));
            const Timers& timers = game.board.timers();
            // One timer may hand over to another, so the wait ends only when all three are off.
            // The reference reads the live timers, and each 50 ms step also refreshes the widget.
            while (timers.enabled(TimerId::LineCheck) || timers.enabled(TimerId::LineFlash) ||
                   timers.enabled(TimerId::FullCardFlash)) {
                game.advance(50);
            }
        }
    }

  private slots:
    void theBoardAtRestAfterLoad() {
        WithData withData;
        BoardOnScreen game(withData.adapter);
        game.deliver([](Board& b) { b.load(); });

        for (int box = 1; box <= 30; ++box) {
            // Boxes 1 to 25 are the card and 26 to 30 the reel, which is why the blank picture
            // changes after 25.
            PictureView* view =
                game.widget.findChild<PictureView*>(QStringLiteral("Picture%1").arg(box));
            QVERIFY2(view != nullptr, qPrintable(QString::number(box)));
            QCOMPARE(view->picture(),
                     box <= 25 ? QStringLiteral("BLANKA") : QStringLiteral("BLANKB"));
            QVERIFY(!view->isEnabled());
            QCOMPARE(view->accessibleName(), QStringLiteral("empty"));
        }
        auto* spinArea = game.widget.findChild<HotSpot*>(QStringLiteral("Labelspin"));
        QVERIFY(spinArea != nullptr);
        QVERIFY(!spinArea->isEnabled());
        QCOMPARE(spinArea->accessibleName(), QStringLiteral("Press to Spin"));
        for (const char* name : Labels) {
            auto* label = game.widget.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label != nullptr, name);
            // Only hscore has a value before a game starts: the 4321 that load read from Data.
            QCOMPARE(label->text(),
                     QString::fromLatin1(qstrcmp(name, "hscore") == 0 ? "4321" : "0"));
        }
        // Load made the other file too.
        QVERIFY(QFile::exists(withData.folder.filePath(QStringLiteral("List"))));
    }

    void theControlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The boxes stand on a grid of 64 by 56 pixels, leaving one pixel between them. Picture13
        // is two columns and two rows on from Picture1: 155 + 2 * 64 = 283 and 16 + 2 * 56 = 128.
        // Picture30 is in the sixth row, the reel: 16 + 5 * 56 = 296.
        QTest::newRow("Picture1") << "Picture1" << QRect(155, 16, 63, 55);
        QTest::newRow("Picture13") << "Picture13" << QRect(283, 128, 63, 55);
        QTest::newRow("Picture30") << "Picture30" << QRect(411, 296, 63, 55);
        QTest::newRow("sheet") << "sheet" << QRect(488, 60, 138, 22);
        QTest::newRow("free") << "free" << QRect(488, 225, 138, 22);
        QTest::newRow("spin") << "spin" << QRect(490, 282, 133, 30);
        QTest::newRow("Labelspin") << "Labelspin" << QRect(490, 328, 134, 28);
    }
    void theControlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        BoardOnScreen game(files_);
        QCOMPARE(game.widget.size(), QSize(640, 365));
        // Looked up as a plain QWidget because the rows mix pictures, labels and the spin area.
        auto* control = game.widget.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
    }

    void aClickOnADisabledBoxOrSpinAreaDoesNothing() {
        BoardOnScreen game(files_);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        // Load without startNewGame leaves the card, the reel and the spin area disabled, the
        // state this test needs.
        game.deliver([](Board& b) { b.load(); });
        click(game.widget.picture(1));
        click(game.widget.picture(26));
        click(WindowPeek::labelspin(game.widget));
        QCOMPARE(game.widget.picture(1)->picture(), QStringLiteral("BLANKA"));
        QCOMPARE(game.board.state().DaubCount, 0);
        QVERIFY(!game.board.timers().enabled(TimerId::Splash));
    }

    void aClickOnAnEnabledCellDaubsByTheRules() {
        BoardOnScreen game(files_);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        startGame(game);
        // Picture names and spoken names differ: ball 1 on the reel has the picture 101 but is
        // read as 1.
        QCOMPARE(game.widget.picture(reelBox(1))->picture(), QStringLiteral("101"));
        QCOMPARE(game.widget.picture(reelBox(1))->accessibleName(), QStringLiteral("1"));

        // Column 1 drew 1, which stands in row 1; row 2 holds 2, not drawn.
        click(game.widget.picture(cellBox(1, 2)));
        QCOMPARE(game.widget.picture(cellBox(1, 2))->picture(), QStringLiteral("2"));
        QCOMPARE(game.widget.label(Label::stotal)->text(), QStringLiteral("0"));

        click(game.widget.picture(cellBox(1, 1)));
        QCOMPARE(game.widget.picture(cellBox(1, 1))->picture(), QStringLiteral("CHEST"));
        QCOMPARE(game.widget.picture(cellBox(1, 1))->accessibleName(), QStringLiteral("daubed"));
        // The clock has not moved since the click, so the points must show at once, without
        // waiting for the line check.
        QCOMPARE(game.widget.label(Label::stotal)->text(), QStringLiteral("200"));
    }

    // Five spins, each drawing one row of the plain card, daubed by clicks on
    // the widget: every line is paid and the continue ship comes up.
    void aWholeSheetPlayedThroughClicks() {
        BoardOnScreen game(files_);
        game.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.widget));
        startGame(game);
        QVERIFY(WindowPeek::labelspin(game.widget)->isEnabled());
        for (int r = 1; r <= 5; ++r) {
            if (r > 1) {
                // Row 1 was already drawn by startGame, so only rows 2 to 5 need a spin. The draw
                // must be scripted before the click that uses it.
                game.random.scriptRowDraw(r);
                click(WindowPeek::labelspin(game.widget));
                game.advance(6 + 1 + 5 * 1000);
            }
            daubRow(game, r);
        }

        // All 25 cells were daubed, but the ship has taken the place of the centre chest, box 13.
        for (int box = 1; box <= 25; ++box) {
            // Every paid line keeps its opened chests.
            const QString expected =
                box == ShipCell ? QStringLiteral("SHIP1") : QStringLiteral("CHESTD");
            QCOMPARE(game.widget.picture(box)->picture(), expected);
        }
        QCOMPARE(game.widget.picture(ShipCell)->accessibleName(), QStringLiteral("Continue ship"));
        QVERIFY(!WindowPeek::labelspin(game.widget)->isEnabled());
        QCOMPARE(game.board.state().OpenLines, 0);
        // A floor of 2400 for the twelve lines (five rows, five columns, two diagonals), not an
        // exact total, so this test does not fix what a sheet pays.
        QVERIFY(game.board.state().stotal > 12 * 200);
        for (Label label : {Label::sheet, Label::stotal, Label::ptotal, Label::free, Label::spin}) {
            QCOMPARE(game.widget.label(label)->text(),
                     QString::fromStdString(game.board.caption(label)));
        }
    }

    // Heading and value, as the map shows them, and kept up with the value.
    void theLabelsReadTheirHeadingAndValue() {
        WithData withData;
        BoardOnScreen game(withData.adapter);
        const auto name = [&game](Label label) {
            return game.widget.label(label)->accessibleName();
        };
        // Nothing has been delivered yet, so this name must already be set when the widget is
        // built.
        QCOMPARE(name(Label::sheet), QStringLiteral("Sheet no. 0"));
        game.deliver([](Board& b) { b.load(); });
        QCOMPARE(name(Label::hscore), QStringLiteral("Highest Score 4321"));
        // startGame delivers load again, so this board is loaded twice before its first sheet.
        startGame(game);
        QCOMPARE(name(Label::sheet), QStringLiteral("Sheet no. 1"));
        QCOMPARE(name(Label::stotal), QStringLiteral("Sheet Total 0"));
        QCOMPARE(name(Label::ptotal), QStringLiteral("Player's Total 0"));
        QCOMPARE(name(Label::free), QStringLiteral("Free Spins 0"));
        QCOMPARE(name(Label::spin), QStringLiteral("Spins Remaining 19"));
        click(game.widget.picture(cellBox(1, 1)));
        QCOMPARE(name(Label::stotal), QStringLiteral("Sheet Total 200"));
    }

    void aCounterOfTenThousandShowsWithoutGrouping() {
        BoardOnScreen game(files_);
        // The state is changed inside deliver because the refresh that follows is what brings the
        // new value to the label.
        game.deliver([](Board& b) { BoardSetUp::state(b).stotal = 10000; });
        QCOMPARE(game.widget.label(Label::stotal)->text(), QStringLiteral("10000"));
    }

    void accessibleNames_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<BoxFace>("face");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* name, int box, Shows shows, int number, const char* said) {
            // The number is the ball for Shows::Number and an animation frame for faces that move.
            // The cast is needed because braces do not allow an int variable to narrow to int16_t.
            QTest::newRow(name) << box << BoxFace{shows, static_cast<std::int16_t>(number)}
                                << QString::fromLatin1(said);
        };
        // The description says the column; the name says it no more.
        row("card number", 7, Shows::Number, 17, "17");
        row("reel ball", 27, Shows::Number, 17, "17");
        row("daubed", 3, Shows::Chest, 0, "daubed");
        row("flashing chest", 3, Shows::Chest, 3, "daubed");
        row("continue ship", 13, Shows::ContinueShip, 0, "Continue ship");
        row("game over ship", 13, Shows::GameOverShip, 0, "Game Over ship");
        row("blank cell", 1, Shows::Empty, 0, "empty");
        row("blank reel", 30, Shows::Empty, 0, "empty");
        // A reel box cleared for a spin is told apart from a blank one: it still has a result to
        // come, as does one showing the splash below.
        row("unopened reel", 30, Shows::ClearedReel, 0, "not open yet");
        row("skull", 26, Shows::Skull, 0, "skull");
        row("free", 26, Shows::Free, 0, "FREE");
        row("money", 26, Shows::Money, 0, "MONEY");
        row("blue wild", 28, Shows::BlueWild, 0, "blue wild");
        row("turning blue wild", 28, Shows::BlueWild, 2, "blue wild");
        row("white wild", 29, Shows::WhiteWild, 0, "white wild");
        // The held wild's fourth frame is the still white wild's bitmap; it is
        // still taken up.
        row("held white wild", 29, Shows::HeldWhiteWild, 4, "white wild, taken up");
        row("used blue wild", 28, Shows::UsedBlueWild, 0, "used blue wild");
        row("used white wild", 29, Shows::UsedWhiteWild, 0, "used white wild");
        row("splash", 29, Shows::Splash, 3, "not open yet");
    }
    void accessibleNames() {
        QFETCH(int, box);
        QFETCH(BoxFace, face);
        QFETCH(QString, name);
        QCOMPARE(accessibleNameFor(box, face), name);
    }
};

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(BoardWidgetTest)
#include "board_widget_test.moc"
