#include "board_fixture.h"

namespace quillbay::testing {
namespace {

using SpinTest = BoardTest;

TEST_F(SpinTest, TheFirstDrawTakesASpinAtOnceAndADaubMakesTheNextSpinCostOne) {
    board.load();
    scriptCard();
    scriptDraw({1, 20, 40, 50, 70}, 20);
    board.startNewGame();
    clock.advance(1 + 24 * 75);
    EXPECT_EQ(board.caption(Label::spin), "20");
    clock.advance(75);
    EXPECT_EQ(board.caption(Label::spin), "19"); // end of the card reveal
    EXPECT_TRUE(s.LabelspinEnabled);
    EXPECT_TRUE(board.timers().enabled(TimerId::ReelReveal));
    for (int c = 1; c <= 5; ++c) {
        EXPECT_TRUE(s.ColumnClosed(c));
    }

    click(1, 1); // 1 matches column 1's ball: daubed before its box opens
    EXPECT_EQ(s.Card(1, 1), 0);
    clock.advance(100);
    spin({2, 17, 32, 47, 62});
    EXPECT_EQ(board.caption(Label::spin), "18");
}

struct ChargeCase {
    const char* name;
    std::vector<int> draw;
    bool daub;
    int spinsAfterNextDraw;
};

class ChargeTest : public BoardTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargeTest, ASpinIsChargedOnlyIfItBroughtASymbolOrADaub) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    spin(GetParam().draw); // the first draw brought neither symbol nor daub: no charge
    revealAll();
    if (GetParam().daub) {
        click(1, 1);
        clock.advance(100);
    }
    EXPECT_EQ(s.spin, 19);
    spin({3, 18, 33, 48, 63});
    EXPECT_EQ(s.spin, GetParam().spinsAfterNextDraw);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeTest,
    ::testing::Values(ChargeCase{"NoSymbolNoDaub", {6, 21, 36, 51, 66}, false, 19},
                      ChargeCase{"DaubOnly", {1, 21, 36, 51, 66}, true, 18},
                      ChargeCase{"SymbolOnly", {6, Money, 36, 51, 66}, false, 18},
                      ChargeCase{"SymbolAndDaub", {1, Money, 36, 51, 66}, true, 18}),
    CaseName);

TEST_F(SpinTest, ASpinIsRefusedWhileTheShipIsSetOrLinesAreBeingChecked) {
    startGame({2, 17, 32, 47, 62});
    for (auto setUp : {+[](Board& b) { BoardSetUp::state(b).Ship = ShipState::GameOver; },
                       +[](Board& b) { BoardSetUp::timers(b).enable(TimerId::LineCheck); },
                       +[](Board& b) { BoardSetUp::timers(b).enable(TimerId::LineFlash); }}) {
        setUp(board);
        board.clickLabelspin();
        EXPECT_FALSE(board.timers().enabled(TimerId::Splash));
        s.Ship = ShipState::Playing;
        timers.disable(TimerId::LineCheck);
        timers.disable(TimerId::LineFlash);
    }
}

TEST_F(SpinTest, TheSplashShowsSixFramesWithSoundAndNeverLeavesTheSixthOnScreen) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    sound.calls.clear();
    board.clickLabelspin();
    for (int f = 1; f <= 5; ++f) {
        clock.advance(1);
        EXPECT_EQ(reelPictures(), std::vector<std::string>(5, "SPLAT" + std::to_string(f)));
    }
    clock.advance(1);
    EXPECT_EQ(reelPictures(), std::vector<std::string>(5, "BLANK"));
    EXPECT_EQ(sound.calls, std::vector<int>{104});
    EXPECT_TRUE(board.timers().enabled(TimerId::NormalDraw));
    EXPECT_FALSE(board.timers().enabled(TimerId::Splash));
}

TEST_F(SpinTest, ASecondClickDuringTheSplashStartsItAgainWithItsSound) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    sound.calls.clear();
    board.clickLabelspin();
    clock.advance(3);
    board.clickLabelspin();
    clock.advance(1);
    EXPECT_EQ(reelPictures()[0], "SPLAT1");
    EXPECT_EQ(sound.count(104), 2);
}

TEST_F(SpinTest, AClickDuringTheReelRevealStopsItAndUnopenedSymbolsNeverAct) {
    startGame({2, Money, Money, Money, Money});
    clock.advance(1000); // only box 1 opens
    EXPECT_EQ(s.Picture(reelBox(1)).picture, "102");
    board.clickLabelspin();
    EXPECT_FALSE(board.timers().enabled(TimerId::ReelReveal));
    clock.advance(6);
    scriptDraw({3, 18, 33, 48, 63}, s.spin - 1);
    clock.advance(1);
    revealAll();
    EXPECT_EQ(s.stotal, 0); // no MONEY ever paid
    EXPECT_EQ(reelPictures(), (std::vector<std::string>{"103", "118", "133", "148", "163"}));
}

