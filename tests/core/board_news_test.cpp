/*
 * Plays short scenes on the virtual board and compares the news it tells with exact lines. Each
 * table case carries a function that drives the fixture through clicks, scripted chances and clock
 * steps. One parameterised test runs that function, picks out the news of the case's kind and
 * compares it in order. Chances must be scripted before the step that draws them, and the clock
 * must be advanced for timed rules to take effect.
 */
#include "board_fixture.h"

#include <functional>

namespace quillbay::testing {
namespace {

// What the board tells as its rules happen, with the figures the rules give:
// each case plays a scene and reads what was told of one kind.
class BoardNewsTest;

// The function type only refers to the fixture, so its forward declaration is enough here; the
// fixture in turn needs this struct as its parameter type.
struct NewsCase {
    const char* name;
    std::function<void(BoardNewsTest&)> play;
    const char* kind; // what the told lines begin with
    std::vector<std::string> told;
};

// The using declarations make the protected steps public, because the scenes are lambdas outside
// the class.
class BoardNewsTest : public BoardTest, public ::testing::WithParamInterface<NewsCase> {
  public:
    using BoardTest::click;
    using BoardTest::revealAll;
    using BoardTest::scriptCard;
    using BoardTest::startGame;

    // A new game whose first draw is row 1 of the plain card, revealed.
    void rowOneRevealed() {
        startGame({1, 16, 31, 46, 61});
        revealAll();
    }

    // Daubs row 1 cell by cell, each daub's line check let run.
    void daubRowOne(int cells = 5) {
        for (int c = 1; c <= cells; ++c) {
            click(c, 1);
            clock.advance(2000);
        }
    }

    // Every cell daubed but (5, 5), the lines not through it paid; then the
    // last daub with `spinsLeft` in hand, and the flashes run out.
    void fullCardWith(int spinsLeft) {
        // The cells are set to 0, the mark of a daubed cell, without clicks, so they win no spins
        // and pay no lines before the last daub.
        rowOneRevealed();
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                s.Card(c, r) = c == 5 && r == 5 ? s.Card(c, r) : 0;
            }
        }
        s.LineOpen.fill(false);
        s.LineOpen(5) = s.LineOpen(10) = s.LineOpen(11) = true; // row 5, column 5, a diagonal
        s.OpenLines = 3;
        // Column 5 drew the ball 61; it becomes 65, the number left on the card, so that the click
        // matches. As the only daub since the draw it wins no spins, and the sheet bonus is worked
        // out from spinsLeft itself.
        s.Draw(5) = s.Card(5, 5);
        s.ColumnClosed(5) = false;
        s.spin = spinsLeft;
        click(5, 5);
        clock.advance(10000);
    }

    // The game-over ship clicked with `stotal` still on the sheet.
    void endTheGame(std::int32_t total, std::int32_t stotal) {
        // The end is set up by hand instead of through the game-over timer. The click adds the
        // sheet's score to the total: 1000 and 500 are told as 1500.
        rowOneRevealed();
        s.Ship = ShipState::GameOver;
        s.PlayerTotal = total;
        s.stotal = stotal;
        s.Picture(ShipCell).enabled = true;
        board.clickPicture(ShipCell);
    }
};

TEST_P(BoardNewsTest, TellsWhatHappenedWithTheRulesFigures) {
    GetParam().play(*this);
    // The whole list is compared, so a missing, extra or misplaced line of the kind fails, and an
    // empty list demands that none was told.
    EXPECT_EQ(news.toldOf(GetParam().kind), GetParam().told);
}

