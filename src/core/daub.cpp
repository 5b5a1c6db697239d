#include "awards.h"
#include "board.h"

namespace quillbay {

// The daub step of the card cell in column c, row r.
void Board::DaubCell(int c, int r) {
    const std::int16_t n = s_.Card(c, r);
    const bool held = whiteWildHeld();

    if (s_.ShipPending) {
        timers_.enable(TimerId::GameOver); // the game-over event; the step goes on
    }

    // Reopen on a match: the matching number daubs even while its column is closed.
    if (n > 0 && n == s_.Draw(c) && s_.ColumnClosed(c)) {
        s_.ColumnClosed(c) = false;
    }

    // Gate: a held white wild passes at any time; otherwise the column must be
    // open and no line check or flash may be running.
    const bool lineWorkRunning =
        timers_.enabled(TimerId::LineCheck) || timers_.enabled(TimerId::LineFlash);
    if (!(n > 0 && (held || (!s_.ColumnClosed(c) && !lineWorkRunning)))) {
        return;
    }

    // Close the column; an untaken white wild keeps it open so it can still be taken up.
    s_.ColumnClosed(c) = true;
    if (!held && s_.Draw(c) == SymbolWildWhite) {
        s_.ColumnClosed(c) = false;
    }

    const bool matches = n == s_.Draw(c) || s_.Draw(c) == SymbolWildBlue ||
                         (s_.Draw(c) == SymbolFree && s_.free == FreesForBonus) || held;
    if (!matches) {
        return;
    }

    const DaubUsed used = held                           ? DaubUsed::WhiteWild
                          : s_.Draw(c) == SymbolWildBlue ? DaubUsed::BlueWild
                          : s_.Draw(c) == SymbolFree     ? DaubUsed::Free
                                                         : DaubUsed::Ball;
    s_.Card(c, r) = 0;
    if (s_.Draw(c) == SymbolWildBlue) {
        show(reelBox(c), {Shows::UsedBlueWild});
    }
    if (!held) {
        s_.Draw(c) = 0; // the column's result is spent
    } else {
        // The held wild is spent instead; the column's own result stays.
        s_.ColumnClosed(c) = false;
        timers_.disable(TimerId::WhiteWildAnimation);
        timers_.enable(TimerId::WhiteWildClosing);
    }

    s_.stotal += DaubPoints;
    if (s_.BonusSheet) {
        s_.stotal += BonusSheetDaubExtra;
    }

    s_.DaubCount += 1;
    std::int32_t spinsWon = 0;
    if (s_.DaubCount == DaubsForSpinBonus) {
        spinsWon = s_.SymbolDrawn ? SpinBonusWithSymbol : SpinBonus;
    }
    if (s_.DaubCount > DaubsForSpinBonus) {
        spinsWon = SpinsPerLaterDaub;
    }
    s_.spin += spinsWon;

    PlaySound(SoundDaub);
    show(cellBox(c, r), {Shows::Chest});
    timers_.enable(TimerId::LineCheck);
    news_->daubed(c, r, n, used, spinsWon);
}

} // namespace quillbay
