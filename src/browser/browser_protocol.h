#pragma once

#include <QByteArray>

// What the game and its browser process say to each other over a local socket.
// The game listens; the browser connects at start and quits when the
// connection goes, so a browser never outlives its game. Every message is one
// line of text.
namespace quillbay::browser::protocol {

// Command-line options of the browser process; only the game's launcher (and
// the tests standing in for it) pass them.
inline constexpr const char* ViewOption = "view";
inline constexpr const char* GameSocketOption = "game-socket";

// Game to browser.
inline constexpr QByteArrayView Raise = "raise";   // come to the front, keep the page
inline constexpr QByteArrayView Quit = "quit";     // the game is ending
inline constexpr QByteArrayView Status = "status"; // report the window's state

// Browser to game, answering Status: "status " and a JSON object with
// "address" (the address box's text), "url", "title", "listCount" (entries in
// the address list), "maximized" and "active".
inline constexpr QByteArrayView StatusReply = "status ";

} // namespace quillbay::browser::protocol
