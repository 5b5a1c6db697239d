// Any bytes from the game's end of the game–browser link, cut into reads at
// places the input itself picks, read as the browser reads its link: the
// reader never holds more than its bound, every message it gives is whole and
// within the limit, and the browser's dispatch leads each message to one
// command, and to a command only for the protocol's exact words, so no damaged
// or foreign line raises or quits.
#include "browser_protocol.h"
#include "fuzz_check.h"
#include "link_command.h"
#include "message_reader.h"

#include <cstdint>

namespace {

using namespace quillbay::browser;
using quillbay::fuzz::check;

void checkCommand(const QByteArray& message) {
    switch (commandFor(message)) {
    case LinkCommand::Raise:
        check(message == protocol::Raise);
        break;
    case LinkCommand::Quit:
        check(message == protocol::Quit);
        break;
    case LinkCommand::Ignore:
        check(message != protocol::Raise && message != protocol::Quit);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MessageReader reader;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the length of the reads, as the pipe may cut them.
    const qsizetype step = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) * 64;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.append(bytes.sliced(at, std::min(step, bytes.size() - at)));
        check(reader.held() <= 5 * MessageReader::MaxMessageBytes);
        while (const auto message = reader.next()) {
            check(message->size() <= MessageReader::MaxMessageBytes);
            check(!message->contains('\n'));
            checkCommand(*message);
        }
    }
    return 0;
}
