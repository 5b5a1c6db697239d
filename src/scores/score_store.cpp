/*
 * Keeps the score table and the player list as plain lines of text, one value to a line. Reads go
 * through readPath, which picks the folder, and readPadded, which guarantees the number of lines,
 * so the code after them can index without checking. Writes go to the main folder alone. The two
 * save calls wrap a read, a change and a write in one lock, while writeTable and writePlayerList
 * take none themselves.
 */
#include "score_store.h"

#include "file_lock.h"
#include "line_file.h"
#include "player_slot_rules.h"
#include "score_table_rules.h"
#include "score_text.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace quillbay {
namespace {

// The first `count` lines, with the lines a short file lacks read as "0".
QStringList readPadded(const QString& path, int count) {
    QStringList lines = line_file::readLines(path, count);
    while (lines.size() < count) {
        lines.append(EmptyMarker);
    }
    return lines;
}

ScoreEntry entryAt(const QStringList& lines, int k) {
    const auto first = static_cast<qsizetype>(3 * (k - 1));
    return {lines[first], lines[first + 1], scoreFromText(lines[first + 2])};
}

// Writes `path` with `count` lines "0" unless the file read in its place exists.
bool createDefault(const QString& readPath, const QString& path, int count) {
    // A copy in the read-only folder counts as well: a new file of zeros in the main folder would
    // hide it from then on, since readPath prefers the main folder.
    if (QFileInfo::exists(readPath)) {
        return true;
    }
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines.append(EmptyMarker);
    }
    return line_file::writeLines(path, lines);
}

constexpr QLatin1String DataName("Data");
constexpr QLatin1String ListName("List");

} // namespace

ScoreStore::ScoreStore(QString folder) : location_{std::move(folder), {}} {}

ScoreStore::ScoreStore(ScoreLocation location) : location_(std::move(location)) {}

QString ScoreStore::dataPath() const {
    return QDir(location_.folder).filePath(DataName);
}

QString ScoreStore::listPath() const {
    return QDir(location_.folder).filePath(ListName);
}

QString ScoreStore::readPath(QLatin1String name) const {
    const QString written = QDir(location_.folder).filePath(name);
    if (location_.readOnlyFolder.isEmpty() || QFileInfo::exists(written)) {
        return written;
    }
    const QString readOnly = QDir(location_.readOnlyFolder).filePath(name);
    // With neither file there, the answer is the main folder's path, so createDefault finds
    // nothing at it and creates the file.
    return QFileInfo::exists(readOnly) ? readOnly : written;
}

bool ScoreStore::ensureFiles() const {
    // What a save cut short by a crash left beside the files.
    line_file::removeStaleTemporaries(dataPath());
    line_file::removeStaleTemporaries(listPath());
    // Both results are taken before they are combined, so a failure with Data does not keep List
    // from being created.
    const bool dataReady = createDefault(readPath(DataName), dataPath(), DataLines);
    const bool listReady = createDefault(readPath(ListName), listPath(), ListLines);
    return dataReady && listReady;
}

QString ScoreStore::readBestScore() const {
    return readPadded(readPath(DataName), 3)[2];
}

std::int32_t ScoreStore::readTenthScore() const {
    return scoreFromText(readPadded(readPath(DataName), DataLines)[DataLines - 1]);
}

ScoreTable ScoreStore::readTable() const {
    const QStringList lines = readPadded(readPath(DataName), DataLines);
    ScoreTable table;
    for (int k = 1; k <= ScoreTable::size(); ++k) {
        table(k) = entryAt(lines, k);
    }
    return table;
}

std::vector<ScoreEntry> ScoreStore::readTableRows() const {
    std::vector<ScoreEntry> rows;
    const QStringList lines = readPadded(readPath(DataName), DataLines);
    for (int k = 1; k <= ScoreTable::size(); ++k) {
        ScoreEntry entry = entryAt(lines, k);
        // A gap ends the list: with entry 3 empty, entries 4 to 10 are left out here, though
        // readTable returns them.
        if (entry.isEmpty()) {
            break;
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

// The order Date, Name, Score has to match entryAt, or the next read mixes up the fields.
bool ScoreStore::writeTable(const ScoreTable& table) const {
    QStringList lines;
    for (const ScoreEntry& entry : table) {
        lines << entry.Date << entry.Name << scoreFileText(entry.Score);
    }
    return line_file::writeLines(dataPath(), lines);
}

namespace {

// What a save under `lock` came to.
SaveOutcome outcome(const FileLock& lock, bool written) {
    if (lock.state() == FileLock::State::Busy) {
        return SaveOutcome::Busy;
    }
    // A lock that is neither held nor Busy gives Failed, whatever `written` says.
    return lock.locked() && written ? SaveOutcome::Saved : SaveOutcome::Failed;
}

} // namespace

SaveOutcome ScoreStore::saveEntry(const ScoreEntry& entry) const {
    const FileLock lock(dataPath());
    if (!lock.locked()) {
        return outcome(lock, false);
    }
    // Read only once the lock is held, so the count and the insert work on what the last save
    // left. With 900, 700, 500 and seven empty entries, a new 700 beats 8 and goes in at 11 - 8 =
    // 3, below the old 700. A score that beats none leaves the entries alone, yet the table is
    // still written.
    ScoreTable table = readTable();
    enterScore(table, beatenCount(table, entry.Score), entry);
    return outcome(lock, writeTable(table));
}

QString ScoreStore::readCurrentPlayer() const {
    return readPadded(readPath(ListName), 1)[0];
}

PlayerSlots ScoreStore::readKnownPlayers() const {
    const QStringList lines = readPadded(readPath(ListName), ListLines);
    PlayerSlots remembered;
    for (int slot = 1; slot <= PlayerSlots::size(); ++slot) {
        // Index 0 is the current player, so slot numbers serve as indexes unshifted: slot 7 is
        // lines[7], the eighth line.
        remembered(slot) = lines[slot];
    }
    return remembered;
}

bool ScoreStore::writePlayerList(const QString& currentPlayer,
                                 const PlayerSlots& knownPlayers) const {
    QStringList lines{currentPlayer};
    for (const QString& name : knownPlayers) {
        lines << name;
    }
    return line_file::writeLines(listPath(), lines);
}

SaveOutcome ScoreStore::savePlayer(const QString& name) const {
    const FileLock lock(listPath());
    if (!lock.locked()) {
        return outcome(lock, false);
    }
    return outcome(lock, writePlayerList(name, rememberPlayer(readKnownPlayers(), name)));
}

} // namespace quillbay
