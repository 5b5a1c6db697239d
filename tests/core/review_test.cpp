#include "board_fixture.h"

#include <algorithm>

namespace quillbay::testing {
namespace {

using ReviewTest = BoardTest;

// How a timer's countdown reacts to what one event does to it. Timer5 (50 ms,
// one harmless tick) is switched on at 0; at 30 ms one event touches it.
struct RestartCase {
    const char* name;
    void (*event)(Timers&);
    std::int64_t firstTick;
};

class TimerRestartTest : public BoardTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(TimerRestartTest, OneEventRestartsTheCountdownOrLeavesIt) {
    board.load();
    timers.enable(TimerId::LineCheck);
    clock.advance(30);
    GetParam().event(timers);
    EXPECT_EQ(clock.nextDue(), GetParam().firstTick);
    EXPECT_EQ(clock.step(), TimerId::LineCheck);
    EXPECT_EQ(clock.now(), GetParam().firstTick);
}

INSTANTIATE_TEST_SUITE_P(
    Events, TimerRestartTest,
    ::testing::Values(
        RestartCase{"Untouched", [](Timers&) {}, 50},
        RestartCase{"EnabledAgain", [](Timers& timers) { timers.enable(TimerId::LineCheck); }, 50},
        RestartCase{"OffAndOnAgain",
                    [](Timers& timers) {
                        timers.disable(TimerId::LineCheck);
                        timers.enable(TimerId::LineCheck);
                    },
                    80},
        RestartCase{"RetimedLonger",
                    [](Timers& timers) { timers.setInterval(TimerId::LineCheck, 60); }, 90},
        RestartCase{"RetimedToItsOwnInterval",
                    [](Timers& timers) { timers.setInterval(TimerId::LineCheck, 50); }, 80}),
    CaseName);

// The cells are enabled from the deal on, while the reveal still replaces their
// pictures: a click daubs by the previous spin's results, and the daub stays.
TEST_F(ReviewTest, ACellClickedDuringTheCardRevealDaubsByThePreviousDrawAndKeepsItsChest) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    const std::vector<std::string> reels = reelPictures();
    scriptCard();
    scriptDraw({3, 18, 33, 48, 63}, SpinsAtNewGame);
    board.startNewGame();
    clock.advance(1); // dealt; no cell revealed yet

    click(2, 2); // 17, the previous spin's ball of column 2
    EXPECT_EQ(s.Card(2, 2), 0);
    EXPECT_EQ(s.stotal, 200);
    EXPECT_EQ(s.DaubCount, 1);
    EXPECT_EQ(reelPictures(), reels);

    clock.advance(25 * 75);
    EXPECT_EQ(s.Picture(cellBox(2, 2)).picture, "CHEST");
    EXPECT_EQ(s.Picture(cellBox(2, 3)).picture, "18");
    EXPECT_EQ(s.spin, 19);
    revealAll();
    spin({4, 19, 34, 49, 64});
    EXPECT_EQ(s.spin, 18); // the daub counts for the first draw, which is charged again
}

// A white wild placed while a line flashes: the check it starts takes the line
// anew. A new line flashes from its first frame with its own award; no line
// leaves the rest of the flash drawing nothing.
struct FlashCase {
    const char* name;
    int wildCell; // the cell of row 2 or 4 in column 5 that the wild daubs
    int winLineAfterCheck;
    int finalSheetTotal;
    const char* wildCellPicture; // at the end
};

class FlashInterruptTest : public BoardTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(FlashInterruptTest, AWhiteWildDaubDuringALineFlashTakesTheLineAnew) {
    startGame({1, 17, WildWhite, 47, 62});
    revealAll();
    for (int c = 1; c <= 5; ++c) {
        if (c > 1) {
            s.Card(c, 1) = 0; // row 1 waits for (1, 1)
        }
        if (c < 5) {
            s.Card(c, 2) = 0; // row 2 waits for (5, 2)
        }
    }
    sound.calls.clear();
    click(1, 1);
    clock.advance(50 + 3 * 75); // row 1 has shown three frames
    ASSERT_EQ(s.WinLine, 1);
    ASSERT_EQ(s.Picture(cellBox(1, 1)).picture, "CHESTC");

