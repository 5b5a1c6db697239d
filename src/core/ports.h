#pragma once

#include "box_face.h"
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

// What a daub used to match: the ball itself, the held white wild, the
// column's blue wild or a FREE that counts as a wild.
enum class DaubUsed { Ball, WhiteWild, BlueWild, Free };

// What happened on the board, told by the handler where each rule happens,
// with its figures, for whoever puts it into words (a screen reader's
// narration). The board plays the same whether anyone listens or not.
class BoardNews {
  public:
    virtual ~BoardNews() = default;
    // A new card: the sheet's number, and whether it is a bonus sheet.
    virtual void sheetDealt(std::int32_t sheet, bool bonusSheet) = 0;
    // Reel box `column` opened on `face`, before its symbol acts.
    virtual void reelBoxOpened(int column, BoxFace face) = 0;
    // A FREE was counted: the sheet's FREE symbols now, and the spins it gave.
    virtual void freeCounted(std::int32_t free, std::int32_t spinsWon) = 0;
    virtual void skullTurnsIntoBlueWild(int column) = 0;
    virtual void whiteWildTakenUp(int column) = 0;
    // The cell (column, row) holding `number` was daubed; the spins the daub
    // earned come with it.
    virtual void daubed(int column, int row, std::int16_t number, DaubUsed used,
                        std::int32_t spinsWon) = 0;
    // Line `line` of the line table was paid.
    virtual void linePaid(int line, std::int32_t points) = 0;
    virtual void fullCard() = 0;
    // The full card's bonus was paid; the Continue ship now waits.
    virtual void sheetBonusPaid(std::int32_t points, std::int32_t spins) = 0;
    virtual void gameOverShipShown() = 0;
    // The click on the game-over ship: the total, and whether it enters the table.
    virtual void gameEnded(std::int32_t playerTotal, bool entersTable) = 0;
};

} // namespace quillbay
