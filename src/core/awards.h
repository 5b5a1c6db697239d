#pragma once

namespace quillbay {

// What daubs, lines, MONEY and full cards pay, and the spins a game and a sheet give.
inline constexpr int DaubPoints = 200;
inline constexpr int BonusSheetDaubExtra = 50;
inline constexpr int LinePoints = 1000;
inline constexpr int BonusSheetLineExtra = 1000;
inline constexpr int MoneyPoints = 1000;
inline constexpr int BonusSheetMoneyExtra = 500;
inline constexpr int SpinsAtNewGame = 20;
inline constexpr int SpinsAfterFullCard = 5;

// The sheet bonus, by the spins left when the full-card flash ends.
inline constexpr int sheetBonus(int spinsLeft) {
    if (spinsLeft > 2) {
        return 10000;
    }
    if (spinsLeft == 2) {
        return 7000;
    }
    if (spinsLeft == 1) {
        return 4000;
    }
    return 2000;
}

} // namespace quillbay
