#pragma once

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

// What a reel box is to show when revealed: the number of a ball's reel bitmap
// (101 to 175) or the symbol's bitmap name.
using ReelValue = std::variant<std::int16_t, std::string>;

inline std::string bitmapName(const ReelValue& value) {
    if (const auto* number = std::get_if<std::int16_t>(&value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(value);
}

inline bool isNamed(const ReelValue& value, const char* name) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr && *text == name;
}

} // namespace quillbay
