#include "board_fixture.h"
#include "line_table.h"

#include <algorithm>
#include <array>

namespace quillbay::testing {
namespace {

class LinesTest : public BoardTest {
  protected:
    // A revealed card with every cell daubed but (c, r), and every line that
    // does not pass through it already paid.
    void daubAllBut(int c, int r) {
        startGame({2, 17, 32, 47, 62});
        revealAll();
        for (int cc = 1; cc <= 5; ++cc) {
            for (int rr = 1; rr <= 5; ++rr) {
                if (cc != c || rr != r) {
                    s.Card(cc, rr) = 0;
                }
            }
        }
        s.OpenLines = 0;
        for (int k = 1; k <= 12; ++k) {
            bool through = false;
            for (const CellRef& cell : line(k)) {
                through = through || (cell.c == c && cell.r == r);
            }
            s.LineOpen(k) = through;
            s.OpenLines = static_cast<std::int16_t>(s.OpenLines + (through ? 1 : 0));
        }
        s.Draw(c) = s.Card(c, r);
        s.ColumnClosed(c) = false;
    }

    // Runs the clock tick by tick, noting each line the check hands to the flash.
    std::vector<int> linesPaidWithin(std::int64_t milliseconds) {
        std::vector<int> paid;
        const std::int64_t end = clock.now() + milliseconds;
        while (auto ticked = clock.step(end - clock.now())) {
            if (*ticked == TimerId::LineCheck && s.WinLine > 0) {
                paid.push_back(s.WinLine);
            }
        }
        return paid;
    }
};

// The twelve lines as the player sees them, by box (row by row, 1 to 25), in
// the order the check pays them; written out here rather than taken from the
// game's own table.
struct LineCase {
    const char* name;
    int line;
    std::array<int, 5> boxes;
};

class EveryLineTest : public LinesTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(EveryLineTest, FiveDaubsInLineArePaidAsThatLineAndFlashJustThoseCells) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    const std::array<int, 5>& boxes = GetParam().boxes;
    const auto column = [](int box) { return (box - 1) % 5 + 1; };
    const auto row = [](int box) { return (box - 1) / 5 + 1; };
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        s.Card(column(boxes[i]), row(boxes[i])) = 0;
    }
    const int last = boxes.back();
    s.Draw(column(last)) = s.Card(column(last), row(last));
    s.ColumnClosed(column(last)) = false;
    board.clickPicture(last);
    ASSERT_EQ(s.Card(column(last), row(last)), 0);
    clock.advance(50);
    EXPECT_EQ(s.WinLine, GetParam().line);
    clock.advance(75);
    for (int box = 1; box <= 25; ++box) {
        const bool inLine = std::find(boxes.begin(), boxes.end(), box) != boxes.end();
        EXPECT_EQ(s.Picture(box).picture == "CHESTA", inLine) << box;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, EveryLineTest,
    ::testing::Values(
        LineCase{"Row1", 1, {1, 2, 3, 4, 5}},
        LineCase{"Row2", 2, {6, 7, 8, 9, 10}},
        LineCase{"Row3", 3, {11, 12, 13, 14, 15}},
        LineCase{"Row4", 4, {16, 17, 18, 19, 20}},
        LineCase{"Row5", 5, {21, 22, 23, 24, 25}},
        LineCase{"Column1", 6, {1, 6, 11, 16, 21}},
        LineCase{"Column2", 7, {2, 7, 12, 17, 22}},
        LineCase{"Column3", 8, {3, 8, 13, 18, 23}},
        LineCase{"Column4", 9, {4, 9, 14, 19, 24}},
        LineCase{"Column5", 10, {5, 10, 15, 20, 25}},
        LineCase{"TopLeftToBottomRight", 11, {1, 7, 13, 19, 25}},
        LineCase{"BottomLeftToTopRight", 12, {21, 17, 13, 9, 5}}),
    CaseName);
// clang-format on

TEST_F(LinesTest, ADaubThatCompletesNoLineRunsOneCheckAndPaysNothing) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    s.WinLine = 4;
    click(2, 2);
    clock.advance(50);
    EXPECT_EQ(s.WinLine, 0);
    EXPECT_FALSE(board.timers().enabled(TimerId::LineCheck));
    EXPECT_FALSE(board.timers().enabled(TimerId::LineFlash));
    EXPECT_EQ(s.stotal, 200);
}

