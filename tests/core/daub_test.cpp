/*
 * Checks what a click on a card cell does to the cell, the score, the spins and the column's
 * result. The scenes draw and reveal five results, often overwrite part of the state, then click
 * and read it back. A click depends on the column's draw and closed flag, the FREE count and a
 * white wild in hand. A daub sets the cell to 0 and starts the line check, which holds up further
 * ball daubs, so scenes that daub repeatedly advance the clock between clicks.
 */
#include "board_fixture.h"

namespace quillbay::testing {
namespace {

using DaubTest = BoardTest;

// Column 2 holds 16 to 20 from top to bottom; every box has opened.
struct DaubCase {
    const char* name;
    int draw;          // column 2's result
    int free;          // FREE symbols on the sheet
    bool columnClosed; // before the click
    int row;           // the clicked cell, 16 + row - 1
    // What the click must lead to. A daub from the column's own result spends it, leaving 0 in the
    // draw, and closes the column; a refused click leaves the draw as it was.
    bool daubs;
    bool closedAfter;
    int drawAfter;
};

class DaubTableTest : public BoardTest, public ::testing::WithParamInterface<DaubCase> {};

// The draw is overwritten after the reveal, so one start serves balls, symbols and spent results
// alike. With a blue wild and row 5, the cell goes from 20 to 0, the sheet scores 200 and the line
// check starts. An untaken white wild is the one result in the table that leaves the column open.
TEST_P(DaubTableTest, AClickDaubsWhatTheColumnsResultAllows) {
    const DaubCase& row = GetParam();
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.Draw(2) = static_cast<std::int16_t>(row.draw);
    s.free = row.free;
    s.ColumnClosed(2) = row.columnClosed;
    const int number = 15 + row.row;

    click(2, row.row);

    EXPECT_EQ(s.Card(2, row.row), row.daubs ? 0 : number);
    EXPECT_EQ(s.ColumnClosed(2), row.closedAfter);
    EXPECT_EQ(s.Draw(2), row.drawAfter);
    EXPECT_EQ(s.stotal, row.daubs ? 200 : 0);
    EXPECT_EQ(s.Picture(cellBox(2, row.row)).picture, row.daubs ? "CHEST" : std::to_string(number));
    EXPECT_EQ(board.timers().enabled(TimerId::LineCheck), row.daubs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Results, DaubTableTest,
    ::testing::Values(
        DaubCase{"MatchingBall", 17, 0, false, 2, true, true, 0},
        DaubCase{"MatchingBallInAClosedColumn", 17, 0, true, 2, true, true, 0},
        DaubCase{"OtherCellOfABallColumnCloses", 17, 0, false, 4, false, true, 17},
        DaubCase{"BlueWildAnyCell", WildBlue, 0, false, 5, true, true, 0},
        DaubCase{"BlueWildInAClosedColumn", WildBlue, 0, true, 5, false, true, WildBlue},
        DaubCase{"FreeAtThreeAnyCell", Free, 3, false, 1, true, true, 0},
        DaubCase{"FreeBelowThreeCloses", Free, 2, false, 1, false, true, Free},
        DaubCase{"SkullCloses", Skull, 0, false, 1, false, true, Skull},
        DaubCase{"MoneyCloses", Money, 0, false, 1, false, true, Money},
        DaubCase{"SpentResultCloses", 0, 0, false, 1, false, true, 0},
        DaubCase{"UntakenWhiteWildStaysOpen", WildWhite, 0, false, 1, false, false, WildWhite}),
    CaseName);
// clang-format on

TEST_F(DaubTest, AClosedBallColumnStillDaubsItsMatchingCell) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    click(2, 4); // not 17: closes the column
    EXPECT_TRUE(s.ColumnClosed(2));
    click(2, 2);
    EXPECT_EQ(s.Card(2, 2), 0);
}

// A ball counts from the draw on, not from the opening of its box: after one second box 4 is still
// shut, yet 47 daubs.
TEST_F(DaubTest, AMatchingNumberDaubsBeforeItsReelBoxHasOpened) {
    startGame({2, 17, 32, 47, 62});
    clock.advance(1000); // only box 1 open
    click(4, 2);         // 47
    EXPECT_EQ(s.Card(4, 2), 0);
}

TEST_F(DaubTest, ABlueWildDaubsOneCellAndShowsUsed) {
    startGame({2, WildBlue, 32, 47, 62});
    revealAll();
    click(2, 5);
    EXPECT_EQ(s.Picture(reelBox(2)).picture, "WILDBLUEZ");
    // Lets the line check finish, so that the second click is refused because the wild is spent
    // and not because the check is running.
    clock.advance(100);
    click(2, 4);
    EXPECT_EQ(s.Card(2, 4), 19);
}

TEST_F(DaubTest, NothingDaubsWhileTheLineCheckOrAFlashRuns) {
    for (TimerId running : {TimerId::LineCheck, TimerId::LineFlash}) {
        startGame({2, 17, 32, 47, 62});
        revealAll();
        // The timer is started without advancing the clock, so the click on the matching 17 falls
        // while it runs.
        timers.enable(running);
        click(2, 2);
        EXPECT_EQ(s.Card(2, 2), 17) << name(running);
    }
}

TEST_F(DaubTest, AClickOnADaubedCellChangesNothingButMayEndAPendingGame) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    click(2, 2);
    // With the line check over, the second click meets only a daubed cell. The copy taken next
    // shows that neither score nor closed columns change.
    clock.advance(100);
    const GameState before = s;
    click(2, 2);
    EXPECT_EQ(s.stotal, before.stotal);
    EXPECT_EQ(s.ColumnClosed, before.ColumnClosed);
    EXPECT_FALSE(board.timers().enabled(TimerId::GameOver));
    s.ShipPending = true;
    click(2, 2);
    EXPECT_TRUE(board.timers().enabled(TimerId::GameOver));
}

TEST_F(DaubTest, WithAGamePendingTheFirstClickStartsTheEndAndStillDaubs) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.ShipPending = true;
    click(2, 2);
    EXPECT_EQ(s.Card(2, 2), 0);
    EXPECT_TRUE(board.timers().enabled(TimerId::GameOver));
    // One tick is enough for the ship to appear. The 200 in the total is the daub's score, so the
    // daub was counted before the game ended.
    clock.advance(1);
    EXPECT_EQ(s.Ship, ShipState::GameOver);
    EXPECT_FALSE(s.ShipPending);
    EXPECT_EQ(s.Picture(ShipCell).picture, "SHIP2");
    EXPECT_EQ(s.PlayerTotal, 200);
}

