/*
 * Checks how a click on the centre cell leads from a finished card to the next sheet, and how it
 * ends a game. The tests write cells, line flags, draws and totals straight into the shared state
 * s, then let the virtual clock run the board's timers through line flashes, full-card flash,
 * splash and card reveal. Random values must be scripted before the step that consumes them, so
 * the card is scripted ahead of the click that deals it. Some endings are reached by setting Ship
 * directly instead of playing up to them.
 */
#include "board_fixture.h"

namespace quillbay::testing {
namespace {

class SheetsTest : public BoardTest {
  protected:
    // Plays the current card to its full-card flash's end.
    void finishCard() {
        // A daubed cell holds 0, so with every cell but (1, 1) cleared the single click below
        // completes the card.
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                if (!(c == 1 && r == 1)) {
                    s.Card(c, r) = 0;
                }
            }
        }
        for (int k = 2; k <= 12; ++k) {
            s.LineOpen(k) = k == 6 || k == 11;
        }
        // Copying the cell's number into the draw lets the click daub it, whatever the last draw
        // brought.
        s.Draw(1) = s.Card(1, 1);
        s.ColumnClosed(1) = false;
        click(1, 1);
        // Three rounds of a 50 ms check and twelve 75 ms flash frames, then the full-card flash of
        // 1000 ms and 24 steps of 75 ms: 2850 + 1000 + 1800 = 5650 ms.
        clock.advance(3 * (50 + 12 * 75) + 1000 + 24 * 75);
        ASSERT_EQ(s.OpenLines, 0);
        ASSERT_EQ(s.Picture(ShipCell).picture, "SHIP1");
    }

    // The ship deals the next sheet; its splash and card reveal run.
    void nextSheet(const std::vector<int>& firstDraw) {
        scriptCard();
        board.clickPicture(ShipCell);
        clock.advance(6);
        // Scripted after the six splash ticks and before the 25 reveal steps of 75 ms, because the
        // first draw is made when the last cell has been revealed.
        scriptDraw(firstDraw, s.spin);
        clock.advance(25 * 75);
    }
};

TEST_F(SheetsTest, TheShipDoesNothingDuringTheFullCardFlashAndDealsAfterIt) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            if (!(c == 1 && r == 1)) {
                s.Card(c, r) = 0;
            }
        }
    }
    for (int k = 1; k <= 12; ++k) {
        s.LineOpen(k) = k == 1;
    }
    s.Draw(1) = 1;
    click(1, 1);
    clock.advance(50 + 12 * 75 + 500);
    ASSERT_EQ(s.OpenLines, 100);
    board.clickPicture(ShipCell);
    EXPECT_EQ(board.caption(Label::sheet), "1");
    clock.advance(500 + 24 * 75);
    ASSERT_EQ(s.OpenLines, 0);
    board.clickPicture(ShipCell);
    EXPECT_EQ(board.caption(Label::sheet), "2");
}

TEST_F(SheetsTest, TheNextSheetSettlesTheTotalKeepsTheSpinsAndRevealsANewCard) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    finishCard();
    // Both values are taken before the click, which moves the sheet total into PlayerTotal and
    // shows the new sheet's total as 0.
    const int sheetTotal = s.stotal;
    const int spins = s.spin;
    sound.calls.clear();
    scriptCard();
    board.clickPicture(ShipCell);

    EXPECT_EQ(s.PlayerTotal, sheetTotal);
    EXPECT_EQ(board.caption(Label::ptotal), std::to_string(sheetTotal));
    EXPECT_EQ(board.caption(Label::stotal), "0");
    EXPECT_EQ(s.spin, spins);
    EXPECT_TRUE(s.BonusSheet);
    EXPECT_EQ(s.OpenLines, 12);
    // The centre cell is disabled by the deal while cell 1 takes clicks at once; it is found
    // enabled again a second after the card reveal.
    EXPECT_FALSE(s.Picture(ShipCell).enabled);
    EXPECT_TRUE(s.Picture(1).enabled);
    EXPECT_FALSE(s.LabelspinEnabled);
    EXPECT_TRUE(board.timers().enabled(TimerId::Splash));

    clock.advance(6);
    EXPECT_EQ(sound.calls.front(), 104);
    EXPECT_TRUE(board.timers().enabled(TimerId::CardReveal)); // the card reveal, not a normal draw
    EXPECT_TRUE(s.NormalDraw);
    scriptDraw({3, 18, 33, 48, 63}, s.spin);
    clock.advance(25 * 75);
    // The deal itself charged nothing; the first draw, made at the end of the reveal, takes the
    // spin.
    EXPECT_EQ(s.spin, spins - 1);
    EXPECT_TRUE(s.LabelspinEnabled);
    clock.advance(1000);
    EXPECT_TRUE(s.Picture(ShipCell).enabled);
}

