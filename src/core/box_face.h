#pragma once

#include <array>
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

namespace detail {
inline constexpr int ShowsCount = static_cast<int>(Shows::UsedWhiteWild) + 1; // the last of Shows
inline constexpr int NumbersNamed = 76; // 0 to 75: every number a face carries
// Every face's name made once, before the first game (box_face.cpp): boxes change
// their picture thousands of times a game, and the headless player plays
// thousands of games a second, so the lookup is inline.
using NameTable = std::array<std::array<std::array<std::string, NumbersNamed>, ShowsCount>, 2>;
extern const NameTable Names;
const std::string& otherName(bool onReel, BoxFace face);
} // namespace detail

// The name of the bitmap that shows `face` on a card cell or, with `onReel`, on
// a reel box. Each name is made once and stays for the rest of the program, so a
// view of it stays valid.
inline const std::string& faceName(bool onReel, BoxFace face) {
    if (face.number < 0 || face.number >= detail::NumbersNamed ||
        static_cast<int>(face.shows) >= detail::ShowsCount) {
        return detail::otherName(onReel, face);
    }
    return detail::Names[onReel ? 1 : 0][static_cast<std::size_t>(face.shows)]
                        [static_cast<std::size_t>(face.number)];
}

// The same for box 1 to 30 ("BLANKA", "17", "117", "CHESTB", "WILDWHITEZ", ...).
const std::string& pictureName(int box, BoxFace face);

} // namespace quillbay
