#include "score_store.h"

#include "line_file.h"
#include "score_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

bool createDefault(const QString& path, int count) {
    if (QFileInfo::exists(path)) {
        return true;
    }
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines.append(EmptyMarker);
    }
    return line_file::writeLines(path, lines);
}

} // namespace

ScoreStore::ScoreStore(QString folder) : folder_(std::move(folder)) {}

QString ScoreStore::defaultFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty() && QFileInfo(programFolder).isWritable()) {
        return programFolder;
    }
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    return userFolder;
}

QString ScoreStore::dataPath() const {
    return QDir(folder_).filePath(QStringLiteral("Data"));
}

QString ScoreStore::listPath() const {
    return QDir(folder_).filePath(QStringLiteral("List"));
}

bool ScoreStore::ensureFiles() const {
    const bool dataReady = createDefault(dataPath(), DataLines);
    const bool listReady = createDefault(listPath(), ListLines);
    return dataReady && listReady;
}

QString ScoreStore::readBestScore() const {
    return readPadded(dataPath(), 3)[2];
}

std::int32_t ScoreStore::readTenthScore() const {
    return scoreFromText(readPadded(dataPath(), DataLines)[DataLines - 1]);
}

ScoreTable ScoreStore::readTable() const {
    const QStringList lines = readPadded(dataPath(), DataLines);
    ScoreTable table;
    for (int k = 1; k <= ScoreTable::size(); ++k) {
        table(k) = entryAt(lines, k);
    }
    return table;
}

std::vector<ScoreEntry> ScoreStore::readTableRows() const {
    std::vector<ScoreEntry> rows;
    const QStringList lines = readPadded(dataPath(), DataLines);
    for (int k = 1; k <= ScoreTable::size(); ++k) {
        ScoreEntry entry = entryAt(lines, k);
        if (entry.isEmpty()) {
            break;
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

bool ScoreStore::writeTable(const ScoreTable& table) const {
    QStringList lines;
    for (const ScoreEntry& entry : table) {
        lines << entry.Date << entry.Name << scoreFileText(entry.Score);
    }
    return line_file::writeLines(dataPath(), lines);
}

QString ScoreStore::readCurrentPlayer() const {
    return readPadded(listPath(), 1)[0];
}

PlayerSlots ScoreStore::readKnownPlayers() const {
    const QStringList lines = readPadded(listPath(), ListLines);
    PlayerSlots remembered;
    for (int slot = 1; slot <= PlayerSlots::size(); ++slot) {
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

} // namespace quillbay
