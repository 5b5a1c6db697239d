#pragma once

#include "score_table_rules.h"

#include <cstdint>
#include <string>

// What the game core asks of the world around it. Each is as small as it can be,
// so that tests hand in fakes that record calls and the shell hands in the real thing.
namespace quillbay {

// Uniform values in [0, 1), and the re-seed the draw asks for before each column.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
    virtual void reseed() = 0;
};

// One sound at a time, by its number: a new one cuts the old one off.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void play(int number) = 0;
    virtual void stop() = 0;
};

// The few reads the board makes of the high-score file.
class ScoreFiles {
  public:
    virtual ~ScoreFiles() = default;
    virtual void ensureFiles() = 0;            // create Data and List when missing
    virtual std::string readBestScore() = 0;   // line 3 of Data, as text
    virtual TableScores readTableScores() = 0; // the ten entries' scores, and which are used
};

// What the board asks of the window layer.
class WindowRequests {
  public:
    virtual ~WindowRequests() = default;
    // The game end: show the main window, then the high-score window in entry mode.
    virtual void openHighScoresForEntry() = 0;
    // The last tick of the exit sequence.
    virtual void endProgram() = 0;
};

} // namespace quillbay
