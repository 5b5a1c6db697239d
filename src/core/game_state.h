#pragma once

#include "box_face.h"
#include "one_based.h"
#include "ship.h"
#include "symbols.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbay {

// A picture box of the board: what it shows, the name of the bitmap that shows
// it ("CHEST", "17", "117"), and whether it takes clicks. The name is a view of
// pictureName's own, so a splash or a flash changes a box without copying text.
struct PictureBox {
    BoxFace face;
    std::string_view picture;
    bool enabled = false;
    bool operator==(const PictureBox&) const = default;
};

// The six labels of the scoring zone.
enum class Label { sheet, stotal, ptotal, hscore, free, spin };

// What `OpenLines` holds while the full-card flash runs, in place of a count:
// no ship click may deal the next sheet before the flash is over.
inline constexpr std::int16_t OpenLinesDuringFullCard = 100;

// The whole state of the main window's game, each value under its own name and
// width.
// Everything is zero when the program starts.
struct GameState {
    ShipState Ship = ShipState::Playing;
    CardGrid<std::int16_t> Card;
    OneBased<std::int16_t, 5> Draw;
    OneBased<ReelValue, 5> Reel;
    OneBased<bool, 5> ColumnClosed;
    std::int16_t RevealStep = 0;
    std::int16_t WhiteWildColumn = 0;
    std::int16_t WhiteWildFrame = 0;
    std::int16_t BlueWildColumn = 0;
    std::int16_t BlueWildFrame = 0;
    std::int16_t SplatFrame = 0;
    std::int16_t LineFlashFrame = 0;
    std::int16_t WinLine = 0;
    std::int16_t OpenLines = 0;
    OneBased<bool, 12> LineOpen;
    std::int16_t FullCardPass = 0;
    bool SymbolDrawn = false;
    std::int16_t DaubCount = 0;
    bool NormalDraw = false;
    bool ShipPending = false;
    bool BonusSheet = false;
    std::int32_t PlayerTotal = 0;

    // The counters the board's labels show (`ptotal` shows `PlayerTotal`). They
    // are kept as numbers; a caption shows them as plain decimal text.
    std::int32_t sheet = 0;
    std::int32_t stotal = 0;
    std::int32_t free = 0;
    std::int32_t spin = 0;
    std::string hscore = "0"; // shown as read from Data, never computed on

    // What the window shows.
    std::string windowPicture;
    OneBased<PictureBox, 30> Picture;
    bool LabelspinEnabled = false;

    bool operator==(const GameState&) const = default;
};

} // namespace quillbay
