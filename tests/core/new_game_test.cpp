/*
 * Checks the board at rest, the start of a new game up to its first revealed cells, and the random
 * source behind the deal. The fixture tests script the random values first, then call startNewGame
 * and move the virtual clock, because the deal runs on a timer and not inside the call. The plain
 * tests use StandardRandom itself to check range, spread, fresh values after a re-seed and
 * repeatability from a seed.
 */
#include "board_fixture.h"

#include <cmath>
#include <set>

namespace quillbay::testing {
namespace {

using GameStartTest = BoardTest;

TEST_F(GameStartTest, TheBoardAtRestShowsBlanksAndTakesNoClicks) {
    // Set before load, which is when the board at rest picks up the score it shows.
    files.bestScore = "12345";
    board.load();

    EXPECT_EQ(files.ensured, 1);
    EXPECT_EQ(s.windowPicture, "MAP");
    for (int box = 1; box <= 30; ++box) {
        EXPECT_EQ(s.Picture(box).picture, box <= 25 ? "BLANKA" : "BLANKB") << box;
        EXPECT_FALSE(s.Picture(box).enabled) << box;
    }
    EXPECT_FALSE(s.LabelspinEnabled);
    for (Label label : {Label::sheet, Label::stotal, Label::ptotal, Label::free, Label::spin}) {
        EXPECT_EQ(board.caption(label), "0");
    }
    EXPECT_EQ(board.caption(Label::hscore), "12345");
    for (const TimerSpec& spec : TimerTable) {
        EXPECT_FALSE(board.timers().enabled(spec.id)) << spec.name;
    }

    // Box 7 is column 2, row 2: (7 - 1) % 5 + 1 = 2 and (7 - 1) / 5 + 1 = 2, the cell checked
    // below.
    board.clickPicture(7);
    board.clickLabelspin();
    EXPECT_EQ(s.Card(2, 2), 0); // nothing dealt, nothing changed
    EXPECT_FALSE(board.timers().enabled(TimerId::Splash));
}

TEST_F(GameStartTest, InitializePlaysTheOpeningSound) {
    board.initialize();
    EXPECT_EQ(sound.calls, std::vector<int>{103});
}

TEST_F(GameStartTest, NewGameResetsEveryValueAndDealsThenRevealsTheCard) {
    board.load();
    // Changed after load, so the caption can show 777 only if starting a game reads the score
    // again.
    files.bestScore = "777";
    scriptCard();
    board.startNewGame();
    clock.advance(1);

    EXPECT_EQ(s.Ship, ShipState::Playing);
    EXPECT_TRUE(s.NormalDraw);
    EXPECT_EQ(s.OpenLines, 12);
    EXPECT_EQ(s.RevealStep, 1);
    EXPECT_EQ(board.caption(Label::sheet), "1");
    EXPECT_EQ(board.caption(Label::spin), "20");
    EXPECT_EQ(board.caption(Label::hscore), "777");
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(s.LineOpen(k));
    }
    for (int box = 1; box <= 25; ++box) {
        EXPECT_TRUE(s.Picture(box).enabled) << box;
    }
    EXPECT_FALSE(board.timers().enabled(TimerId::NewGameDeal));
    EXPECT_TRUE(board.timers().enabled(TimerId::CardReveal));
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(s.Card(c, r), plainNumber(c, r));
        }
    }
    // Reveal order: column by column, top to bottom, one cell every 75 ms.
    clock.advance(75);
    EXPECT_EQ(s.Picture(cellBox(1, 1)).picture, "1");
    EXPECT_EQ(s.Picture(cellBox(1, 2)).picture, "BLANKA");
    // With the tick above this makes six ticks, or 450 ms: five cells of column 1, then the top of
    // column 2, whose plain number is 16.
    clock.advance(5 * 75);
    EXPECT_EQ(s.Picture(cellBox(2, 1)).picture, "16");
    EXPECT_EQ(board.caption(Label::spin), "20");
}

TEST_F(GameStartTest, ANewGameDuringAGameDropsItsTotalsAndItsPendingEnd) {
    // The fields below are set by hand to values a fresh game cannot have, so that each one left
    // out of the reset fails its own check.
    startGame({1, 16, 31, 46, 61});
    s.stotal = 4000;
    s.PlayerTotal = 9000;
    s.sheet = 3;
    s.BonusSheet = true;
    s.ShipPending = true;
    s.Ship = ShipState::Ended;
    s.free = 2;
    timers.enable(TimerId::LineFlash);

    scriptCard();
    board.startNewGame();
    clock.advance(1);

    EXPECT_EQ(s.stotal, 0);
    EXPECT_EQ(s.PlayerTotal, 0);
    EXPECT_EQ(board.caption(Label::ptotal), "0");
    EXPECT_EQ(board.caption(Label::sheet), "1");
    EXPECT_FALSE(s.BonusSheet);
    EXPECT_FALSE(s.ShipPending);
    EXPECT_EQ(s.Ship, ShipState::Playing);
    EXPECT_EQ(s.free, 0);
    EXPECT_FALSE(board.timers().enabled(TimerId::LineFlash));
    EXPECT_FALSE(s.LabelspinEnabled);
}