const NewsCase Cases[] = {
    {"ANewGameDealsSheet1ANormalSheet",
     [](BoardNewsTest& t) { t.rowOneRevealed(); },
     "sheet dealt",
     {"sheet dealt 1 0"}},
    {"TheShipAfterAFullCardDealsSheet2ABonusSheet",
     [](BoardNewsTest& t) {
         t.fullCardWith(3);
         // The second card is scripted before the click on the ship, which deals it. The last
         // figure told is 1 for a bonus sheet and 0 for a normal one.
         t.scriptCard();
         t.board.clickPicture(ShipCell);
     },
     "sheet dealt",
     {"sheet dealt 1 0", "sheet dealt 2 1"}},
    {"EachReelBoxOpensOnItsResult",
     [](BoardNewsTest& t) {
         // Symbols are told by name and balls with 100 added: 16 as 116, 75 as 175.
         t.startGame({Skull, 16, Money, WildBlue, 75});
         t.revealAll();
     },
     "reel box opened",
     {"reel box opened 1 SKULL", "reel box opened 2 116", "reel box opened 3 MONEY",
      "reel box opened 4 WILDBLUE", "reel box opened 5 175"}},
    {"TheFirstFREEOfASheetCounts1AndWinsNothing",
     [](BoardNewsTest& t) {
         t.startGame({Free, 16, 31, 46, 61});
         t.revealAll();
     },
     "free counted",
     {"free counted 1 0"}},
    {"TheThirdFREEWinsASpin",
     [](BoardNewsTest& t) {
         t.startGame({Free, 16, 31, 46, 61});
         // Set before the reveal, which counts the FREE as its box opens: 2 becomes 3, and the
         // last figure told is the spin won.
         t.s.free = 2;
         t.revealAll();
     },
     "free counted",
     {"free counted 3 1"}},
    {"AFREEAfterTheThirdStaysAt3AndWinsASpin",
     [](BoardNewsTest& t) {
         t.startGame({Free, 16, 31, 46, 61});
         t.s.free = 3;
         t.revealAll();
     },
     "free counted",
     {"free counted 3 1"}},
    {"ABonusSheetsSkullRolling5TurnsIntoABlueWild",
     [](BoardNewsTest& t) {
         t.startGame({1, 16, Skull, 46, 61});
         t.s.BonusSheet = true;
         // Chances count from 0, so 4 of 10 is a roll of 5. The next case scripts 5 of 10, a roll
         // of 6, and the two stand on either side of the limit.
         t.random.script(chance(4, 10));
         t.revealAll();
         t.clock.advance(3000);
     },
     "skull turns",
     {"skull turns into blue wild 3"}},
    {"ABonusSheetsSkullRolling6StaysASkull",
     [](BoardNewsTest& t) {
         t.startGame({1, 16, Skull, 46, 61});
         t.s.BonusSheet = true;
         t.random.script(chance(5, 10));
         t.revealAll();
         t.clock.advance(3000);
     },
     "skull turns",
     {}},
    {"TheThirdDaubOfASpinWins3SpinsTheFourth2More",
     [](BoardNewsTest& t) {
         // A daub tells column, row, number, spins won and what it was made with. The fourth daub
         // tells only its own 2 spins, not the 5 won so far.
         t.rowOneRevealed();
         t.daubRowOne(4);
     },
     "daubed",
     {"daubed 1 1 1 0 with ball", "daubed 2 1 16 0 with ball", "daubed 3 1 31 3 with ball",
      "daubed 4 1 46 2 with ball"}},
    {"TheThirdDaubOfASpinThatDrewASymbolWins2Spins",
     [](BoardNewsTest& t) {
         // MONEY in column 5 makes this a draw with a symbol, while columns 1 to 3 keep balls to
         // daub. The third daub then wins 2 spins instead of 3.
         t.startGame({1, 16, 31, 46, Money});
         t.revealAll();
         t.daubRowOne(3);
     },
     "daubed",
     {"daubed 1 1 1 0 with ball", "daubed 2 1 16 0 with ball", "daubed 3 1 31 2 with ball"}},
    {"ABlueWildDaubsAnyNumberOfItsColumn",
     [](BoardNewsTest& t) {
         t.startGame({WildBlue, 16, 31, 46, 61});
         t.revealAll();
         t.click(1, 4);
     },
     "daubed",
     {"daubed 1 4 4 0 with blue wild"}},
    {"AFREEAfterTheThirdDaubsAsAWild",
     [](BoardNewsTest& t) {
         t.startGame({1, Free, 31, 46, 61});
         t.s.free = 3;
         t.revealAll();
         t.click(2, 5);
     },
     "daubed",
     {"daubed 2 5 20 0 with FREE"}},
    {"AWhiteWildTakenUpDaubsAnyNumberOfTheCard",
     [](BoardNewsTest& t) {
         t.startGame({WildWhite, 16, 31, 46, 61});
         t.revealAll();
         // The box has to be clicked first, as a white wild not taken up daubs nothing. Once in
         // hand it reaches column 4 although it was drawn in column 1.
         t.board.clickPicture(reelBox(1));
         t.click(4, 3);
     },
     "daubed",
     {"daubed 4 3 48 0 with white wild"}},
    {"TakingUpAWhiteWild",
     [](BoardNewsTest& t) {
         t.startGame({1, 16, 31, WildWhite, 61});
         t.revealAll();
         t.board.clickPicture(reelBox(4));
     },
     "white wild",
     {"white wild taken up 4"}},
    {"ALineOnANormalSheetPays1000",
     [](BoardNewsTest& t) {
         t.rowOneRevealed();
         t.daubRowOne();
     },
     "line paid",
     {"line paid 1 1000"}},
    {"ALineOnABonusSheetPays2000",
     [](BoardNewsTest& t) {
         t.rowOneRevealed();
         t.s.BonusSheet = true;
         t.daubRowOne();
     },
     "line paid",
     {"line paid 1 2000"}},
    {"TheLastDaubOfACardPaysItsThreeLines",
     [](BoardNewsTest& t) { t.fullCardWith(3); },
     "line paid",
     {"line paid 5 1000", "line paid 10 1000", "line paid 11 1000"}},
    {"AFullCard", [](BoardNewsTest& t) { t.fullCardWith(3); }, "full card", {"full card"}},
    {"TheSheetBonusWithManySpinsLeft",
     [](BoardNewsTest& t) { t.fullCardWith(9); },
     "sheet bonus",
     {"sheet bonus paid 10000 5"}},
    {"TheSheetBonusWithThreeSpinsLeft",
     [](BoardNewsTest& t) { t.fullCardWith(3); },
     "sheet bonus",
     {"sheet bonus paid 10000 5"}},
    {"TheSheetBonusWithTwoSpinsLeft",
     [](BoardNewsTest& t) { t.fullCardWith(2); },
     "sheet bonus",
     {"sheet bonus paid 7000 5"}},
    {"TheSheetBonusWithOneSpinLeft",
     [](BoardNewsTest& t) { t.fullCardWith(1); },
     "sheet bonus",
     {"sheet bonus paid 4000 5"}},
    {"TheSheetBonusWithNoSpinLeft",
     [](BoardNewsTest& t) { t.fullCardWith(0); },
     "sheet bonus",
     {"sheet bonus paid 2000 5"}},
    {"TheGameOverShip",
     [](BoardNewsTest& t) {
         t.rowOneRevealed();
         t.timers.enable(TimerId::GameOver);
         t.clock.advance(1);
     },
     "game over",
     {"game over ship shown"}},
    {"AGamesEndEntersTheTableWithTheSheetSettled",
     [](BoardNewsTest& t) { t.endTheGame(1000, 500); },
     "game ended",
     {"game ended 1500 1"}},
    {"AGamesEndBelowTheTenthEntry",
     [](BoardNewsTest& t) {
         // Against a table filled down to 5000 the 1500 gets no place, so the last figure is 0
         // instead of 1.
         t.files.fillTableDownTo(5000);
         t.endTheGame(1000, 500);
     },
     "game ended",
     {"game ended 1500 0"}},
};

// GoogleTest builds the test names from the case names, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, BoardNewsTest, ::testing::ValuesIn(Cases), CaseName);

} // namespace
} // namespace quillbay::testing
