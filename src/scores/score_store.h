#pragma once

#include "player_slots.h"
#include "score_entry.h"
#include "score_location.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quillbay {

enum class SaveOutcome {
    Saved,
    Busy,   // another copy of the game is saving the same file: nothing written
    Failed, // the file could not be written: it stays as it was
};

// The two files kept between runs: Data, the high-score table (30 lines), and
// List, the current player and seven remembered names (8 lines). Every call
// opens, uses and closes its file. Reading never fails: a missing line reads as
// "0", a score that is not a number or does not fit 32 bits as 0. Writing
// replaces a file atomically, never replaces anything but a regular file, and
// says whether it succeeded; the windows tell the player when it did not.
class ScoreStore {
  public:
    static constexpr int DataLines = 30;
    static constexpr int ListLines = 8;

    // `folder` holds Data and List.
    explicit ScoreStore(QString folder);
    // Writes go to `location.folder`; a file it lacks is read from
    // `location.readOnlyFolder`, until the first write puts it in `folder`.
    explicit ScoreStore(ScoreLocation location);

    QString folder() const { return location_.folder; }
    // Where Data and List are written.
    QString dataPath() const;
    QString listPath() const;

    // Removes what a save cut short left beside the files, then creates Data,
    // then List, with every line "0", each unless a file or folder of that name
    // exists in either folder. False if one could not be created.
    bool ensureFiles() const;

    // Line 3 of Data, unparsed: shown as written, whatever it holds.
    QString readBestScore() const;
    // Line 30 of Data as a number.
    std::int32_t readTenthScore() const;
    // All ten entries.
    ScoreTable readTable() const;
    // The entries from the top down to the first empty one (at most ten).
    std::vector<ScoreEntry> readTableRows() const;
    bool writeTable(const ScoreTable& table) const;
    // Enters `entry` into the table as Data holds it now and writes it: read,
    // insert and write under the lock beside Data, so a second copy of the
    // game saving at the same moment loses nothing. Busy at once, with Data
    // as it was, while another copy holds the lock: SaveRetry tries again.
    SaveOutcome saveEntry(const ScoreEntry& entry) const;

    // Line 1 of List.
    QString readCurrentPlayer() const;
    // Lines 2 to 8 of List as slots 1 to 7.
    PlayerSlots readKnownPlayers() const;
    bool writePlayerList(const QString& currentPlayer, const PlayerSlots& knownPlayers) const;
    // Makes `name` the current player and remembers it among the names List
    // holds now, under the lock beside List, as saveEntry does for Data.
    SaveOutcome savePlayer(const QString& name) const;

  private:
    // Where a file is read: the written one once it exists.
    QString readPath(QLatin1String name) const;

    ScoreLocation location_;
};

} // namespace quillbay
