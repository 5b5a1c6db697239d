/*
 * Passes the board's calls on to the store and turns its entries into plain scores.
 */
#include "score_files_adapter.h"

namespace quillbay {

void ScoreFilesAdapter::ensureFiles() {
    store_.ensureFiles();
}

std::string ScoreFilesAdapter::readBestScore() {
    return store_.readBestScore().toStdString();
}

TableScores ScoreFilesAdapter::readTableScores() {
    const ScoreTable table = store_.readTable();
    TableScores scores;
    for (int k = 1; k <= ScoreTable::size(); ++k) {
        // The flag tells an empty entry from a used one whose score is 0.
        scores(k) = {table(k).Score, !table(k).isEmpty()};
    }
    return scores;
}

} // namespace quillbay
