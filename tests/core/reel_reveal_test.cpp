/*
 * Checks how the five reel boxes open, one a second, and what each special symbol does as its box
 * opens, then how a white wild is taken up, held and spent. A test deals a spin with startGame,
 * overwrites the state it cares about, and advances the clock up to or just past the tick in
 * question. State and scripted rolls must be in place before the tick that reads them. A column
 * opens for play only once its symbol has taken effect, and RevealStep names the box that is next.
 */
#include "board_fixture.h"

namespace quillbay::testing {
namespace {

using RevealTest = BoardTest;

TEST_F(RevealTest, TheRevealOpensOneBoxASecondLeftToRight) {
    startGame({2, 17, 32, 47, 62});
    // Stopping at 999 ms and then adding 1 pins the tick to exactly one second.
    clock.advance(999);
    EXPECT_EQ(reelPictures()[0], "BLANKB");
    clock.advance(1);
    // The reel picture of a number is named 100 higher than the number: 2 shows as 102 and 17 as
    // 117.
    EXPECT_EQ(reelPictures(),
              (std::vector<std::string>{"102", "BLANKB", "BLANKB", "BLANKB", "BLANKB"}));
    EXPECT_TRUE(s.Picture(reelBox(1)).enabled);
    EXPECT_FALSE(s.Picture(reelBox(2)).enabled);
    EXPECT_FALSE(s.ColumnClosed(1));
    EXPECT_TRUE(s.ColumnClosed(2));
    clock.advance(4000);
    EXPECT_EQ(reelPictures(), (std::vector<std::string>{"102", "117", "132", "147", "162"}));
    // One past the last box. The game-over event stays off because Ship is still Playing.
    EXPECT_EQ(s.RevealStep, 6);
    EXPECT_FALSE(board.timers().enabled(TimerId::ReelReveal));
    EXPECT_FALSE(board.timers().enabled(TimerId::GameOver));
}

struct FreeCase {
    int freeBefore;
    int freeAfter;
    int spinsAdded;
};

void PrintTo(const FreeCase& tested, std::ostream* out) {
    *out << "FREE " << tested.freeBefore << " before";
}

class FreeTest : public BoardTest, public ::testing::WithParamInterface<FreeCase> {};

// The count stops at three: going from 2 to 3 adds a spin, and a further one leaves the count at 3
// but adds a spin again. The count is set after the spin is dealt and before box 1 opens, so just
// one free symbol acts on it.
TEST_P(FreeTest, ThreeFreeAddASpinAndEveryLaterOneAnother) {
    startGame({Free, 17, 32, 47, 62});
    s.free = GetParam().freeBefore;
    const int spins = s.spin;
    clock.advance(1000);
    EXPECT_EQ(s.free, GetParam().freeAfter);
    EXPECT_EQ(s.spin, spins + GetParam().spinsAdded);
    EXPECT_EQ(sound.calls.back(), 110);
}

INSTANTIATE_TEST_SUITE_P(Counts, FreeTest,
                         ::testing::Values(FreeCase{0, 1, 0}, FreeCase{2, 3, 1}, FreeCase{3, 3, 1}),
                         [](const auto& tested) {
                             return "From" + std::to_string(tested.param.freeBefore);
                         });

// Both rounds start from 200, so the totals show the gain alone: 200 + 1000 = 1200, and 200 + 1500
// = 1700 on a bonus sheet.
TEST_F(RevealTest, MoneyPaysAThousandAndFifteenHundredOnABonusSheet) {
    for (const bool bonus : {false, true}) {
        startGame({Money, 17, 32, 47, 62});
        s.BonusSheet = bonus;
        s.stotal = 200;
        clock.advance(1000);
        EXPECT_EQ(s.stotal, bonus ? 1700 : 1200);
        EXPECT_EQ(sound.calls.back(), 113);
    }
}

struct HalvingCase {
    int before;
    int after;
};

void PrintTo(const HalvingCase& tested, std::ostream* out) {
    *out << tested.before << " to " << tested.after;
}

class SkullTest : public BoardTest, public ::testing::WithParamInterface<HalvingCase> {};

TEST_P(SkullTest, ASkullOnANormalSheetHalvesTheSheetTotalToEven) {
    startGame({Skull, 17, 32, 47, 62});
    s.stotal = GetParam().before;
    clock.advance(1000);
    EXPECT_EQ(s.stotal, GetParam().after);
    EXPECT_EQ(board.caption(Label::stotal), std::to_string(GetParam().after));
    EXPECT_FALSE(s.ColumnClosed(1)); // open once the skull has taken effect
    EXPECT_EQ(s.RevealStep, 2);
    EXPECT_EQ(sound.calls.back(), 109);
}

// Halves go to the even neighbour: 62.5 gives 62, 37.5 gives 38, 0.5 gives 0 and 1.5 gives 2.
// Plain integer division would fail for 75 and 3, and rounding up would fail for 125 and 1.
INSTANTIATE_TEST_SUITE_P(Totals, SkullTest,
                         ::testing::Values(HalvingCase{1000, 500}, HalvingCase{250, 125},
                                           HalvingCase{125, 62}, HalvingCase{75, 38},
                                           HalvingCase{1, 0}, HalvingCase{0, 0}, HalvingCase{3, 2}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.before) + "To" +
                                    std::to_string(tested.param.after);
                         });

// The second skull halves what the first one left, 500, and not the total the spin began with.
TEST_F(RevealTest, TwoSkullsInOneSpinHalveTwice) {
    startGame({Skull, Skull, 32, 47, 62});
    s.stotal = 1000;
    clock.advance(1000);
    EXPECT_EQ(s.stotal, 500);
    clock.advance(1000);
    EXPECT_EQ(s.stotal, 250);
}

class BonusSkullTest : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(BonusSkullTest, OnABonusSheetEveryRollEitherTurnsTheSkullOrHalves) {
    const int roll = GetParam();
    startGame({Skull, 17, 32, 47, 62});
    s.BonusSheet = true;
    s.stotal = 1000;
    // Rolls run from 1 to 10 and the script counts from 0, hence roll - 1. Rolls 1 to 5 turn the
    // skull and 6 to 10 halve the total.
    random.script(chance(roll - 1, 10));
    clock.advance(1000);
    const bool turns = roll <= 5;
    EXPECT_EQ(s.stotal, turns ? 1000 : 500);
    // While the skull turns, the step stays at 1 and the reveal timer is off, so no further box
    // opens under the animation. The last frame moves the step on.
    EXPECT_EQ(s.RevealStep, turns ? 1 : 2); // only a halving advances at once
    EXPECT_EQ(board.timers().enabled(TimerId::BlueWildAnimation), turns);
    EXPECT_EQ(board.timers().enabled(TimerId::ReelReveal), !turns);
    EXPECT_EQ(s.ColumnClosed(1), turns);
}

// Range leaves out its end, so this runs rolls 1 to 10.
INSTANTIATE_TEST_SUITE_P(Rolls, BonusSkullTest, ::testing::Range(1, 11),
                         [](const auto& tested) { return "Roll" + std::to_string(tested.param); });

TEST_F(RevealTest, ASkullTurningIntoABlueWildRestsASecondThenAnimatesTwelveFrames) {
    // 17 - 15 is 2, an ordinary number for column 1, so only box 2 holds a skull.
    startGame({17 - 15, Skull, 32, 47, 62});
    s.BonusSheet = true;
    clock.advance(1000);          // box 1
    // Scripted only now, just before the second box opens, since box 1 needs no roll.
    random.script(chance(4, 10)); // roll 5
    clock.advance(1000);          // box 2: the skull
    EXPECT_EQ(s.Picture(reelBox(2)).picture, "SKULL");
    EXPECT_EQ(s.BlueWildColumn, 2);
    sound.calls.clear();
    clock.advance(999);
    EXPECT_EQ(s.Picture(reelBox(2)).picture, "SKULL");
    clock.advance(1);
    EXPECT_EQ(s.Picture(reelBox(2)).picture, "WILDBLUEA");
    EXPECT_EQ(s.Draw(2), WildBlue);
    EXPECT_EQ(sound.calls, std::vector<int>{111});
    EXPECT_EQ(board.timers().interval(TimerId::BlueWildAnimation), 75);
    const std::vector<std::string> frames{"WILDBLUEB", "WILDBLUEC", "WILDBLUE", "WILDBLUEA"};
    // Frame 1 was shown at the end of the rest, so the loop starts at 2. Frame 2 takes index 0,
    // WILDBLUEB; frame 12 takes (12 - 2) % 4 = 2, WILDBLUE, the picture that stays.
    for (int f = 2; f <= 12; ++f) {
        clock.advance(75);
        EXPECT_EQ(s.Picture(reelBox(2)).picture, frames[static_cast<std::size_t>((f - 2) % 4)]);
    }
    EXPECT_FALSE(board.timers().enabled(TimerId::BlueWildAnimation));
    // The timer serves both the rest and the frames, so its interval must go back to 1000 ms for
    // the next skull to rest.
    EXPECT_EQ(board.timers().interval(TimerId::BlueWildAnimation), 1000);
    EXPECT_FALSE(s.ColumnClosed(2));
    EXPECT_EQ(s.RevealStep, 3);
    clock.advance(999);
    EXPECT_EQ(s.Picture(reelBox(3)).picture, "BLANKB");
    clock.advance(1);
    EXPECT_EQ(s.Picture(reelBox(3)).picture, "132"); // one second after the last frame
}

// The interval is set back at the end of a full animation, but a new spin can stop one midway with
// 75 ms still set. If that value survived, the second skull would turn 75 ms after its box opened
// and the check at 999 ms would fail.
TEST_F(RevealTest, AfterAnAnimationCutShortTheNextSkullStillRestsASecond) {
    startGame({Skull, 17, 32, 47, 62});
    s.BonusSheet = true;
    random.script(chance(0, 10));
    // One second opens the box, the next is the rest and ends with frame 1, and 75 ms more shows
    // frame 2.
    clock.advance(1000 + 1000 + 75); // the skull turns: two frames shown
    ASSERT_EQ(board.timers().interval(TimerId::BlueWildAnimation), 75);
    spin({Skull, 18, 33, 48, 63}); // the normal draw stops the animation
    random.script(chance(0, 10));
    clock.advance(1000);
    ASSERT_EQ(s.Picture(reelBox(1)).picture, "SKULL");
    clock.advance(999);
    EXPECT_EQ(s.Picture(reelBox(1)).picture, "SKULL");
    clock.advance(1);
    EXPECT_EQ(s.Picture(reelBox(1)).picture, "WILDBLUEA");
}

TEST_F(RevealTest, ABlueWildBornInColumnFiveEndsTheReveal) {
    startGame({2, 17, 32, 47, Skull});
    s.BonusSheet = true;
    // Set to GameOver so that the last check means something: with a plain number in box 5 this
    // state does start the game-over event, as a later test shows.
    s.Ship = ShipState::GameOver;
    clock.advance(4000);
    random.script(chance(0, 10));
    clock.advance(1000);
    // The rest ends with frame 1, and eleven more frames at 75 ms complete the twelve: 1000 + 825
    // = 1825 ms.
    clock.advance(1000 + 11 * 75);
    EXPECT_EQ(s.Picture(reelBox(5)).picture, "WILDBLUE");
    // There is no sixth box to move on to, so the step stays at 5, unlike the 6 left by a plain
    // number.
    EXPECT_EQ(s.RevealStep, 5);
    EXPECT_FALSE(board.timers().enabled(TimerId::ReelReveal));
    EXPECT_FALSE(board.timers().enabled(TimerId::GameOver));
}

TEST_F(RevealTest, TheFifthBoxStartsTheGameOverEventOnlyWhenShipIsOne) {
    startGame({2, 17, 32, 47, 62});
    s.Ship = ShipState::GameOver;
    clock.advance(4000);
    EXPECT_FALSE(board.timers().enabled(TimerId::GameOver));
    clock.advance(1000);
    EXPECT_TRUE(board.timers().enabled(TimerId::GameOver));
    // The event is due one millisecond after the fifth box opens, and it changes the ship's
    // picture.
    clock.advance(1);
    EXPECT_EQ(s.Picture(ShipCell).picture, "SHIP2");
}

TEST_F(RevealTest, TheFirstRevealStepEnablesTheShipCell) {
    startGame({2, 17, 32, 47, 62});
    s.Picture(ShipCell).enabled = false;
    clock.advance(1000);
    EXPECT_TRUE(s.Picture(ShipCell).enabled);
}

// Taking up a white wild, by the state of its column.
struct TakeUpCase {
    const char* name;
    int draw;
    bool columnClosed;
    // 0 means that no white wild is held; otherwise the column it was taken from.
    int whiteWildColumn;
    bool takesUp;
};

class TakeUpTest : public BoardTest, public ::testing::WithParamInterface<TakeUpCase> {};

// Each refused case breaks just one condition of the accepted one, so a failure points to the
// condition that was lost. Taking up a wild sets its column's draw to 0, so the same wild cannot
// be taken a second time.
TEST_P(TakeUpTest, OnlyAnOpenWhiteWildIsTakenUpAndOnlyOneAtATime) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    // Written over a finished reveal, because column 3 was dealt a plain number and is already
    // open.
    s.Draw(3) = static_cast<std::int16_t>(GetParam().draw);
    s.ColumnClosed(3) = GetParam().columnClosed;
    s.WhiteWildColumn = static_cast<std::int16_t>(GetParam().whiteWildColumn);
    board.clickPicture(reelBox(3));
    EXPECT_EQ(s.WhiteWildColumn, GetParam().takesUp ? 3 : GetParam().whiteWildColumn);
    EXPECT_EQ(s.Draw(3), GetParam().takesUp ? 0 : GetParam().draw);
    EXPECT_EQ(board.timers().enabled(TimerId::WhiteWildAnimation), GetParam().takesUp);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeUpTest,
                         ::testing::Values(TakeUpCase{"OpenWhiteWild", WildWhite, false, 0, true},
                                           TakeUpCase{"ClosedColumn", WildWhite, true, 0, false},
                                           TakeUpCase{"NotAWhiteWild", WildBlue, false, 0, false},
                                           TakeUpCase{"AnotherIsHeld", WildWhite, false, 1, false}),
                         CaseName);

