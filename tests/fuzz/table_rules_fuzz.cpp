// Any damaged table, and any total: putInOrder and enterScore keep every entry
// but the one dropped, put what a reader walks in order, and place a total
// that enters where a reader finds it.
#include "fuzz_check.h"
#include "score_table_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using quillbay::fuzz::check;

struct Entry {
    std::int32_t Score = 0;
    bool used = false;
    int id = 0;
    bool isEmpty() const { return !used; }
};
using Table = quillbay::TenEntries<Entry>;

void checkWalkedInOrder(const Table& table) {
    for (int k = 2; k <= quillbay::walkedCount(table); ++k) {
        check(table(k - 1).Score >= table(k).Score);
    }
}

std::vector<int> ids(const Table& table) {
    std::vector<int> all;
    for (const Entry& entry : table) {
        all.push_back(entry.id);
    }
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Five bytes an entry (used, then the score), then four for the total.
    Table table;
    std::size_t at = 0;
    for (int k = 1; k <= Table::size(); ++k) {
        Entry& entry = table(k);
        entry.id = k;
        if (at + 5 <= size) {
            entry.used = (data[at] & 1) != 0;
            std::memcpy(&entry.Score, data + at + 1, 4);
            at += 5;
        }
    }
    std::int32_t total = 0;
    if (at + 4 <= size) {
        std::memcpy(&total, data + at, 4);
    }

    Table sorted = table;
    quillbay::putInOrder(sorted);
    checkWalkedInOrder(sorted);
    check(ids(sorted) == ids(table));
    const int walked = quillbay::walkedCount(table);
    check(quillbay::walkedCount(sorted) == walked);
    for (int k = walked + 1; k <= Table::size(); ++k) {
        check(sorted(k).id == table(k).id); // behind the first empty entry, nothing moves
    }

    const int BeatenCount = quillbay::beatenCount(table, total);
    check(BeatenCount >= 0 && BeatenCount <= Table::size());
    Table entered = table;
    quillbay::enterScore(entered, BeatenCount, Entry{total, true, 99});
    const auto found = std::find_if(entered.begin(), entered.end(),
                                    [](const Entry& entry) { return entry.id == 99; });
    if (BeatenCount == 0) {
        // Not entered, and the table not touched.
        check(found == entered.end());
        check(ids(entered) == ids(table));
        return 0;
    }
    checkWalkedInOrder(entered);
    if (found != entered.end()) {
        check(found - entered.begin() < quillbay::walkedCount(entered));
    } else {
        // Not entered only when every walked place of a full table scores as much.
        check(walked == Table::size());
    }
    return 0;
}
