// Any bytes from the game, read as the browser reads its link and dispatched as
// it dispatches them: every message leads to one command, and a command only
// for the protocol's exact words, so no damaged or foreign line raises, quits
// or answers.
#include "browser_protocol.h"
#include "link_command.h"
#include "message_reader.h"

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
    using namespace quillbay::browser;
    MessageReader reader;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the length of the reads, as the pipe may cut them.
    const qsizetype step = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) * 64;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.append(bytes.sliced(at, std::min(step, bytes.size() - at)));
        while (const auto message = reader.next()) {
            switch (commandFor(*message)) {
            case LinkCommand::Raise:
                check(*message == protocol::Raise);
                break;
            case LinkCommand::Quit:
                check(*message == protocol::Quit);
                break;
            case LinkCommand::Status:
                check(*message == protocol::Status);
                break;
            case LinkCommand::Ignore:
                check(*message != protocol::Raise && *message != protocol::Quit &&
                      *message != protocol::Status);
                break;
            }
        }
    }
    return 0;
}
