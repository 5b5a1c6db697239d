// Any text as the lines of a save: what writeLines writes, readLines reads
// back line for line, a line too long for a file of the game as "0", and the
// write leaves nothing beside the file.
#include "fuzz_check.h"
#include "line_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

using quillbay::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    check(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Data"));
    // A line of text holds no line end and no NUL; the rest is the player's.
    // The first byte, when odd, starts the first line with U+FEFF, as a name
    // may start: the decoder would take it for a byte-order mark otherwise.
    const bool feffFirst = size > 0 && (data[0] & 1) != 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (feffFirst) {
        lines[0].prepend(QChar(0xFEFF));
    }
    for (QString& line : lines) {
        line.remove(QLatin1Char('\r'));
        line.remove(QChar(u'\0'));
    }
    check(quillbay::line_file::writeLines(path, lines));
    const QStringList read = quillbay::line_file::readLines(path, static_cast<int>(lines.size()));
    check(read.size() == lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool fits = lines[i].toUtf8().size() <= quillbay::line_file::MaxLineBytes;
        check(read[i] == (fits ? lines[i] : quillbay::line_file::NotText));
    }
    check(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
          QStringList{QStringLiteral("Data")});
    return 0;
}
