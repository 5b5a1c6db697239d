#pragma once

#include <QColor>

// The colours the pictures share, so the board reads as one set.
namespace quillbay::art::palette {

inline const QColor Card{0xC0, 0xC0, 0xFF};        // card cells
inline const QColor Reel{0x00, 0x80, 0xFF};        // reel boxes
inline const QColor ReelRowDark{0x00, 0x3A, 0x7A}; // the reel row's grid on the map
inline const QColor CardGrid{0x5A, 0x4A, 0x8A};    // lines between the card cells
inline const QColor NumberRed{0xE0, 0x00, 0x00};
inline const QColor NumberRedDark{0x70, 0x00, 0x00};
inline const QColor Ink{0x3A, 0x24, 0x12}; // dark sepia for writing on parchment
inline const QColor InkFaded{0x6B, 0x4A, 0x2A};
inline const QColor Parchment{0xEC, 0xD9, 0xA8};
inline const QColor ParchmentDark{0xC9, 0xA8, 0x6A};
inline const QColor Sea{0x3E, 0x86, 0x9A};
inline const QColor SeaDeep{0x25, 0x5E, 0x76};
inline const QColor Wood{0x8A, 0x52, 0x24};
inline const QColor WoodDark{0x4E, 0x2A, 0x10};
inline const QColor WoodLight{0xB5, 0x74, 0x3A};
inline const QColor Gold{0xF2, 0xC2, 0x30};
inline const QColor GoldDark{0x9A, 0x6A, 0x08};
inline const QColor GoldLight{0xFF, 0xEA, 0x90};
inline const QColor Navy{0x0A, 0x1E, 0x5A};
inline const QColor Bone{0xF6, 0xF1, 0xE2};

} // namespace quillbay::art::palette
