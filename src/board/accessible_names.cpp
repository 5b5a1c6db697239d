#include "accessible_names.h"

namespace quillbay {

namespace {

int columnOf(int box) {
    return (box - 1) % 5 + 1;
}

} // namespace

QString accessibleNameFor(int box, const BoxFace& face) {
    // clang-format off
    switch (face.shows) {
    case Shows::Nothing: return {};
    case Shows::Empty: return QStringLiteral("empty");
    case Shows::ClearedReel: return QStringLiteral("empty");
    case Shows::Number: return QStringLiteral("column %1, %2").arg(columnOf(box)).arg(face.number);
    // The flash turns the chests; they are still daubed cells.
    case Shows::Chest: return QStringLiteral("daubed");
    case Shows::ContinueShip: return QStringLiteral("Continue ship");
    case Shows::GameOverShip: return QStringLiteral("Game Over ship");
    case Shows::Splash: return QStringLiteral("spinning");
    case Shows::Skull: return QStringLiteral("skull");
    case Shows::Free: return QStringLiteral("FREE");
    case Shows::Money: return QStringLiteral("MONEY");
    case Shows::BlueWild: return QStringLiteral("blue wild");
    case Shows::WhiteWild: return QStringLiteral("white wild");
    case Shows::HeldWhiteWild: return QStringLiteral("white wild, taken up");
    case Shows::UsedBlueWild: return QStringLiteral("used blue wild");
    case Shows::UsedWhiteWild: return QStringLiteral("used white wild");
    }
    // clang-format on
    return {};
}

QString accessibleDescriptionFor(int box) {
    if (box > 25) {
        return QStringLiteral("reel, column %1").arg(columnOf(box));
    }
    return QStringLiteral("card, row %1, column %2").arg((box - 1) / 5 + 1).arg(columnOf(box));
}

} // namespace quillbay
