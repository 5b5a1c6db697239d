#include "score_rows.h"
#include "score_table_rules.h"

#include <gtest/gtest.h>

#include <vector>

using quillbay::ScoreEntry;
using quillbay::ScoreTable;

namespace {

ScoreTable tableOf(const std::vector<std::int32_t>& scores) {
    ScoreTable table;
    int k = 1;
    for (const std::int32_t score : scores) {
        table(k) = {"d" + QString::number(k), "n" + QString::number(k), score};
        ++k;
    }
    return table;
}

struct EntryCase {
    const char* what;
    std::vector<std::int32_t> scores;
    std::int32_t total;
    int beatenCount;
    std::vector<std::int32_t> after; // the scores of the used entries afterwards
    int newPosition;                 // 0: not entered
};

// Names the case in test output instead of its bytes.
void PrintTo(const EntryCase& tested, std::ostream* out) {
    *out << tested.what;
}

class Entering : public testing::TestWithParam<EntryCase> {};

TEST_P(Entering, PlacesTheTotalBelowEveryEntryNotBeaten) {
    const EntryCase& c = GetParam();
    ScoreTable table = tableOf(c.scores);
    const ScoreTable before = table;
    const int BeatenCount = quillbay::beatenCount(table, c.total);
    EXPECT_EQ(BeatenCount, c.beatenCount);

    const ScoreEntry entry{"today", "new", c.total};
    quillbay::enterScore(table, BeatenCount, entry);
    std::vector<std::int32_t> after;
    for (const ScoreEntry& e : table) {
        if (!e.isEmpty()) {
            after.push_back(e.Score);
        }
    }
    EXPECT_EQ(after, c.after);
    if (c.newPosition == 0) {
        EXPECT_EQ(table, before);
    } else {
        EXPECT_EQ(table(c.newPosition), entry);
        for (int k = 1; k < c.newPosition; ++k) {
            EXPECT_EQ(table(k), before(k)) << "entry " << k << " must not move";
        }
        for (int k = c.newPosition + 1; k <= 10; ++k) {
            EXPECT_EQ(table(k), before(k - 1)) << "entry " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Entering,
    testing::Values(
        EntryCase{"tieGoesBelowBoth", {500, 400, 400, 300}, 400, 7, {500, 400, 400, 400, 300}, 4},
        EntryCase{"emptyTable", {}, 250, 10, {250}, 1},
        EntryCase{"beatsOnlyTheTenth",
                  {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                  150,
                  1,
                  {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150},
                  10},
        EntryCase{"beatsAll",
                  {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                  5000,
                  10,
                  {5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200},
                  1},
        EntryCase{"tieWithTheTenth",
                  {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                  100,
                  0,
                  {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                  0},
        EntryCase{"zeroTotalOnEmptyTable", {}, 0, 0, {}, 0}),
    [](const auto& tested) { return std::string(tested.param.what); });

// A table out of order (a score beyond 32 bits read as 0, a hand-edited file)
// is sorted by the insert, its ties in their old order.
TEST(Entering, LeavesATableOutOfOrderSorted) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> scores;
        std::int32_t total;
        std::vector<QString> names; // afterwards, from entry 1 down
    };
    const std::vector<Case> cases = {
        {"tooLargeReadAsZero", {500, 0, 300}, 400, {"n1", "new", "n3", "n2"}},
        {"reversed", {100, 200, 300}, 250, {"n3", "new", "n2", "n1"}},
        {"tiesKeepTheirOrder", {100, 300, 100, 300}, 200, {"n2", "n4", "new", "n1", "n3"}},
        {"belowEverything", {100, 300}, 50, {"n2", "n1", "new"}},
    };
    for (const Case& c : cases) {
        ScoreTable table = tableOf(c.scores);
        quillbay::enterScore(table, quillbay::beatenCount(table, c.total),
                             {"today", "new", c.total});
        std::vector<QString> names;
        std::int32_t previous = INT32_MAX;
        for (const ScoreEntry& e : table) {
            if (!e.isEmpty()) {
                names.push_back(e.Name);
                EXPECT_LE(e.Score, previous) << c.what;
                previous = e.Score;
            }
        }
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(PrintedRows, StandAtTheirRowYFrom900To4140) {
    const ScoreTable table = tableOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    const std::vector<quillbay::PrintedRow> rows = quillbay::printedRows(table);
    ASSERT_EQ(rows.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(rows[k - 1].RowIndex, k);
        EXPECT_EQ(rows[k - 1].RowY, 540 + 360 * k);
    }
    EXPECT_EQ(rows.front().RowY, 900);
    EXPECT_EQ(rows.back().RowY, 4140);
    EXPECT_EQ(rows.front(), (quillbay::PrintedRow{1, 900, "d1", "n1", " 10"}));
}

TEST(PrintedRows, StopAtTheFirstEmptyDateWhateverFollows) {
    ScoreTable table = tableOf({500, 400, 300, 200, 100, 50});
    table(4).Date = "0";
    const std::vector<quillbay::PrintedRow> rows = quillbay::printedRows(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().RowIndex, 3);
}

TEST(PrintedRows, PrintANegativeScoreWithItsSign) {
    ScoreTable table = tableOf({-5});
    EXPECT_EQ(quillbay::printedRows(table).at(0).score, "-5");
}

} // namespace
