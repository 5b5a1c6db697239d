#include "accessible_names.h"

#include "box_geometry.h"

#include <QCoreApplication>

namespace quillbay {

namespace {

// What a screen reader says of a box, in the player's language.
QString said(const char* words) {
    return QCoreApplication::translate("BoardNames", words);
}

} // namespace

QString accessibleNameFor(int, const BoxFace& face) {
    // The description says where the box stands, so the name says only what
    // it shows: the column is heard once.
    // clang-format off
    switch (face.shows) {
    case Shows::Nothing: return {};
    case Shows::Empty: return said(QT_TRANSLATE_NOOP("BoardNames", "empty"));
    // The spin's splash and the wait for the box's turn in the reveal say the
    // same, so a spin renames each reel box once, not seven times.
    case Shows::ClearedReel:
    case Shows::Splash: return said(QT_TRANSLATE_NOOP("BoardNames", "not open yet"));
    case Shows::Number: return QString::number(face.number);
    // The flash turns the chests; they are still daubed cells.
    case Shows::Chest: return said(QT_TRANSLATE_NOOP("BoardNames", "daubed"));
    case Shows::ContinueShip: return said(QT_TRANSLATE_NOOP("BoardNames", "Continue ship"));
    case Shows::GameOverShip: return said(QT_TRANSLATE_NOOP("BoardNames", "Game Over ship"));
    case Shows::Skull: return said(QT_TRANSLATE_NOOP("BoardNames", "skull"));
    case Shows::Free: return said(QT_TRANSLATE_NOOP("BoardNames", "FREE"));
    case Shows::Money: return said(QT_TRANSLATE_NOOP("BoardNames", "MONEY"));
    case Shows::BlueWild: return said(QT_TRANSLATE_NOOP("BoardNames", "blue wild"));
    case Shows::WhiteWild: return said(QT_TRANSLATE_NOOP("BoardNames", "white wild"));
    case Shows::HeldWhiteWild: return said(QT_TRANSLATE_NOOP("BoardNames", "white wild, taken up"));
    case Shows::UsedBlueWild: return said(QT_TRANSLATE_NOOP("BoardNames", "used blue wild"));
    case Shows::UsedWhiteWild: return said(QT_TRANSLATE_NOOP("BoardNames", "used white wild"));
    }
    // clang-format on
    return {};
}

QString accessibleDescriptionFor(int box) {
    if (isReelBox(box)) {
        return said(QT_TRANSLATE_NOOP("BoardNames", "box %1 under the card")).arg(columnOf(box));
    }
    return said(QT_TRANSLATE_NOOP("BoardNames", "card, row %1, column %2"))
        .arg(rowOf(box))
        .arg(columnOf(box));
}

} // namespace quillbay
