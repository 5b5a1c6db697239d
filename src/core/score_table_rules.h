#pragma once

#include "one_based.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quillbay {

// The rules of the high-score table, for any entry that has a `Score` and says
// whether it `isEmpty()`: the file's entries hold text the core does not know.
template <typename Entry> using TenEntries = OneBased<Entry, 10>;

// What the core knows of an entry: its score, and whether it is used.
struct TableScore {
    std::int32_t Score = 0;
    bool used = false;
    bool isEmpty() const { return !used; }
    bool operator==(const TableScore&) const = default;
};
using TableScores = TenEntries<TableScore>;

// How many entries the total beats: those whose Score is strictly lower, the
// empty ones counting with their Score 0. Ties therefore go below.
template <typename Entry> int beatenCount(const TenEntries<Entry>& table, std::int32_t total) {
    int BeatenCount = 0;
    for (const Entry& entry : table) {
        if (entry.Score < total) {
            ++BeatenCount;
        }
    }
    return BeatenCount;
}

// Whether a finished game's total enters the table: it beats at least one
// entry. The game end decides by this alone, and the high-score window places
// the total by the same count, so the two cannot disagree on any table,
// however it was edited. On a table the game wrote, it is the total beating the
// tenth entry.
template <typename Entry> bool entersTable(const TenEntries<Entry>& table, std::int32_t total) {
    return beatenCount(table, total) > 0;
}

// Used entries best first, ties in their old order, then the empty ones. A
// table the game wrote is already so; one damaged or edited by hand is put in
// order before an entry goes in, so the insert leaves it sorted.
template <typename Entry> void putInOrder(TenEntries<Entry>& table) {
    std::vector<Entry> entries(table.begin(), table.end());
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.isEmpty() != b.isEmpty()) {
            return b.isEmpty();
        }
        return !a.isEmpty() && a.Score > b.Score;
    });
    std::copy(entries.begin(), entries.end(), table.begin());
}

// Puts `entry` at position 11 - BeatenCount, moving the entries below it one
// place down and dropping entry 10. With BeatenCount 0 nothing changes. A table
// out of order (damaged, or edited by hand) is first sorted best first, ties
// keeping their order, so that it is sorted after the insert.
template <typename Entry>
void enterScore(TenEntries<Entry>& table, int BeatenCount, const Entry& entry) {
    const int size = TenEntries<Entry>::size();
    if (BeatenCount <= 0 || BeatenCount > size) {
        return;
    }
    putInOrder(table);
    const int position = size + 1 - BeatenCount;
    for (int k = size - 1; k >= position; --k) {
        table(k + 1) = table(k);
    }
    table(position) = entry;
}

} // namespace quillbay