TEST_F(LinesTest, ARowAndAColumnAtOnceArePaidInLineOrderEachWithItsFlash) {
    startGame({2, 17, 32, 47, 62});
    revealAll();
    for (int i = 1; i <= 5; ++i) {
        if (i != 2) {
            s.Card(i, 1) = 0; // row 1
        }
        if (i != 1) {
            s.Card(2, i) = 0; // column 2
        }
    }
    sound.calls.clear();
    s.Draw(2) = 16; // the last cell of both lines
    click(2, 1);
    ASSERT_EQ(s.Card(2, 1), 0);
    const std::int64_t daubed = clock.now();

    clock.advance(50);
    EXPECT_EQ(s.WinLine, 1);
    clock.advance(75);
    EXPECT_EQ(s.stotal, 1200);
    EXPECT_EQ(s.Picture(cellBox(1, 1)).picture, "CHESTA");
    EXPECT_EQ(s.Picture(cellBox(2, 3)).picture, "18"); // the column's turn comes later
    clock.advance(11 * 75);
    EXPECT_EQ(s.Picture(cellBox(1, 1)).picture, "CHESTD");
    EXPECT_EQ(s.OpenLines, 11);
    clock.advance(50);
    EXPECT_EQ(s.WinLine, 7);
    clock.advance(75);
    EXPECT_EQ(s.stotal, 2200);
    EXPECT_EQ(clock.now() - daubed, 50 + 12 * 75 + 50 + 75);
    EXPECT_EQ(sound.count(107), 2);
}

TEST_F(LinesTest, TheCentreCellLastPaysItsFourLinesInOrderThenTheFullCard) {
    daubAllBut(3, 3);
    s.spin = 7;
    sound.calls.clear();
    board.clickPicture(ShipCell);
    const std::vector<int> paid = linesPaidWithin(4 * 1000);
    EXPECT_EQ(paid, (std::vector<int>{3, 8, 11, 12}));
    EXPECT_EQ(s.OpenLines, 100);
    EXPECT_FALSE(s.LabelspinEnabled);
    EXPECT_TRUE(board.timers().enabled(TimerId::FullCardFlash));
    clock.advance(30 * 75 + 1000);
    EXPECT_EQ(s.OpenLines, 0);
    EXPECT_EQ(s.stotal, 200 + 4 * 1000 + 10000);
    EXPECT_EQ(s.spin, 12);
    EXPECT_EQ(s.Picture(ShipCell).picture, "SHIP1");
    for (int box = 1; box <= 25; ++box) {
        if (box != ShipCell) {
            EXPECT_EQ(s.Picture(box).picture, "CHESTD") << box;
        }
    }
    EXPECT_EQ(sound.count(107), 4);
    EXPECT_EQ(sound.count(108), 1);
}

TEST_F(LinesTest, ALineOnABonusSheetPaysTwoThousand) {
    daubAllBut(1, 1);
    s.LineOpen.fill(false);
    s.LineOpen(1) = true;
    s.LineOpen(2) = true; // keeps the card from being full
    s.BonusSheet = true;
    click(1, 1);
    clock.advance(50 + 75);
    EXPECT_EQ(s.stotal, 250 + 2000);
}

struct SheetBonusCase {
    int spinsLeft;
    int bonus;
};

void PrintTo(const SheetBonusCase& tested, std::ostream* out) {
    *out << tested.spinsLeft << " spins left";
}

class SheetBonusTest : public LinesTest, public ::testing::WithParamInterface<SheetBonusCase> {};

TEST_P(SheetBonusTest, TheFullCardPaysBySpinsInHandThenAddsFive) {
    daubAllBut(5, 5);
    s.BonusSheet = GetParam().spinsLeft % 2 == 1; // same on both sheets
    s.spin = GetParam().spinsLeft;
    click(5, 5);
    clock.advance(50 + 12 * 75); // lines 5, 10 and 11 are open: first flash done
    clock.advance(2 * (50 + 12 * 75));
    ASSERT_EQ(s.OpenLines, 100);
    const int before = s.stotal;
    sound.calls.clear();
    clock.advance(999);
    EXPECT_EQ(sound.calls, std::vector<int>{}); // the flash rests a second first
    clock.advance(1);
    EXPECT_EQ(sound.calls, std::vector<int>{108});
    EXPECT_EQ(s.FullCardPass, 1);
    clock.advance(23 * 75);
    EXPECT_EQ(s.OpenLines, 100); // not yet: one more tick after the second pass
    EXPECT_EQ(s.stotal, before);
    clock.advance(75);
    EXPECT_EQ(s.OpenLines, 0);
    EXPECT_EQ(s.stotal, before + GetParam().bonus);
    EXPECT_EQ(s.spin, GetParam().spinsLeft + 5);
    EXPECT_FALSE(board.timers().enabled(TimerId::FullCardFlash));
}

