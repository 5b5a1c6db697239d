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
    std::int32_t readTenthScore() override; // 0 when line 30 is missing or not a number

  private:
    const ScoreStore& store_;
};

} // namespace quillbay