TEST_F(DaubTest, ADaubScoresTwoHundredAndTwoHundredFiftyOnABonusSheet) {
    for (const bool bonus : {false, true}) {
        startGame({2, 17, 32, 47, 62});
        revealAll();
        s.BonusSheet = bonus;
        // Drops the sounds of the start and the reveal, so that the list holds only what the click
        // played.
        sound.calls.clear();
        click(2, 2);
        EXPECT_EQ(s.stotal, bonus ? 250 : 200);
        EXPECT_EQ(sound.calls, std::vector<int>{106});
    }
}

// The third daub wins 3 spins, or 2 after a symbol, and later ones win 2 each. Five daubs make 3 +
// 2 + 2 = 7, or 2 + 2 + 2 = 6.
struct SpinBonusCase {
    int daubs;
    bool symbolDrawn;
    int spinsAdded;
};

// The fixture's PrintTo accepts only cases with a name, which this struct lacks, so it brings its
// own.
void PrintTo(const SpinBonusCase& tested, std::ostream* out) {
    *out << tested.daubs << " daubs" << (tested.symbolDrawn ? " after a symbol" : "");
}

class SpinBonusTest : public BoardTest, public ::testing::WithParamInterface<SpinBonusCase> {};

TEST_P(SpinBonusTest, ThreeOrMoreDaubsInOneSpinEarnSpins) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.SymbolDrawn = GetParam().symbolDrawn;
    const int spins = s.spin;
    // Cells (1, 1), (2, 2), (3, 1), (4, 2) and (5, 1) share no full line. A paid line would start
    // a flash, and clicks do not daub while one runs.
    const std::array<int, 5> rows{1, 2, 1, 2, 1}; // completes no line
    for (int c = 1; c <= GetParam().daubs; ++c) {
        // A blue wild daubs whatever cell is clicked, but not in a closed column, so the column is
        // opened as well.
        s.Draw(c) = WildBlue;
        s.ColumnClosed(c) = false;
        click(c, rows[static_cast<std::size_t>(c - 1)]);
        clock.advance(50);
    }
    EXPECT_EQ(s.DaubCount, GetParam().daubs);
    EXPECT_EQ(s.spin, spins + GetParam().spinsAdded);
}

