#include "score_table_rules.h"

namespace quillbay {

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
    const int position = ScoreTable::size() + 1 - BeatenCount;
    for (int k = ScoreTable::size() - 1; k >= position; --k) {
        table(k + 1) = table(k);
    }
    table(position) = entry;
}

} // namespace quillbay
