#pragma once

#include "score_entry.h"

#include <QString>

#include <vector>

namespace quillbay {

// Where the high-score window prints, in twips. RowY is the top of the text.
namespace score_rows {
inline constexpr int DateX = 480;
inline constexpr int NameX = 2100;
inline constexpr int ScoreX = 3680;
inline constexpr int FirstRowY = 540; // RowY before the first row
inline constexpr int RowStep = 360;   // added before each row
} // namespace score_rows

struct PrintedRow {
    int RowIndex = 0; // entry 1..10
    int RowY = 0;
    QString date;
    QString name;
    QString score;
    bool operator==(const PrintedRow&) const = default;
};

// The rows the table prints: from entry 1 down to the first empty Date, at most ten.
std::vector<PrintedRow> printedRows(const ScoreTable& table);

} // namespace quillbay
