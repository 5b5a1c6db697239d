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

// How many entries a reader walks: those before the first empty one.
template <typename Entry> int walkedCount(const TenEntries<Entry>& table) {
    int walked = 0;
    while (walked < TenEntries<Entry>::size() && !table(walked + 1).isEmpty()) {
        ++walked;
    }
    return walked;
}

// The entries a reader walks, best first, ties in their old order. A table the
// game wrote is already so; one damaged or edited by hand is put in order
// before an entry goes in, so the walked part stays sorted. What stands behind
// the first empty entry is nobody's entry and is left where it is.
template <typename Entry> void putInOrder(TenEntries<Entry>& table) {
    const auto walked = table.begin() + walkedCount(table);
    std::stable_sort(table.begin(), walked,
                     [](const Entry& a, const Entry& b) { return a.Score > b.Score; });
}

// Puts `entry` below every walked entry it does not beat, moving the entries
// below it one place down and dropping entry 10. With BeatenCount 0 nothing
// changes. On a table the game wrote this is position 11 - BeatenCount; on one
// damaged or edited by hand the walked entries are first put in order, and the
// entry never goes behind the first empty one, where no reader would find it.
template <typename Entry>
void enterScore(TenEntries<Entry>& table, int BeatenCount, const Entry& entry) {
    const int size = TenEntries<Entry>::size();
    if (BeatenCount <= 0 || BeatenCount > size) {
        return;
    }
    putInOrder(table);
    int position = 1;
    const int walked = walkedCount(table);
    while (position <= walked && table(position).Score >= entry.Score) {
        ++position;
    }
    if (position > size) {
        return;
    }
    for (int k = size - 1; k >= position; --k) {
        table(k + 1) = table(k);
    }
    table(position) = entry;
}

} // namespace quillbay
