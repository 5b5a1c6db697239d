/*
 * Compares the whole message with each protocol word, so surrounding blanks must be trimmed off
 * beforehand, as MessageReader::next() does.
 */
#include "link_command.h"

#include "browser_protocol.h"

namespace quillbay::browser {

LinkCommand commandFor(QByteArrayView message) {
    if (message == protocol::Raise) {
        return LinkCommand::Raise;
    }
    if (message == protocol::Quit) {
        return LinkCommand::Quit;
    }
    return LinkCommand::Ignore;
}

} // namespace quillbay::browser
