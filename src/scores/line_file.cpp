#include "line_file.h"

#include "line_text.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace quillbay::line_file {
namespace {

// A cut at MaxLineBytes may split a UTF-8 sequence; dropping its start keeps
// the rest of the line readable as UTF-8.
void dropIncompleteUtf8Tail(QByteArray& line) {
    const qsizetype size = line.size();
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, size); ++back) {
        const auto byte = static_cast<unsigned char>(line[size - back]);
        if ((byte & 0xC0) == 0x80) {
            continue; // continuation byte: look further back for the lead
        }
        qsizetype needed = 1;
        if ((byte & 0xE0) == 0xC0) {
            needed = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            needed = 3;
        } else if ((byte & 0xF8) == 0xF0) {
            needed = 4;
        }
        if (needed > back) {
            line.chop(back);
        }
        return;
    }
}

} // namespace

QStringList readLines(const QString& path, int count) {
    QStringList lines;
    QFile file(path);
    if (count <= 0 || !file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    qint64 consumed = 0;
    QByteArray current;
    bool lineStarted = false;
    bool cut = false;
    bool afterCarriageReturn = false;
    const auto finishLine = [&] {
        if (cut) {
            dropIncompleteUtf8Tail(current);
        }
        lines.append(decodeLine(current));
        current.clear();
        lineStarted = false;
        cut = false;
    };

    std::array<char, 64 * 1024> buffer{};
    while (lines.size() < count && consumed < MaxReadBytes) {
        const qint64 wanted =
            std::min<qint64>(static_cast<qint64>(buffer.size()), MaxReadBytes - consumed);
        const qint64 got = file.read(buffer.data(), wanted);
        if (got <= 0) {
            break;
        }
        consumed += got;
        for (qint64 i = 0; i < got && lines.size() < count; ++i) {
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
            if (current.size() < MaxLineBytes) {
                current.append(byte);
            } else {
                cut = true;
            }
        }
    }
    if (lineStarted && lines.size() < count) {
        finishLine(); // the last line had no line end
    }
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines) {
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

} // namespace quillbay::line_file
