// Any bytes as Data and as List: every reader of the two files must take them
// without crashing, without reading on without end, and with what it returns in
// the shape the windows rely on.
#include "fuzz_check.h"
#include "line_file.h"
#include "score_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using quillbay::fuzz::check;

void put(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
          static_cast<qint64>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    check(folder.isValid());
    const quillbay::ScoreStore store(folder.path());
    put(store.dataPath(), data, size);
    put(store.listPath(), data, size);

    const QStringList lines = quillbay::line_file::readLines(store.dataPath(), 30);
    check(lines.size() <= 30);
    for (const QString& line : lines) {
        // UTF-8 or Windows-1252 from at most MaxLineBytes bytes: never longer.
        check(line.size() <= quillbay::line_file::MaxLineBytes);
        check(!line.contains(QChar(u'\0')));
    }
    store.readBestScore();
    store.readTenthScore();
    const quillbay::ScoreTable table = store.readTable();
    const std::vector<quillbay::ScoreEntry> rows = store.readTableRows();
    check(rows.size() <= 10);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        check(!rows[k].isEmpty());
        check(rows[k] == table(static_cast<int>(k) + 1));
    }
    store.readCurrentPlayer();
    store.readKnownPlayers();
    return 0;
}
