#include "box_face.h"

#include <array>

namespace quillbay {

namespace {

bool onReel(int box) {
    return box > 25;
}

// Frame 1 to 4 of an animation whose fourth frame is its still picture.
std::string turning(const char* still, std::int16_t frame) {
    static constexpr std::array<const char*, 4> Suffixes{"", "A", "B", "C"};
    return still + std::string(Suffixes[static_cast<std::size_t>(frame % 4)]);
}

} // namespace

std::string pictureName(int box, const BoxFace& face) {
    const std::int16_t n = face.number;
    // clang-format off
    switch (face.shows) {
    case Shows::Nothing: return {};
    case Shows::Empty: return onReel(box) ? "BLANKB" : "BLANKA";
    case Shows::ClearedReel: return "BLANK";
    case Shows::Number: return std::to_string(onReel(box) ? n + ReelBitmapOffset : n);
    case Shows::Chest: return n == 0 ? "CHEST" : "CHEST" + std::string(1, char('A' + n - 1));
    case Shows::ContinueShip: return "SHIP1";
    case Shows::GameOverShip: return "SHIP2";
    case Shows::Splash: return "SPLAT" + std::to_string(n);
    case Shows::Skull: return "SKULL";
    case Shows::Free: return "FREE";
    case Shows::Money: return "MONEY";
    case Shows::BlueWild: return turning("WILDBLUE", n);
    case Shows::WhiteWild: return "WILDWHITE";
    case Shows::HeldWhiteWild: return turning("WILDWHITE", n);
    case Shows::UsedBlueWild: return "WILDBLUEZ";
    case Shows::UsedWhiteWild: return "WILDWHITEZ";
    }
    // clang-format on
    return {};
}

} // namespace quillbay