TEST_F(RevealTest, AHeldWhiteWildTurnsUntilSpentThenShowsUsed) {
    startGame({2, 17, WildWhite, 47, 62});
    revealAll();
    sound.calls.clear();
    board.clickPicture(reelBox(3));
    EXPECT_EQ(sound.calls, std::vector<int>{111});
    EXPECT_EQ(s.Picture(reelBox(3)).picture, "WILDWHITE");
    // The click shows the plain picture itself, so the first tick moves to A. The fifth entry
    // proves that the cycle starts over.
    const std::vector<std::string> frames{"WILDWHITEA", "WILDWHITEB", "WILDWHITEC", "WILDWHITE",
                                          "WILDWHITEA"};
    for (const std::string& frame : frames) {
        clock.advance(75);
        EXPECT_EQ(s.Picture(reelBox(3)).picture, frame);
    }
    click(5, 5); // any undaubed cell of the card
    EXPECT_EQ(s.Card(5, 5), 0);
    EXPECT_EQ(s.WhiteWildColumn, 3); // held until the closing tick
    // Spending the wild only marks it; the closing tick, one millisecond later, shows it as used
    // and frees the hold for another.
    clock.advance(1);
    EXPECT_EQ(s.Picture(reelBox(3)).picture, "WILDWHITEZ");
    EXPECT_EQ(s.WhiteWildColumn, 0);
    // Four frame lengths: an animation still running would have replaced the used picture by now.
    clock.advance(300);
    EXPECT_EQ(s.Picture(reelBox(3)).picture, "WILDWHITEZ");
}

TEST_F(RevealTest, AWhiteWildLeftUnspentIsStillHeldDuringTheNextSpin) {
    startGame({2, 17, WildWhite, 47, 62});
    revealAll();
    board.clickPicture(reelBox(3));
    // The new spin gives column 3 a number of its own, yet the hold stays with that column, and
    // its box is the one marked as used at the end.
    spin({6, 21, 36, 51, 66});
    EXPECT_EQ(s.WhiteWildColumn, 3);
    EXPECT_FALSE(board.timers().enabled(TimerId::WhiteWildAnimation)); // no more animation
    click(1, 1);
    EXPECT_EQ(s.Card(1, 1), 0);
    clock.advance(1);
    EXPECT_EQ(s.Picture(reelBox(3)).picture, "WILDWHITEZ");
}

} // namespace
} // namespace quillbay::testing