TEST_F(SheetsTest, SheetsAlternateNormalAndBonus) {
    startGame({2, 17, 32, 47, 62});
    // Sheet 1 is recorded before the loop, so the list ends with four entries, one for each sheet.
    std::vector<bool> bonus{s.BonusSheet};
    for (int sheet = 2; sheet <= 4; ++sheet) {
        revealAll();
        finishCard();
        nextSheet({2, 17, 32, 47, 62});
        bonus.push_back(s.BonusSheet);
    }
    EXPECT_EQ(bonus, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(board.caption(Label::sheet), "4");
}

// A tenthScore of 0 leaves the table empty. finalTotal is the whole total at the last click,
// including the 200 points scored after the game-over event.
struct GameEndCase {
    const char* name;
    int tenthScore;
    int finalTotal;
    ShipState ship;
    bool entersTable;
};

class GameEndTest : public SheetsTest, public ::testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndTest, TheGameOverShipEndsTheGameAndATotalAboveTheTenthEntersTheTable) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    if (GetParam().tenthScore > 0) {
        files.fillTableDownTo(GetParam().tenthScore);
    }
    // The total is built in two parts: for 5001, the event settles 4801 and the ship click adds
    // the 200 set later.
    s.stotal = GetParam().finalTotal - 200;
    s.ShipPending = true;
    click(2, 1); // does not daub: 16 is not 17; starts the game-over event
    clock.advance(1);
    ASSERT_EQ(s.Ship, ShipState::GameOver);
    EXPECT_EQ(s.Picture(ShipCell).picture, "SHIP2");
    board.clickLabelspin();
    EXPECT_FALSE(board.timers().enabled(TimerId::Splash)); // no more spins
    s.stotal = 200; // points scored after the game-over event still count
    sound.calls.clear();
    board.clickPicture(ShipCell);
    EXPECT_EQ(s.Ship, GetParam().ship);
    EXPECT_EQ(s.PlayerTotal, GetParam().finalTotal);
    EXPECT_EQ(board.caption(Label::ptotal), std::to_string(GetParam().finalTotal));
    EXPECT_EQ(windows.highScoreEntries, GetParam().entersTable ? 1 : 0);
    EXPECT_EQ(sound.count(115), GetParam().entersTable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, GameEndTest,
    ::testing::Values(GameEndCase{"EqualToTheTenthStaysOut", 5000, 5000, ShipState::Ended, false},
                      GameEndCase{"BelowTheTenthStaysOut", 5000, 4000, ShipState::Ended, false},
                      GameEndCase{"AboveTheTenthEnters", 5000, 5001, ShipState::EntersTable, true},
                      GameEndCase{"AnEmptyTableTakesAnyPositiveTotal", 0, 200,
                                  ShipState::EntersTable, true}),
    CaseName);

// A table edited by hand need not be in order: its tenth entry may be the best.
// The total enters when it beats any entry, as the high-score window then
// places it, and stays out when it beats none.
TEST_F(SheetsTest, OnATableOutOfOrderTheTotalEntersWhenItBeatsAnyEntry) {
    // 300 only ties with entry 5 and stays out; 500 beats that entry alone and gets in, though it
    // is far below the 9000 in tenth place.
    for (const bool beatsOne : {false, true}) {
        startGame({2, 17, 32, 47, 62});
        revealAll();
        files.fillTableDownTo(1000);
        files.table(5).Score = 300;
        files.table(10).Score = 9000;
        s.stotal = beatsOne ? 500 : 300;
        s.Ship = ShipState::GameOver;
        // The counter runs on across both passes, so it is cleared before each click.
        windows.highScoreEntries = 0;
        board.clickPicture(ShipCell);
        EXPECT_EQ(s.Ship, beatsOne ? ShipState::EntersTable : ShipState::Ended) << beatsOne;
        EXPECT_EQ(windows.highScoreEntries, beatsOne ? 1 : 0) << beatsOne;
    }
}

TEST_F(SheetsTest, AShipClickBeforeTheLastRevealEndsEndsTheGameAtOnce) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.stotal = 500;
    s.Ship = ShipState::GameOver; // as set by the last-spin assessment of a spin that drew a symbol
    // Puts the reveal back to box 3, as if the click came with three boxes still to open. The 3000
    // ms below give them time to open, and neither the SHIP2 picture nor an earlier Ship value may
    // come back.
    timers.enable(TimerId::ReelReveal);
    s.RevealStep = 3;
    board.clickPicture(ShipCell);
    EXPECT_EQ(s.Ship, ShipState::EntersTable);
    clock.advance(3000);
    EXPECT_NE(s.Picture(ShipCell).picture, "SHIP2");
    EXPECT_EQ(s.Ship, ShipState::EntersTable);
}

TEST_F(SheetsTest, ACentreClickWithLinesOpenDealsNothingAndEndsNothing) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    board.clickPicture(ShipCell);
    EXPECT_EQ(board.caption(Label::sheet), "1");
    EXPECT_EQ(s.Ship, ShipState::Playing);
}

// Only a total on its way into the table can be saved; a saved table stays
// saved until the next game.
TEST_F(SheetsTest, TheTableSavedSetsShipFourOnlyFromThree) {
    for (const ShipState before : {ShipState::Playing, ShipState::GameOver, ShipState::Ended,
                                   ShipState::EntersTable, ShipState::TableSaved}) {
        s.Ship = before;
        board.tableSaved();
        // The comparison relies on EntersTable and TableSaved being the highest values of
        // ShipState; a new value placed after them would be expected to turn into TableSaved too.
        EXPECT_EQ(s.Ship, before >= ShipState::EntersTable ? ShipState::TableSaved : before)
            << before;
    }
}

} // namespace
} // namespace quillbay::testing