    board.clickPicture(reelBox(3));
    click(5, GetParam().wildCell);
    ASSERT_EQ(s.Card(5, GetParam().wildCell), 0);
    clock.advance(50);
    EXPECT_EQ(s.WinLine, GetParam().winLineAfterCheck);
    EXPECT_TRUE(board.timers().enabled(TimerId::LineFlash));

    clock.advance(2000);
    EXPECT_FALSE(board.timers().enabled(TimerId::LineFlash));
    EXPECT_EQ(s.stotal, GetParam().finalSheetTotal);
    EXPECT_EQ(sound.count(107), GetParam().winLineAfterCheck > 0 ? 2 : 1);
    EXPECT_EQ(s.Picture(cellBox(1, 1)).picture, "CHESTC"); // row 1's flash never finished
    EXPECT_EQ(s.Picture(cellBox(5, GetParam().wildCell)).picture, GetParam().wildCellPicture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlashInterruptTest,
    ::testing::Values(FlashCase{"CompletesRowTwo", 2, 2, 200 + 1000 + 200 + 1000, "CHESTD"},
                      FlashCase{"CompletesNothing", 4, 0, 200 + 1000 + 200, "CHEST"}),
    CaseName);

// The reel boxes keep what was drawn, whatever becomes of the result.
TEST_F(ReviewTest, ReelKeepsTheDrawnValueAfterDrawIsSpentOrTurned) {
    startGame({2, 17, 32, 47, Skull});
    s.BonusSheet = true;
    clock.advance(4000);
    random.script(chance(0, 10)); // the skull turns
    clock.advance(1000 + 1000);
    ASSERT_EQ(s.Draw(5), WildBlue);
    EXPECT_EQ(s.Reel(5), ReelValue{std::string("SKULL")});
    click(2, 2);
    ASSERT_EQ(s.Draw(2), 0);
    EXPECT_EQ(s.Reel(2), ReelValue{std::int16_t{117}});
}

// After a game has ended, a new game accepts spins again, from its first draw on.
TEST_F(ReviewTest, ANewGameAfterAnEndedGameTakesSpinsOnceItsFirstDrawIsMade) {
    startGame({2, 17, 32, 47, 62});
    for (const ShipState ended :
         {ShipState::Ended, ShipState::EntersTable, ShipState::TableSaved}) {
        s.Ship = ended;
        scriptCard();
        scriptDraw({2, 17, 32, 47, 62}, SpinsAtNewGame);
        board.startNewGame();
        clock.advance(1 + 24 * 75);
        EXPECT_EQ(s.Ship, ShipState::Playing) << ended;
        board.clickLabelspin();
        EXPECT_FALSE(board.timers().enabled(TimerId::Splash)) << ended; // not yet enabled
        clock.advance(75);
        board.clickLabelspin();
        EXPECT_TRUE(board.timers().enabled(TimerId::Splash)) << ended;
        clock.advance(6);
        scriptDraw({2, 17, 32, 47, 62}, s.spin);
        clock.advance(1);
    }
}

// The pending end started by a click on the centre cell itself: that click ends
// nothing, since Ship is still 0; the event follows, and the next click ends it.
TEST_F(ReviewTest, APendingEndStartedFromTheCentreCellEndsAtTheNextCentreClick) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.stotal = 12500;
    s.ShipPending = true;
    board.clickPicture(ShipCell);
    EXPECT_EQ(s.Ship, ShipState::Playing);
    EXPECT_EQ(windows.highScoreEntries, 0);
    clock.advance(1);
    EXPECT_EQ(s.Ship, ShipState::GameOver);
    EXPECT_EQ(board.caption(Label::ptotal), "12500");
    board.clickPicture(ShipCell);
    EXPECT_EQ(s.Ship, ShipState::EntersTable);
    EXPECT_EQ(windows.highScoreEntries, 1);
}

// The generator is re-seeded before each column of a draw and again before each
// symbol pick; the skull roll of a bonus sheet draws without one.
TEST_F(ReviewTest, ADrawReseedsPerColumnAndPerSymbolPick) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    random.reseeds = 0;
    spin({3, Free, 33, WildBlue, Skull});
    EXPECT_EQ(random.reseeds, 5 + 3);
    s.BonusSheet = true;
    random.script(chance(9, 10));
    revealAll();
    EXPECT_EQ(random.reseeds, 5 + 3);
}

