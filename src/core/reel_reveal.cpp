#include "awards.h"
#include "board.h"

namespace quillbay {

namespace {

// Half of n, rounded to the nearest whole number, a half going to the even
// neighbour: 125 gives 62, 75 gives 38.
std::int32_t halfToEven(std::int32_t n) {
    const std::int32_t half = n / 2;
    if (n % 2 == 0) {
        return half;
    }
    return half % 2 == 0 ? half : half + 1;
}

} // namespace

// The reel reveal (`Timer2`): one reel box a second, left to right; each symbol acts as it opens.
void Board::revealStep() {
    int skullRoll = SkullRollSides; // a tick without a bonus-sheet skull always advances
    s_.Picture(ShipCell).enabled = true;

    Shows revealed = Shows::Nothing;
    if (s_.RevealStep >= 1 && s_.RevealStep <= 5) {
        const int c = s_.RevealStep;
        const BoxFace face = revealedFace(s_.Reel(c));
        show(reelBox(c), face);
        s_.Picture(reelBox(c)).enabled = true;
        news_->reelBoxOpened(c, face);
        revealed = face.shows;
        if (revealed != Shows::Skull) {
            s_.ColumnClosed(c) = false;
        }
    }

    if (revealed == Shows::Free) {
        PlaySound(SoundFree);
        if (s_.free < FreesForBonus) {
            s_.free += 1;
        }
        const std::int32_t spinsWon = s_.free == FreesForBonus ? SpinsForFrees : 0;
        s_.spin += spinsWon;
        news_->freeCounted(s_.free, spinsWon);
    }
    if (revealed == Shows::Money) {
        PlaySound(SoundMoney);
        s_.stotal += moneyPoints(s_.BonusSheet);
    }
    if (revealed == Shows::Skull) {
        PlaySound(SoundSkull);
        if (!s_.BonusSheet) {
            skullPenalty();
        } else {
            skullRoll = 1 + static_cast<int>(SkullRollSides * random_.uniform());
            if (skullRoll < SkullTurnsBelow) {
                // The skull turns into a blue wild; the animation advances the reveal.
                s_.BlueWildFrame = 1;
                s_.BlueWildColumn = s_.RevealStep;
                timers_.disable(TimerId::ReelReveal);
                // The skull rests in view a second, also after an animation that a
                // spin cut short at its quick interval.
                timers_.resetInterval(TimerId::BlueWildAnimation);
                timers_.enable(TimerId::BlueWildAnimation);
            } else {
                skullPenalty();
            }
        }
    }

    if (skullRoll >= SkullTurnsBelow) {
        ++s_.RevealStep;
    }
    if (s_.RevealStep == 6) {
        timers_.disable(TimerId::ReelReveal);
        if (s_.Ship == ShipState::GameOver) {
            timers_.enable(TimerId::GameOver);
        }
    }
}

void Board::skullPenalty() {
    s_.ColumnClosed(s_.RevealStep) = false;
    s_.stotal = halfToEven(s_.stotal);
}

// The blue-wild animation (`Timer7`): a skull turning into a blue wild, twelve frames.
void Board::blueWildFrame() {
    const int c = s_.BlueWildColumn;
    // The first tick comes after the resting second, so the skull stays in view.
    timers_.setInterval(TimerId::BlueWildAnimation, AnimationFrameInterval);
    if (s_.BlueWildFrame == 1) {
        PlaySound(SoundWild);
        news_->skullTurnsIntoBlueWild(c);
    }
    const int frame = s_.BlueWildFrame;
    show(reelBox(c), {Shows::BlueWild, static_cast<std::int16_t>((frame - 1) % 4 + 1)});
    if ((frame - 1) % 4 == 0) {
        s_.Draw(c) = SymbolWildBlue;
    }
    ++s_.BlueWildFrame;
    if (frame == 12) {
        s_.ColumnClosed(c) = false;
        if (c < 5) {
            ++s_.RevealStep;
            timers_.enable(TimerId::ReelReveal);
        }
        timers_.resetInterval(TimerId::BlueWildAnimation);
        timers_.disable(TimerId::BlueWildAnimation);
    }
}

// A click on a reel box: take up its white wild.
void Board::takeUpWhiteWild(int c) {
    if (s_.ColumnClosed(c) || s_.Draw(c) != SymbolWildWhite || s_.WhiteWildColumn != 0) {
        return;
    }
    s_.Draw(c) = 0;
    s_.WhiteWildFrame = 1;
    s_.WhiteWildColumn = static_cast<std::int16_t>(c);
    timers_.enable(TimerId::WhiteWildAnimation);
    PlaySound(SoundWild);
    news_->whiteWildTakenUp(c);
}

// Timer3: the held white wild turns, four frames in a loop.
void Board::whiteWildFrame() {
    if (s_.WhiteWildColumn < 1 || s_.WhiteWildColumn > 5) {
        return;
    }
    show(reelBox(s_.WhiteWildColumn),
         {Shows::HeldWhiteWild, static_cast<std::int16_t>((s_.WhiteWildFrame - 1) % 4 + 1)});
    s_.WhiteWildFrame =
        static_cast<std::int16_t>(s_.WhiteWildFrame == 4 ? 1 : s_.WhiteWildFrame + 1);
}

// Timer4: the spent white wild shows Used, and is no longer held.
void Board::whiteWildClosing() {
    if (s_.WhiteWildColumn >= 1 && s_.WhiteWildColumn <= 5) {
        show(reelBox(s_.WhiteWildColumn), {Shows::UsedWhiteWild});
    }
    s_.WhiteWildColumn = 0;
    timers_.disable(TimerId::WhiteWildClosing);
}

} // namespace quillbay
