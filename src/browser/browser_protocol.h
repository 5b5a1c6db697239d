#pragma once

#include <QByteArray>

// What the game and its browser process say to each other over the browser's
// standard input and output, a pipe each way that QProcess gives the child: no
// socket file exists anywhere. The browser quits when its input ends, which is
// also what happens when the game dies, so a browser never outlives its game.
// Every message is one line of text; each end reads through a MessageReader.
namespace quillbay::browser::protocol {

// Command-line options of the browser process; only the game's launcher (and
// the tests standing in for it) pass them.
inline constexpr const char* ViewOption = "view";
// Standard input and output are the link to the game.
inline constexpr const char* GameLinkOption = "game-link";

// The pages of the Help menu's links, by the number the browser is started
// with (ViewOption). Any other number opens no page.
enum class View {
    DunmoreStore = 2,  // "Dunmore eBay Store"
    Tarnwick = 3,      // "Tarnwick"
    Velmora = 4,       // "Velmora"
    TarnwickGroup = 5, // "Tarnwick Group"
};

// Game to browser.
inline constexpr QByteArrayView Raise = "raise";   // come to the front, keep the page
inline constexpr QByteArrayView Quit = "quit";     // the game is ending
inline constexpr QByteArrayView Status = "status"; // report the window's state

// Browser to game, answering Status: "status " and a JSON object with
// "address" (the address box's text), "url", "title", "listCount" (entries in
// the address list), "maximized", "active" and "desktopId" (the desktop entry
// the program names as its own).
inline constexpr QByteArrayView StatusReply = "status ";

} // namespace quillbay::browser::protocol
