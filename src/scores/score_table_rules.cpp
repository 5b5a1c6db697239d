#include "score_table_rules.h"

#include <algorithm>
#include <vector>

namespace quillbay {
namespace {

// Used entries best first, ties in their old order, then the empty ones. A
// table the game wrote is already so; one damaged or edited by hand is put in
// order before an entry goes in, so the insert leaves it sorted.
void putInOrder(ScoreTable& table) {
    std::vector<ScoreEntry> entries(table.begin(), table.end());
    std::stable_sort(entries.begin(), entries.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
        if (a.isEmpty() != b.isEmpty()) {
            return b.isEmpty();
        }
        return !a.isEmpty() && a.Score > b.Score;
    });
    std::copy(entries.begin(), entries.end(), table.begin());
}

} // namespace

int beatenCount(const ScoreTable& table, std::int32_t total) {
    int BeatenCount = 0;
    for (const ScoreEntry& entry : table) {
        if (entry.Score < total) {
            ++BeatenCount;
        }
    }
    return BeatenCount;
}

void enterScore(ScoreTable& table, int BeatenCount, const ScoreEntry& entry) {
    if (BeatenCount <= 0 || BeatenCount > ScoreTable::size()) {
        return;
    }
    putInOrder(table);
    const int position = ScoreTable::size() + 1 - BeatenCount;
    for (int k = ScoreTable::size() - 1; k >= position; --k) {
        table(k + 1) = table(k);
    }
    table(position) = entry;
}

} // namespace quillbay
