#include "line_file.h"

#include "line_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>

#include <sys/stat.h>

namespace quillbay::line_file {
namespace {

constexpr QByteArrayView Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool isRegularFile(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// What QSaveFile names its temporary: the file's name, a dot, six letters or digits.
QRegularExpression temporaryName(const QString& fileName) {
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
}

} // namespace

QStringList readLines(const QString& path, int count) {
    QStringList lines;
    QFile file(path);
    // Checked before opening: opening a FIFO for reading waits for a writer.
    if (count <= 0 || !isRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    qint64 consumed = 0;
    QByteArray current;
    bool lineStarted = false;
    bool notText = false;
    bool afterCarriageReturn = false;
    const auto finishLine = [&] {
        lines.append(notText ? NotText : decodeLine(current));
        current.clear();
        lineStarted = false;
        notText = false;
    };

    std::array<char, 64 * 1024> buffer{};
    bool atStart = true;
    while (lines.size() < count && consumed < MaxReadBytes) {
        const qint64 wanted =
            std::min<qint64>(static_cast<qint64>(buffer.size()), MaxReadBytes - consumed);
        const qint64 got = file.read(buffer.data(), wanted);
        if (got <= 0) {
            break;
        }
        consumed += got;
        qint64 i = 0;
        if (atStart) {
            atStart = false;
            if (QByteArrayView(buffer.data(), got).startsWith(Utf8ByteOrderMark)) {
                i = Utf8ByteOrderMark.size();
            }
        }
        for (; i < got && lines.size() < count; ++i) {
            const char byte = buffer[static_cast<std::size_t>(i)];
            if (afterCarriageReturn) {
                afterCarriageReturn = false;
                if (byte == '\n') {
                    continue; // the LF of a CR LF
                }
            }
            if (byte == '\r' || byte == '\n') {
                finishLine();
                afterCarriageReturn = byte == '\r';
                continue;
            }
            lineStarted = true;
            if (byte == '\0' || current.size() == MaxLineBytes) {
                notText = true;
                current.clear();
            }
            if (!notText) {
                current.append(byte);
            }
        }
    }
    if (lineStarted && lines.size() < count) {
        finishLine(); // the last line had no line end
    }
    return lines;
}

bool isReplaceable(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        return errno == ENOENT; // nothing there yet
    }
    return isRegularFile(path);
}

bool writeLines(const QString& path, const QStringList& lines) {
    if (!isReplaceable(path)) {
        return false;
    }
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // Unbuffered, so that a disk filling up fails the write itself: a failure
    // while flushing a buffer would not stop commit() from replacing the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void removeStaleTemporaries(const QString& path) {
    const QFileInfo target(path);
    QDir folder = target.dir();
    const QRegularExpression temporary = temporaryName(target.fileName());
    const QStringList candidates =
        folder.entryList({target.fileName() + QStringLiteral(".*")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        const QString candidate = folder.filePath(name);
        struct stat status {};
        if (temporary.match(name).hasMatch() &&
            ::lstat(QFile::encodeName(candidate).constData(), &status) == 0 &&
            S_ISREG(status.st_mode)) {
            folder.remove(name);
        }
    }
}

} // namespace quillbay::line_file
