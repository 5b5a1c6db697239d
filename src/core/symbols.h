#pragma once

#include "box_face.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace quillbay {

// A spin's result for a column: a ball is its own number, 1 to 75; a symbol has a code.
inline constexpr std::int16_t SymbolSkull = 100;
inline constexpr std::int16_t SymbolFree = 200;
inline constexpr std::int16_t SymbolMoney = 300;
inline constexpr std::int16_t SymbolWildBlue = 400;
inline constexpr std::int16_t SymbolWildWhite = 500;

// The lowest symbol code: every result below it is a ball.
inline constexpr std::int16_t FirstSymbol = SymbolSkull;

// On a bonus sheet a revealed skull rolls 1 to SkullRollSides, and a roll below
// SkullTurnsBelow turns it into a blue wild.
inline constexpr int SkullRollSides = 10;
inline constexpr int SkullTurnsBelow = 6;

struct SymbolSpec {
    std::int16_t code;
    const char* bitmap;
    Shows shows;
};

inline constexpr std::array<SymbolSpec, 5> SymbolTable{{
    {SymbolSkull, "SKULL", Shows::Skull},
    {SymbolFree, "FREE", Shows::Free},
    {SymbolMoney, "MONEY", Shows::Money},
    {SymbolWildBlue, "WILDBLUE", Shows::BlueWild},
    {SymbolWildWhite, "WILDWHITE", Shows::WhiteWild},
}};

// What a reel box is to show when revealed: the number of a ball's reel bitmap
// (the ball plus `ReelBitmapOffset`) or the symbol's bitmap name.
using ReelValue = std::variant<std::int16_t, std::string>;

inline ReelValue reelValue(std::int16_t result) {
    if (result < FirstSymbol) {
        return static_cast<std::int16_t>(result + ReelBitmapOffset);
    }
    for (const SymbolSpec& symbol : SymbolTable) {
        if (symbol.code == result) {
            return std::string(symbol.bitmap);
        }
    }
    return std::string(SymbolTable.back().bitmap);
}

// What the reel box shows once it has opened on `value`.
inline BoxFace revealedFace(const ReelValue& value) {
    if (const auto* number = std::get_if<std::int16_t>(&value)) {
        return {Shows::Number, static_cast<std::int16_t>(*number - ReelBitmapOffset)};
    }
    for (const SymbolSpec& symbol : SymbolTable) {
        if (std::get<std::string>(value) == symbol.bitmap) {
            return {symbol.shows};
        }
    }
    return {};
}

} // namespace quillbay
