#pragma once

#include <cstdint>
#include <string>

namespace quillbay {

// What a picture box of the board shows. The core says it; the bitmap's name and
// what a screen reader says both follow from it, so nothing outside the core
// has to guess meaning from a bitmap's name.
enum class Shows : std::uint8_t {
    Nothing,       // no picture yet: the program has just started
    Empty,         // a card cell or reel box with nothing on it
    ClearedReel,   // a reel box at the end of a spin's splash, before its reveal
    Number,        // a card number, or a reel box's ball: `number` is 1 to 75
    Chest,         // a daubed cell; `number` 1 to 4 is a flash's turning frame
    ContinueShip,  // the centre cell after a full card
    GameOverShip,  // the centre cell at the end of the game
    Splash,        // a reel box while a spin opens: `number` is the frame, 1 to 6
    Skull,         // the symbols as they open on the reel
    Free,          //
    Money,         //
    BlueWild,      // `number` 1 to 4 is a frame of a skull turning into it
    WhiteWild,     //
    HeldWhiteWild, // a white wild the player has taken up: `number` 1 to 4 is its frame
    UsedBlueWild,  // a wild that a daub has spent
    UsedWhiteWild, //
};

struct BoxFace {
    Shows shows = Shows::Nothing;
    std::int16_t number = 0;
    bool operator==(const BoxFace&) const = default;
};

// Reel boxes show a ball on bitmaps of their own, numbered the ball plus this.
inline constexpr std::int16_t ReelBitmapOffset = 100;

// The name of the bitmap that shows `face` in box 1 to 30 ("BLANKA", "17",
// "117", "CHESTB", "WILDWHITEZ", ...). Each name is made once and stays for the
// rest of the program, so a view of it stays valid.
const std::string& pictureName(int box, const BoxFace& face);

} // namespace quillbay
