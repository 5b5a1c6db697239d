#pragma once

#include <QByteArrayView>

namespace quillbay::browser {

// What the browser does with one message from the game. Only the exact words
// of the protocol are commands; anything else the game could never have sent
// is ignored.
enum class LinkCommand { Ignore, Raise, Quit };

LinkCommand commandFor(QByteArrayView message);

} // namespace quillbay::browser