TEST_F(SpinTest, TheNormalDrawDisablesTheReelBoxesAndFillsDrawAndReel) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    for (int c = 1; c <= 5; ++c) {
        EXPECT_TRUE(s.Picture(reelBox(c)).enabled);
    }
    spin({3, Free, WildWhite, 48, Skull});
    for (int c = 1; c <= 5; ++c) {
        EXPECT_FALSE(s.Picture(reelBox(c)).enabled);
    }
    EXPECT_EQ(s.Draw(1), 3);
    EXPECT_EQ(s.Draw(2), Free);
    EXPECT_EQ(s.Draw(3), WildWhite);
    EXPECT_EQ(s.Reel(1), ReelValue{std::int16_t{103}});
    EXPECT_EQ(s.Reel(2), ReelValue{std::string("FREE")});
    EXPECT_EQ(s.Reel(5), ReelValue{std::string("SKULL")});
    EXPECT_TRUE(s.SymbolDrawn);
    EXPECT_EQ(s.RevealStep, 1);
    EXPECT_TRUE(board.timers().enabled(TimerId::ReelReveal));
}

TEST_F(SpinTest, WithNoSpinsLeftEverySymbolIsABlueWild) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.spin = 1; // charged to 0 by the next draw, which has a daub behind it
    s.DaubCount = 1;
    board.clickLabelspin();
    clock.advance(6);
    // Every column rolls a symbol, and every pick is the lowest value possible.
    for (int c = 1; c <= 5; ++c) {
        random.script({chance(0, 15), chance(18, 50), 0.0});
    }
    clock.advance(1);
    EXPECT_EQ(s.spin, 0);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(s.Draw(c), WildBlue);
    }
}

// The draw of one column: a ball of its range, then a roll of 1 to 50 that makes
// it a symbol on 19 to 30, and for a symbol a pick of 1 to 15 (6 to 14 with no
// spins left). Each case scripts column 1 at the table's edges.
struct DrawCase {
    const char* name;
    int ball;       // 1 to 15, column 1's number
    int roll;       // 1 to 50
    int pick;       // 1 to 15; with no spins left, 1 to 9 of the blue wilds' nine
    bool spinsLeft; // whether the draw runs with spins left
    int result;     // Draw(1)
};

class DrawTableTest : public BoardTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTableTest, EachRollAndPickGivesItsResult) {
    const DrawCase& row = GetParam();
    startGame({2, 17, 32, 47, 62});
    revealAll();
    if (!row.spinsLeft) {
        s.spin = 1; // charged to 0 by the next draw, which has a daub behind it
        s.DaubCount = 1;
    }
    board.clickLabelspin();
    clock.advance(6);
    random.script({chance(row.ball - 1, 15), chance(row.roll - 1, 50)});
    if (row.roll >= 19 && row.roll <= 30) {
        random.script(row.spinsLeft ? chance(row.pick - 1, 15) : chance(row.pick - 1, 9));
    }
    for (int c = 2; c <= 5; ++c) {
        random.script({chance(0, 15), chance(0, 50)});
    }
    clock.advance(1);
    EXPECT_EQ(s.Draw(1), row.result);
    EXPECT_EQ(s.Draw(2), 16); // the columns after it drew as scripted
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DrawTableTest,
    ::testing::Values(DrawCase{"Roll1IsABall", 1, 1, 0, true, 1},
                      DrawCase{"Roll18IsABall", 15, 18, 0, true, 15},
                      DrawCase{"Roll19IsASymbol", 7, 19, 1, true, Skull},
                      DrawCase{"Roll30IsASymbol", 7, 30, 1, true, Skull},
                      DrawCase{"Roll31IsABall", 7, 31, 0, true, 7},
                      DrawCase{"Roll50IsABall", 8, 50, 0, true, 8},
                      DrawCase{"Pick2IsFree", 1, 25, 2, true, Free},
                      DrawCase{"Pick3IsFree", 1, 25, 3, true, Free},
                      DrawCase{"Pick4IsMoney", 1, 25, 4, true, Money},
                      DrawCase{"Pick5IsMoney", 1, 25, 5, true, Money},
                      DrawCase{"Pick6IsABlueWild", 1, 25, 6, true, WildBlue},
                      DrawCase{"Pick14IsABlueWild", 1, 25, 14, true, WildBlue},
                      DrawCase{"Pick15IsAWhiteWild", 1, 25, 15, true, WildWhite},
                      DrawCase{"NoSpinsLowestPickIsABlueWild", 1, 19, 1, false, WildBlue},
                      DrawCase{"NoSpinsHighestPickIsABlueWild", 1, 30, 9, false, WildBlue}),
    CaseName);

