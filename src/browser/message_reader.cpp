/*
 * Joins chunks of any size into lines: append() moves each finished line to pending_, and next()
 * takes them out oldest first.
 */
#include "message_reader.h"

namespace quillbay::browser {

void MessageReader::append(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        // A line of exactly MaxMessageBytes still fits; one byte more drops it, even when it comes
        // in several chunks.
        if (!dropping_ && buffer_.size() + line.size() <= MaxMessageBytes) {
            buffer_ += line;
        } else {
            dropping_ = true;
            buffer_.clear();
        }
        if (end < 0) {
            return;
        }
        // With the line end added, pending_ reaches at most 4 * MaxMessageBytes, 256 KiB.
        if (!dropping_ && pending_.size() + buffer_.size() < 4 * MaxMessageBytes) {
            pending_ += buffer_;
            pending_ += '\n';
        }
        buffer_.clear();
        dropping_ = false;
        bytes = bytes.sliced(end + 1);
    }
}

std::optional<QByteArray> MessageReader::next() {
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    QByteArray message = pending_.first(end).trimmed();
    pending_.remove(0, end + 1);
    return message;
}

} // namespace quillbay::browser
