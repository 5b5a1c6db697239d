/*
 * Turns the score table into rows with their positions and texts ready to print.
 */
#include "score_rows.h"

#include "score_text.h"

namespace quillbay {

std::vector<PrintedRow> printedRows(const ScoreTable& table) {
    std::vector<PrintedRow> rows;
    int RowY = score_rows::FirstRowY;
    for (int RowIndex = 1; RowIndex <= ScoreTable::size(); ++RowIndex) {
        // The step comes first: row 1 stands at 540 + 360 = 900, row 10 at 4140.
        RowY += score_rows::RowStep;
        const ScoreEntry& entry = table(RowIndex);
        if (entry.isEmpty()) {
            break;
        }
        rows.push_back({RowIndex, RowY, entry.Date, entry.Name, printedScore(entry.Score)});
    }
    return rows;
}

} // namespace quillbay
