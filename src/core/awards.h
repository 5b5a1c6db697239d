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

// What a line pays, the one sum the board adds and the narration says.
inline constexpr int linePoints(bool bonusSheet) {
    return LinePoints + (bonusSheet ? BonusSheetLineExtra : 0);
}

// What MONEY pays as its box opens.
inline constexpr int moneyPoints(bool bonusSheet) {
    return MoneyPoints + (bonusSheet ? BonusSheetMoneyExtra : 0);
}

// The FREE symbols of a sheet count up to FreesForBonus; the one that reaches it
// gives a spin, and from then on a FREE daubs its column like a wild.
inline constexpr int FreesForBonus = 3;
inline constexpr int SpinsForFrees = 1;

// The spin bonus: the third daub of one spin earns 3 spins (2 if the spin drew
// a symbol), and every daub after the third 2 more.
inline constexpr int DaubsForSpinBonus = 3;
inline constexpr int SpinBonus = 3;
inline constexpr int SpinBonusWithSymbol = 2;
inline constexpr int SpinsPerLaterDaub = 2;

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
