#include "line_file.h"

#include "descriptor_write.h"
#include "line_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace quillbay::line_file {
namespace {

constexpr QByteArrayView Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool isRegularFile(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// writeLines' temporaries of the file: its prefix, then six letters or digits
// (mkstemp's ending). A plain match: a regular expression would bring PCRE2's
// compiler and its memory into every start.
bool isTemporaryOf(const QString& name, const QString& prefix) {
    constexpr qsizetype Ending = 6;
    if (name.size() != prefix.size() + Ending || !name.startsWith(prefix)) {
        return false;
    }
    return std::all_of(name.cend() - Ending, name.cend(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

// The mode a new file gets: what the umask leaves of rw for everyone.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

QString temporaryPrefix(const QString& fileName) {
    return QLatin1Char('.') + fileName + QStringLiteral(".quillbay-save-");
}

// Not QSaveFile: where it cannot have an unnamed temporary, it names one after
// the file with a random ending that the start's sweep (removeStaleTemporaries)
// could not tell from a player's own file; this one's prefix is the game's.
bool writeLines(const QString& path, const QStringList& lines) {
    if (!isReplaceable(path)) {
        return false;
    }
    // Through a link, the file it names is replaced and the link stays.
    const QFileInfo named(path);
    const QString target = named.isSymLink() ? named.canonicalFilePath() : path;
    if (target.isEmpty()) {
        return false;
    }
    QByteArray bytes;
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF))) {
        // A first line that starts with U+FEFF (a name may) would read as a
        // byte-order mark and lose it: a mark before it keeps it.
        bytes += Utf8ByteOrderMark.toByteArray();
    }
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    const QFileInfo targetInfo(target);
    QByteArray temporary = QFile::encodeName(targetInfo.dir().filePath(
        temporaryPrefix(targetInfo.fileName()) + QStringLiteral("XXXXXX")));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &old) == 0
                            ? (old.st_mode & 07777)
                            : newFileMode();
    // Written unbuffered and synced before it takes the file's place, so a
    // full disk fails here and a crash leaves the old file or the new one.
    bool saved = writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) &&
                 ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    saved = ::close(fd) == 0 && saved;
    saved = saved && ::rename(temporary.constData(), QFile::encodeName(target).constData()) == 0;
    if (!saved) {
        ::unlink(temporary.constData());
    }
    return saved;
}

void removeStaleTemporaries(const QString& path) {
    const QFileInfo target(path);
    QDir folder = target.dir();
    const QString prefix = temporaryPrefix(target.fileName());
    // No name filter either: QDir matches those with a regular expression.
    const QStringList candidates =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const auto staleBefore =
        static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch() - StaleTemporarySeconds);
    for (const QString& name : candidates) {
        const QString candidate = folder.filePath(name);
        struct stat status {};
        if (isTemporaryOf(name, prefix) &&
            ::lstat(QFile::encodeName(candidate).constData(), &status) == 0 &&
            S_ISREG(status.st_mode) && status.st_mtime < staleBefore) {
            folder.remove(name);
        }
    }
}

} // namespace quillbay::line_file
