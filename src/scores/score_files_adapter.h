#pragma once

#include "ports.h"
#include "score_store.h"

namespace quillbay {

// The board's view of Data and List, served by the store.
class ScoreFilesAdapter : public ScoreFiles {
  public:
    explicit ScoreFilesAdapter(const ScoreStore& store) : store_(store) {}

    void ensureFiles() override;
    std::string readBestScore() override;   // "0" when Data has no line 3
    TableScores readTableScores() override; // a missing line or a score not a number reads as 0

  private:
    const ScoreStore& store_;
};

} // namespace quillbay