INSTANTIATE_TEST_SUITE_P(SpinsInHand, SheetBonusTest,
                         ::testing::Values(SheetBonusCase{0, 2000}, SheetBonusCase{1, 4000},
                                           SheetBonusCase{2, 7000}, SheetBonusCase{3, 10000},
                                           SheetBonusCase{9, 10000}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.spinsLeft) + "SpinsLeft";
                         });

TEST_F(LinesTest, EveryFullCardFlashRestsASecondNotOnlyTheFirst) {
    for (int card = 0; card < 2; ++card) {
        daubAllBut(1, 1);
        click(1, 1);
        linesPaidWithin(3 * (50 + 12 * 75));
        ASSERT_EQ(s.OpenLines, 100);
        sound.calls.clear();
        clock.advance(999);
        EXPECT_TRUE(sound.calls.empty()) << "card " << card;
        clock.advance(1);
        EXPECT_EQ(sound.calls, std::vector<int>{108});
        clock.advance(25 * 75);
    }
}

// The card's last daub lands in the spin's splash, and the draw that follows
// switches the game timers off. Whatever of the line work the daub had started,
// it goes on after the draw, so the lines are paid, the full card comes and the
// game can end. On a busy machine the splash may run late enough for the check
// to have handed over to a flash, or the flash to the full card.
enum class WorkAtTheDraw { LineCheck, LineFlash, FullCardFlash };

class LastDaubInTheSplash : public LinesTest,
                            public ::testing::WithParamInterface<WorkAtTheDraw> {};

TEST_P(LastDaubInTheSplash, StillCompletesTheCard) {
    daubAllBut(5, 5); // lines 5, 10 and 11 are open
    s.spin = 7;
    sound.calls.clear();
    board.clickLabelspin();
    clock.advance(3); // half the splash
    click(5, 5);
    ASSERT_EQ(s.Card(5, 5), 0);
    ASSERT_TRUE(timers.enabled(TimerId::LineCheck));
    int linesBefore = 0;
    switch (GetParam()) {
    case WorkAtTheDraw::LineCheck:
        break;
    case WorkAtTheDraw::LineFlash: // the check has taken line 5, its flash not yet paid it
        timers.disable(TimerId::LineCheck);
        s.LineOpen(5) = false;
        s.WinLine = 5;
        s.LineFlashFrame = 1;
        timers.enable(TimerId::LineFlash);
        break;
    case WorkAtTheDraw::FullCardFlash: // every line paid, the full-card flash waiting
        timers.disable(TimerId::LineCheck);
        s.LineOpen.fill(false);
        s.OpenLines = 100;
        s.LineFlashFrame = 1;
        s.FullCardPass = 0;
        s.LabelspinEnabled = false;
        timers.enable(TimerId::FullCardFlash);
        linesBefore = 3;
        break;
    }
    clock.advance(3); // the rest of the splash: the draw is due
    ASSERT_TRUE(timers.enabled(TimerId::NormalDraw));
    scriptDraw({1, 16, 31, 46, 61}, s.spin - 1);
    clock.advance(1);
    ASSERT_FALSE(timers.enabled(TimerId::NormalDraw)) << "the draw has run";

    clock.advance(3 * (50 + 12 * 75) + 1000 + 25 * 75);
    EXPECT_EQ(sound.count(107) + linesBefore, 3) << "each open line is paid once";
    EXPECT_EQ(sound.count(108), 1) << "the full card flashes";
    EXPECT_EQ(s.OpenLines, 0);
    EXPECT_EQ(s.Picture(ShipCell).picture, "SHIP1");
    EXPECT_EQ(s.spin, 6 + SpinsAfterFullCard);
    // The ship deals the next sheet: the game goes on, and so can end.
    board.clickPicture(ShipCell);
    EXPECT_EQ(s.sheet, 2);
}

INSTANTIATE_TEST_SUITE_P(Work, LastDaubInTheSplash,
                         ::testing::Values(WorkAtTheDraw::LineCheck, WorkAtTheDraw::LineFlash,
                                           WorkAtTheDraw::FullCardFlash),
                         [](const auto& tested) {
                             switch (tested.param) {
                             case WorkAtTheDraw::LineCheck:
                                 return "lineCheck";
                             case WorkAtTheDraw::LineFlash:
                                 return "lineFlash";
                             case WorkAtTheDraw::FullCardFlash:
                                 return "fullCardFlash";
                             }
                             return "?";
                         });

} // namespace
} // namespace quillbay::testing