// The last-spin assessment, on cards set up to show each outcome. Undaubed
// cells per column and whether the column can take this draw.
struct AssessmentCase {
    const char* name;
    std::array<int, 5> undaubed;   // undaubed cells of each column (top ones kept)
    std::array<bool, 5> reachable; // whether the draw matches one of them
    bool symbolDrawn;
    ShipState ship;
    bool shipPending;
};

class AssessmentTest : public BoardTest, public ::testing::WithParamInterface<AssessmentCase> {};

TEST_P(AssessmentTest, TheLastSpinDecidesWhetherTheGameGoesOn) {
    const AssessmentCase& cases = GetParam();
    startGame({2, 17, 32, 47, 62});
    revealAll();
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            if (r > cases.undaubed[static_cast<std::size_t>(c - 1)]) {
                s.Card(c, r) = 0;
            }
        }
    }
    s.spin = 1;
    s.DaubCount = 1;
    s.ShipPending = true; // the assessment always starts afresh
    board.clickLabelspin();
    clock.advance(6);
    std::vector<int> draw;
    for (int c = 1; c <= 5; ++c) {
        const bool reach = cases.reachable[static_cast<std::size_t>(c - 1)];
        draw.push_back(reach ? plainNumber(c, 1) : plainNumber(c, 5) + 5);
    }
    if (cases.symbolDrawn) {
        draw[4] = WildBlue; // column 5 holds no cell in these cases unless reachable
    }
    for (int c = 1; c <= 5; ++c) {
        const int result = draw[static_cast<std::size_t>(c - 1)];
        if (result < 100) {
            random.script({chance(result - 15 * (c - 1) - 1, 15), chance(0, 50)});
        } else {
            random.script({chance(0, 15), chance(18, 50), chance(0, 9)});
        }
    }
    clock.advance(1);
    EXPECT_EQ(s.spin, 0);
    EXPECT_EQ(s.Ship, cases.ship);
    EXPECT_EQ(s.ShipPending, cases.shipPending);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AssessmentTest,
    ::testing::Values(
        // More than two columns can take the draw: the game goes on.
        AssessmentCase{"ThreeReachableColumnsGoOn", {2, 2, 2, 0, 0}, {true, true, true, false, false}, false, ShipState::Playing, false},
        // A column with two or more undaubed cells and only two reachable columns: over.
        AssessmentCase{"TwoCellsLeftNoSymbolIsPending", {2, 1, 0, 0, 0}, {false, true, false, false, false}, false, ShipState::Playing, true},
        AssessmentCase{"TwoCellsLeftWithSymbolEndsAfterTheReveal", {2, 0, 0, 0, 0}, {false, false, false, false, true}, true, ShipState::GameOver, false},
        // Single cells that every column can take: the game goes on.
        AssessmentCase{"EverySingleReachableGoesOn", {1, 1, 0, 0, 0}, {true, true, false, false, false}, false, ShipState::Playing, false},
        // A single cell that this draw cannot reach.
        AssessmentCase{"AnUnreachableSingleIsPending", {1, 1, 0, 0, 0}, {true, false, false, false, false}, false, ShipState::Playing, true},
        AssessmentCase{"TwoCellsLeftAndTwoMoreReachableGoOn", {2, 1, 1, 0, 0}, {true, true, true, false, false}, false, ShipState::Playing, false},
        // Exactly two reachable columns are not enough to go on.
        AssessmentCase{"TwoReachableColumnsNoSymbolArePending", {2, 2, 0, 0, 0}, {true, true, false, false, false}, false, ShipState::Playing, true},
        AssessmentCase{"TwoReachableColumnsWithSymbolEndAfterTheReveal", {2, 2, 0, 0, 0}, {true, true, false, false, false}, true, ShipState::GameOver, false}),
    CaseName);
// clang-format on

// Column 3 keeps only its centre cell, which the draw matches: with the two other
// reachable columns that makes three, and the game goes on.
TEST_F(SpinTest, TheCentreCellCountsInTheAssessmentLikeAnyOther) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            const bool keep = (c == 1 && r <= 2) || (c == 2 && r == 1) || (c == 3 && r == 3);
            if (!keep) {
                s.Card(c, r) = 0;
            }
        }
    }
    s.spin = 1;
    s.DaubCount = 1;
    board.clickLabelspin();
    clock.advance(6);
    scriptDraw({1, 16, s.Card(3, 3), 50, 70}, 0);
    clock.advance(1);
    EXPECT_EQ(s.Ship, ShipState::Playing);
    EXPECT_FALSE(s.ShipPending);
}

} // namespace
} // namespace quillbay::testing
