#include "box_face.h"

#include "box_geometry.h"

#include <array>
#include <mutex>
#include <set>

namespace quillbay::detail {

namespace {

// Frame 1 to 4 of an animation whose fourth frame is its still picture.
std::string turning(const char* still, std::int16_t frame) {
    static constexpr std::array<const char*, 4> Suffixes{"", "A", "B", "C"};
    return still + std::string(Suffixes[static_cast<std::size_t>(frame % 4)]);
}

std::string nameOf(int box, BoxFace face) {
    const std::int16_t n = face.number;
    // clang-format off
    switch (face.shows) {
    case Shows::Nothing: return {};
    case Shows::Empty: return isReelBox(box) ? "BLANKB" : "BLANKA";
    case Shows::ClearedReel: return "BLANK";
    case Shows::Number: return std::to_string(isReelBox(box) ? n + ReelBitmapOffset : n);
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

NameTable makeNames() {
    NameTable table;
    for (int reel = 0; reel < 2; ++reel) {
        for (int shows = 0; shows < ShowsCount; ++shows) {
            for (int n = 0; n < NumbersNamed; ++n) {
                table[reel][shows][n] =
                    nameOf(reel == 1 ? reelBox(1) : cellBox(1, 1),
                           {static_cast<Shows>(shows), static_cast<std::int16_t>(n)});
            }
        }
    }
    return table;
}

} // namespace

const NameTable Names = makeNames();

// A face outside the table, which no handler makes, still gets its name, kept for
// the rest of the program like the table's: the board holds on to the name.
const std::string& otherName(bool onReel, BoxFace face) {
    static std::mutex lock;
    static std::set<std::string> names;
    const std::scoped_lock hold(lock);
    return *names.insert(nameOf(onReel ? reelBox(1) : cellBox(1, 1), face)).first;
}

} // namespace quillbay::detail

namespace quillbay {

const std::string& pictureName(int box, BoxFace face) {
    return faceName(isReelBox(box), face);
}

} // namespace quillbay