// The load, the new game, the next-sheet deal and the normal draw stop Timer0 to
// Timer8 together and leave Timer9, Timer10, timer11 and timer00 alone; each then
// starts its own next phase, and a one-tick handler stops itself.
struct GroupCase {
    const char* name;
    void (*event)(Board&);
    std::vector<TimerId> onAfter; // of Timer0 to Timer8
    std::vector<TimerId> selfOff; // of the others
};

class TimerGroupTest : public BoardTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(TimerGroupTest, AResetStopsTimerZeroToEightAndNoOther) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.OpenLines = 0; // a finished card, so that the ship deals
    for (const TimerSpec& spec : TimerTable) {
        timers.enable(spec.id);
    }
    GetParam().event(board);
    for (const TimerSpec& spec : TimerTable) {
        const bool inGroup = index(spec.id) <= index(TimerId::FullCardFlash);
        const auto& list = inGroup ? GetParam().onAfter : GetParam().selfOff;
        const bool listed = std::find(list.begin(), list.end(), spec.id) != list.end();
        EXPECT_EQ(board.timers().enabled(spec.id), inGroup == listed) << spec.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, TimerGroupTest,
    ::testing::Values(GroupCase{"Load", [](Board& b) { b.load(); }, {}, {}},
                      GroupCase{"NewGame",
                                [](Board& b) { b.tick(TimerId::NewGameDeal); },
                                {TimerId::CardReveal},
                                {}},
                      // The line work a daub in the splash started goes on after the draw.
                      GroupCase{"NormalDraw",
                                [](Board& b) { b.tick(TimerId::NormalDraw); },
                                {TimerId::ReelReveal, TimerId::LineCheck, TimerId::LineFlash,
                                 TimerId::FullCardFlash},
                                {TimerId::NormalDraw}},
                      GroupCase{"NextSheet", [](Board& b) { b.clickPicture(ShipCell); }, {}, {}}),
    CaseName);

// Exit during a line flash: every timer stops at once, the closing sound comes
// after a tick, and the program ends four seconds later.
TEST_F(ReviewTest, ExitDuringALineFlashStopsItAndEndsTheProgramFourSecondsLater) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    for (int c = 2; c <= 5; ++c) {
        s.Card(c, 1) = 0;
    }
    s.Draw(1) = 1;
    click(1, 1);
    clock.advance(50 + 75);
    ASSERT_TRUE(board.timers().enabled(TimerId::LineFlash));
    sound.calls.clear();
    board.startExitSequence();
    for (const TimerSpec& spec : TimerTable) {
        EXPECT_EQ(board.timers().enabled(spec.id), spec.id == TimerId::ExitSequence) << spec.name;
    }
    clock.advance(1);
    EXPECT_EQ(sound.calls, std::vector<int>{105});
    clock.advance(3999);
    EXPECT_EQ(windows.programEnds, 0);
    clock.advance(1);
    EXPECT_EQ(windows.programEnds, 1);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    EXPECT_EQ(s.Picture(cellBox(1, 1)).picture, "CHESTA"); // the flash stopped where it was
}

} // namespace
} // namespace quillbay::testing