INSTANTIATE_TEST_SUITE_P(Daubs, SpinBonusTest,
                         ::testing::Values(SpinBonusCase{2, false, 0}, SpinBonusCase{3, false, 3},
                                           SpinBonusCase{4, false, 5}, SpinBonusCase{5, false, 7},
                                           SpinBonusCase{2, true, 0}, SpinBonusCase{3, true, 2},
                                           SpinBonusCase{4, true, 4}, SpinBonusCase{5, true, 6}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.daubs) +
                                    (tested.param.symbolDrawn ? "DaubsAfterASymbol" : "Daubs");
                         });

TEST_F(DaubTest, AFreeColumnClickedBeforeTheThirdFreeNoLongerDaubs) {
    startGame({Free, 17, 32, 47, Free});
    s.free = 1;
    clock.advance(1000); // FREE in column 1: two
    // With only two FREE counted the click is refused and closes the column. Reaching three later
    // does not reopen it, while column 5, not clicked before, daubs its 64.
    click(1, 3);         // closes column 1
    clock.advance(4000); // FREE in column 5: three
    EXPECT_EQ(s.free, 3);
    click(1, 4);
    EXPECT_EQ(s.Card(1, 4), 4);
    click(5, 4);
    EXPECT_EQ(s.Card(5, 4), 0);
}

TEST_F(DaubTest, AHeldWhiteWildIsSpentByTheFirstDaubEvenOnAMatch) {
    startGame({2, 17, WildWhite, 47, 62});
    revealAll();
    board.clickPicture(reelBox(3));
    click(2, 2); // 17 matches column 2 as well
    EXPECT_EQ(s.Card(2, 2), 0);
    // The wild in hand goes before the column's own match, so 17 stays drawn and the column stays
    // open.
    EXPECT_EQ(s.Draw(2), 17); // the column's own result is not spent
    EXPECT_FALSE(s.ColumnClosed(2));
    EXPECT_FALSE(board.timers().enabled(TimerId::WhiteWildAnimation));
    EXPECT_TRUE(board.timers().enabled(TimerId::WhiteWildClosing));
}

TEST_F(DaubTest, AHeldWhiteWildDaubsInAClosedColumnAndWhileTheLineCheckRuns) {
    startGame({2, 17, WildWhite, 47, 62});
    revealAll();
    board.clickPicture(reelBox(3));
    // Both a closed column and a running line check would stop a blue wild; the white wild daubs
    // 50 all the same and leaves the column open.
    s.ColumnClosed(4) = true;
    timers.enable(TimerId::LineCheck);
    click(4, 5);
    EXPECT_EQ(s.Card(4, 5), 0);
    EXPECT_FALSE(s.ColumnClosed(4));
}

TEST_F(DaubTest, ABlueWildUnderAHeldWhiteWildCanStillDaubOnceMore) {
    startGame({2, WildBlue, WildWhite, 47, 62});
    revealAll();
    board.clickPicture(reelBox(3));
    click(2, 1); // spends the white wild; the blue wild shows Used but stays
    EXPECT_EQ(s.Picture(reelBox(2)).picture, "WILDBLUEZ");
    // The box's picture does not tell whether the result is spent: it already shows the used wild,
    // but the draw still holds it until the second daub sets it to 0.
    EXPECT_EQ(s.Draw(2), WildBlue);
    clock.advance(100); // closing tick and line check
    click(2, 3);
    EXPECT_EQ(s.Card(2, 3), 0);
    EXPECT_EQ(s.Draw(2), 0);
}

} // namespace
} // namespace quillbay::testing
