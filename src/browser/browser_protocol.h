#pragma once

#include <QByteArray>

// What the game says to its browser process over the browser's standard input,
// a pipe that QProcess gives the child: no socket file exists anywhere. The
// browser quits when its input ends, which is also what happens when the game
// dies, so a browser never outlives its game. Every message is one line of
// text, read through a MessageReader. The browser says nothing back: what the
// game needs to know of it, that it has ended, its process tells.
namespace quillbay::browser::protocol {

// Command-line options of the browser process; only the game's launcher (and
// the tests standing in for it) pass them.
inline constexpr const char* ViewOption = "view";
// Standard input is the link to the game.
inline constexpr const char* GameLinkOption = "game-link";

// The pages of the Help menu's links, by the number the browser is started
// with (ViewOption). Any other number opens no page.
enum class View {
    DunmoreStore = 2,  // "Dunmore eBay Store"
    Tarnwick = 3,      // "Tarnwick"
    Velmora = 4,       // "Velmora"
    TarnwickGroup = 5, // "Tarnwick Group"
};

// The game's messages.
inline constexpr QByteArrayView Raise = "raise"; // come to the front, keep the page
inline constexpr QByteArrayView Quit = "quit";   // the game is ending

} // namespace quillbay::browser::protocol