TEST_F(GameStartTest, AColumnWithARepeatIsDrawnAgainWhole) {
    board.load();
    // Column 1 first repeats its 3, then deals 5 4 3 2 1.
    random.script({chance(2, 15), chance(0, 15), chance(2, 15), chance(3, 15), chance(4, 15)});
    // The failed attempt draws 3 1 3 4 5 and uses up all five of its values before the column is
    // drawn again. Stopping at the repeat would shift the rest of the script by two values.
    random.script({chance(4, 15), chance(3, 15), chance(2, 15), chance(1, 15), chance(0, 15)});
    for (int c = 2; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            random.script(chance(r - 1, 15));
        }
    }
    board.startNewGame();
    clock.advance(1);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(s.Card(1, r), 6 - r); // kept in the order drawn, not sorted
    }
    // Column 1 takes two attempts and columns 2 to 5 one each: 2 + 4 = 6.
    EXPECT_EQ(random.reseeds, 6); // one re-seed per attempt
}

// Over many real deals: each column five different numbers of its range.
TEST(CardDeal, ManyDealsKeepTheInvariantsAndAreUniform) {
    // The fixed seed makes the deals the same on every run, so the statistical check below cannot
    // fail by chance now and then.
    StandardRandom random(2026);
    RecordingSound sound;
    FakeScoreFiles files;
    RecordingRequests windows;
    Board board(random, sound, files, windows);
    VirtualClock clock(board);
    board.load();

    constexpr int Deals = 4000;
    // Indexed by the number itself, 1 to 75; slot 0 stays unused.
    std::vector<int> counts(76, 0);
    for (int deal = 0; deal < Deals; ++deal) {
        board.startNewGame();
        // One step runs the deal. The reveal is not waited for, since the card's numbers are
        // already in the state.
        clock.step();
        const GameState& s = board.state();
        for (int c = 1; c <= 5; ++c) {
            std::set<int> column;
            for (int r = 1; r <= 5; ++r) {
                const int n = s.Card(c, r);
                ASSERT_GE(n, 15 * (c - 1) + 1);
                ASSERT_LE(n, 15 * c);
                column.insert(n);
                ++counts[n];
            }
            ASSERT_EQ(column.size(), 5u);
        }
    }
    // Every number of a column is equally likely: chi-square over the 15 values of
    // each column, 14 degrees of freedom; 36.1 is the 0.1 % point.
    for (int c = 1; c <= 5; ++c) {
        // 4000 deals put five of a column's 15 numbers on the card, so each number is expected
        // 4000 * 5 / 15, about 1333 times.
        const double expected = Deals * 5.0 / 15.0;
        double chiSquare = 0;
        for (int n = 15 * (c - 1) + 1; n <= 15 * c; ++n) {
            chiSquare += std::pow(counts[n] - expected, 2) / expected;
        }
        EXPECT_LT(chiSquare, 36.1) << "column " << c;
    }
}

TEST(StandardRandomTest, AReseedNeverRepeatsThePreviousAttempt) {
    StandardRandom random(7);
    std::set<std::vector<double>> attempts;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        random.reseed(); // as fast as a loop goes: the clock has not moved
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            const double u = random.uniform();
            ASSERT_GE(u, 0.0);
            ASSERT_LT(u, 1.0);
            values.push_back(u);
        }
        // The set refuses a sequence it already holds, so each attempt is compared with all
        // earlier ones and not just the last.
        EXPECT_TRUE(attempts.insert(values).second) << "attempt " << attempt << " repeated";
    }
}

// Re-seeding before each draw shows that the re-seeds too follow from the first seed. The recorded
// game traces depend on this.
TEST(StandardRandomTest, TheSameSeedGivesTheSameValues) {
    StandardRandom a(99);
    StandardRandom b(99);
    for (int i = 0; i < 10; ++i) {
        a.reseed();
        b.reseed();
        EXPECT_EQ(a.uniform(), b.uniform());
    }
}

} // namespace
} // namespace quillbay::testing
