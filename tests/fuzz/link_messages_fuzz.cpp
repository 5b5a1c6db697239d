// Any bytes from the other end of the game–browser link, cut into reads at
// places the input itself picks: the reader never holds more than its bound,
// every message it gives is whole and within the limit, and a status reply
// parses or is refused without harm.
#include "browser_protocol.h"
#include "message_reader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillbay::browser::MessageReader;
    MessageReader reader;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the length of the reads.
    const qsizetype step = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) * 64;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.append(bytes.sliced(at, std::min(step, bytes.size() - at)));
        check(reader.held() <= 5 * MessageReader::MaxMessageBytes);
        while (const auto message = reader.next()) {
            check(message->size() <= MessageReader::MaxMessageBytes);
            check(!message->contains('\n'));
            if (message->startsWith(quillbay::browser::protocol::StatusReply)) {
                const QByteArray json =
                    message->mid(quillbay::browser::protocol::StatusReply.size());
                QJsonDocument::fromJson(json).object();
            }
        }
    }
    return 0;
}
