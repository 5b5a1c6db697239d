#include "score_files_adapter.h"

namespace quillbay {

void ScoreFilesAdapter::ensureFiles() {
    store_.ensureFiles();
}

std::string ScoreFilesAdapter::readBestScore() {
    return store_.readBestScore().toStdString();
}

std::int32_t ScoreFilesAdapter::readTenthScore() {
    return store_.readTenthScore();
}

} // namespace quillbay
