/*
 * Checks the rules of the high score table in memory, without files. A total is first compared
 * with the table to count the entries it beats, and that count then tells the insert whether and
 * where to enter it. The other tests turn a table into printed rows, which end at the first entry
 * with an empty date. Entries are counted from 1 to 10, the best first.
 */
#include "score_rows.h"
#include "score_table_rules.h"

#include <gtest/gtest.h>

#include <vector>

using quillbay::ScoreEntry;
using quillbay::ScoreTable;

namespace {

// Dates and names carry the entry's starting position, so "n3" still tells where an entry came
// from after it has moved. The scores are taken in the order given, which lets a test build an
// unsorted table. There must be no more than ten.
ScoreTable tableOf(const std::vector<std::int32_t>& scores) {
    ScoreTable table;
    int k = 1;
    for (const std::int32_t score : scores) {
        table(k) = {"d" + QString::number(k), "n" + QString::number(k), score};
        ++k;
    }
    return table;
}

// The count includes empty entries, whose score is 0. In a table in order, a new entry lands at 11
// minus the count: a total of 400 against 500, 400, 400, 300 beats the 300 and six empty entries,
// which makes 7 and position 4.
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
    // Called even when nothing was beaten; with a count of 0 the insert must leave the table as it
    // is.
    quillbay::enterScore(table, BeatenCount, entry);
    std::vector<std::int32_t> after;
    for (const ScoreEntry& e : table) {
        // Empty entries are left out, so the expected list is as long as the number of used
        // entries.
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
        // What stood at the new position and below moves down by one, and the old tenth entry
        // falls out.
        for (int k = c.newPosition + 1; k <= 10; ++k) {
            EXPECT_EQ(table(k), before(k - 1)) << "entry " << k;
        }
    }
}

// A tie is not a win: 100 against a tenth score of 100 counts 0 and is not entered. The same holds
// for a total of 0 on an empty table, because the empty entries also score 0.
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

// A table out of order (a hand-edited file) has its walked entries sorted by
// the insert, ties in their old order; what stands behind the first empty
// entry stays where it was, one place down for the new entry.
TEST(Entering, SortsOnlyTheEntriesBeforeTheFirstEmptyOne) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> scores; // -1: an empty entry ("0" Date) with a score of 0
        std::int32_t total;
        std::vector<QString> names; // afterwards, from entry 1 down, "-" for an empty entry
    };
    // In "tiesKeepTheirOrder" the two scores of 300 come first as n2 and n4, then the new 200,
    // then n1 and n3 with 100. In "behindAnEmptyStayBehind" n3 has 900, more than the new 600, but
    // it stays behind the empty entry, where rows are no longer read.
    const std::vector<Case> cases = {
        {"walkedOutOfOrder", {500, 0, 300}, 400, {"n1", "new", "n3", "n2"}},
        {"reversed", {100, 200, 300}, 250, {"n3", "new", "n2", "n1"}},
        {"tiesKeepTheirOrder", {100, 300, 100, 300}, 200, {"n2", "n4", "new", "n1", "n3"}},
        {"belowEverything", {100, 300}, 50, {"n2", "n1", "new"}},
        {"behindAnEmptyStayBehind", {500, -1, 900, 800}, 600, {"new", "n1", "-", "n3", "n4"}},
        {"entryBeforeTheEmpty", {900, 100, -1, 700}, 600, {"n1", "new", "n2", "-", "n4"}},
        {"emptyFirst", {-1, 900}, 50, {"new", "-", "n2"}},
    };
    for (const Case& c : cases) {
        ScoreTable table = tableOf(c.scores);
        // A negative score is only a mark in the case; it is replaced by a real empty entry before
        // the table is used.
        for (int k = 1; k <= static_cast<int>(c.scores.size()); ++k) {
            if (c.scores[static_cast<std::size_t>(k - 1)] < 0) {
                table(k) = {"0", "0", 0};
            }
        }
        quillbay::enterScore(table, quillbay::beatenCount(table, c.total),
                             {"today", "new", c.total});
        std::vector<QString> names;
        // Compares as many entries as the case names; those further down are not looked at.
        for (int k = 1; k <= static_cast<int>(c.names.size()); ++k) {
            names.push_back(table(k).isEmpty() ? QStringLiteral("-") : table(k).Name);
        }
        EXPECT_EQ(names, c.names) << c.what;
        // What a reader walks is in order, the new entry among it.
        std::int32_t previous = INT32_MAX;
        bool found = false;
        // Stops where a reader would, so an entry placed behind an empty one counts as not found.
        // Starting from the largest value lets the first score pass.
        for (int k = 1; k <= 10 && !table(k).isEmpty(); ++k) {
            EXPECT_LE(table(k).Score, previous) << c.what;
            previous = table(k).Score;
            found = found || table(k).Name == QStringLiteral("new");
        }
        EXPECT_TRUE(found) << c.what;
    }
}

// Rows are 360 apart: row 1 stands at 540 + 360 = 900 and row 10 at 540 + 3600 = 4140. The score
// is text with a blank where a minus would stand.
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
    // Only the date is emptied. Entry 4 keeps its name and its score of 200, and entries 5 and 6
    // are still used, yet none of them is printed.
    table(4).Date = "0";
    const std::vector<quillbay::PrintedRow> rows = quillbay::printedRows(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().RowIndex, 3);
}

// A score below zero does not make an entry empty, since the date decides that.
TEST(PrintedRows, PrintANegativeScoreWithItsSign) {
    ScoreTable table = tableOf({-5});
    EXPECT_EQ(quillbay::printedRows(table).at(0).score, "-5");
}

} // namespace
