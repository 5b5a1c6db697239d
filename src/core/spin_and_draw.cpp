#include "board.h"

namespace quillbay {

namespace {

// The symbol pick, 1 to 15, mapped to its code.
std::int16_t symbolForPick(int pick) {
    if (pick == 1) {
        return SymbolSkull;
    }
    if (pick <= 3) {
        return SymbolFree;
    }
    if (pick <= 5) {
        return SymbolMoney;
    }
    if (pick <= 14) {
        return SymbolWildBlue;
    }
    return SymbolWildWhite;
}

} // namespace

// A click on Labelspin.
void Board::spinRequest() {
    if (s_.Ship != ShipState::Playing || timers_.enabled(TimerId::LineCheck) ||
        timers_.enabled(TimerId::LineFlash)) {
        return;
    }
    s_.SplatFrame = 1;
    timers_.disable(TimerId::ReelReveal); // a reveal still running stops where it is
    timers_.enable(TimerId::Splash);
}

// The reel splash (`Timer9`): six splash frames over the reel row, then the draw.
void Board::splash() {
    const int f = s_.SplatFrame;
    if (f == 1) {
        PlaySound(SoundSpin);
    }
    if (f >= 1 && f <= 6) {
        for (int c = 1; c <= 5; ++c) {
            show(reelBox(c), {Shows::Splash, static_cast<std::int16_t>(f)});
        }
    }
    ++s_.SplatFrame;
    if (f == 6) {
        // The sixth frame is replaced in the same tick, so it never stays on screen.
        for (int c = 1; c <= 5; ++c) {
            show(reelBox(c), {Shows::ClearedReel});
        }
        timers_.enable(s_.NormalDraw ? TimerId::NormalDraw : TimerId::CardReveal);
        s_.NormalDraw = true;
        timers_.disable(TimerId::Splash);
    }
}

// The normal draw (`Timer10`): the draw of every spin the player asks for.
void Board::normalDraw() {
    // A spin that brought no symbol and no daub costs nothing.
    if ((s_.SymbolDrawn || s_.DaubCount > 0) && s_.spin > 0) {
        s_.spin -= 1;
    }
    s_.SymbolDrawn = false;
    s_.DaubCount = 0;

    // A daub in the splash started a line check (or, if the splash ran late, a
    // flash) that switching the game timers off would stop for good: after the
    // card's last daub no click could start it again and the game would never
    // end. What was stopped goes on after the draw.
    const bool lineCheckStopped = timers_.enabled(TimerId::LineCheck);
    const bool lineFlashStopped = timers_.enabled(TimerId::LineFlash);
    const bool fullCardFlashStopped = timers_.enabled(TimerId::FullCardFlash);
    timers_.disableGameTimers();
    for (int c = 1; c <= 5; ++c) {
        s_.Picture(reelBox(c)).enabled = false;
    }

    drawFiveResults();
    fillReel();

    s_.RevealStep = 1;
    timers_.enable(TimerId::ReelReveal);
    if (lineCheckStopped) {
        timers_.enable(TimerId::LineCheck);
    }
    if (lineFlashStopped) {
        timers_.enable(TimerId::LineFlash);
    }
    if (fullCardFlashStopped) {
        timers_.enable(TimerId::FullCardFlash);
    }

    if (s_.spin == 0) {
        lastSpinAssessment();
    }
    timers_.disable(TimerId::NormalDraw);
}

// The card reveal (`Timer1`): the new card appears cell by cell, column by column; the tick of the
// last cell makes the first draw of the sheet.
void Board::cardRevealAndFirstDraw() {
    const int k = s_.RevealStep;
    if (k < 1 || k > 25) {
        timers_.disable(TimerId::CardReveal);
        return;
    }
    const int c = (k + 4) / 5;
    const int r = k - 5 * (c - 1);
    // A cell daubed before the reveal reached it keeps its chest.
    if (s_.Card(c, r) > 0) {
        show(cellBox(c, r), {Shows::Number, s_.Card(c, r)});
    }
    PlaySound(SoundCardReveal); // each tick's start cuts off the previous one

    ++s_.RevealStep;
    if (k < 25) {
        return;
    }

    StopSound();
    drawFiveResults();
    fillReel();
    s_.RevealStep = 1;
    s_.ColumnClosed.fill(true);
    s_.spin -= 1; // the first draw of a sheet takes its spin at once
    timers_.disable(TimerId::CardReveal);
    timers_.enable(TimerId::ReelReveal);
    s_.LabelspinEnabled = true;
}

// For each column a ball, and a roll of 1 to 50 that makes it a symbol on 19 to 30.
void Board::drawFiveResults() {
    for (int c = 1; c <= 5; ++c) {
        const int b = columnBase(c);
        random_.reseed();
        s_.Draw(c) =
            static_cast<std::int16_t>(b + static_cast<int>(NumbersPerColumn * random_.uniform()));
        const int roll = 1 + static_cast<int>(50 * random_.uniform());
        if (roll >= 19 && roll <= 30) {
            random_.reseed();
            // With no spins left every symbol is a blue wild.
            const int pick = s_.spin > 0 ? 1 + static_cast<int>(15 * random_.uniform())
                                         : 6 + static_cast<int>(9 * random_.uniform());
            s_.Draw(c) = symbolForPick(pick);
        }
    }
}

void Board::fillReel() {
    for (int c = 1; c <= 5; ++c) {
        if (s_.Draw(c) >= FirstSymbol) {
            s_.SymbolDrawn = true;
        }
        s_.Reel(c) = reelValue(s_.Draw(c));
    }
}

// With no spins left: does the game go on, end after this reveal (Ship GameOver), or
// end at the player's next click on a card cell (ShipPending)?
void Board::lastSpinAssessment() {
    int columnsWithTwoOrMore = 0;
    int unreachableSingles = 0;
    int reachableColumns = 0;
    for (int c = 1; c <= 5; ++c) {
        int undaubed = 0;
        bool reachable = false;
        for (int r = 1; r <= 5; ++r) {
            if (s_.Card(c, r) > 0) {
                ++undaubed;
                reachable = reachable || s_.Card(c, r) == s_.Draw(c);
            }
        }
        reachable = reachable || s_.Draw(c) == SymbolWildBlue;
        if (undaubed == 1 && !reachable) {
            ++unreachableSingles;
        }
        if (undaubed >= 2) {
            ++columnsWithTwoOrMore;
        }
        if (undaubed > 0 && reachable) {
            ++reachableColumns;
        }
    }
    if (unreachableSingles > 0) {
        s_.Ship = ShipState::GameOver;
    }
    s_.ShipPending = false;
    if (columnsWithTwoOrMore > 0) {
        s_.Ship = ShipState::GameOver;
    }
    if (reachableColumns > 2) {
        s_.Ship = ShipState::Playing;
    }
    if (s_.Ship == ShipState::GameOver && !s_.SymbolDrawn) {
        s_.Ship = ShipState::Playing;
        s_.ShipPending = true;
    }
}

} // namespace quillbay
