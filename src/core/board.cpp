/*
 * Turns clicks and timer ticks into calls of the board's handlers, and the state into label text.
 * A click or tick acts only while its box, label or timer is enabled. The handlers share one state
 * and one set of timers, and a handler moves the game on by switching on the timer whose tick runs
 * the next phase.
 */
#include "board.h"

namespace quillbay {

namespace {

// The news of a board no one listens to: the headless player's.
class NoOneListening final : public BoardNews {
  public:
    void sheetDealt(std::int32_t, bool) override {}
    void reelBoxOpened(int, BoxFace) override {}
    void freeCounted(std::int32_t, std::int32_t) override {}
    void skullTurnsIntoBlueWild(int) override {}
    void whiteWildTakenUp(int) override {}
    void daubed(int, int, std::int16_t, DaubUsed, std::int32_t) override {}
    void linePaid(int, std::int32_t) override {}
    void fullCard() override {}
    void sheetBonusPaid(std::int32_t, std::int32_t) override {}
    void gameOverShipShown() override {}
    void gameEnded(std::int32_t, bool) override {}
};

// Holds no state, so all boards can share it.
NoOneListening noOneListening;

} // namespace

// The news pointer starts at the silent listener, so handlers call it without a null check. The
// four ports are held by reference and must outlive the board.
Board::Board(RandomSource& random, SoundOutput& sound, ScoreFiles& files, WindowRequests& windows)
    : random_(random), sound_(sound), files_(files), windows_(windows), news_(&noOneListening) {}

void Board::clickPicture(int box) {
    // The range test comes first, so Picture is not indexed outside 1 to 30.
    if (box < 1 || box > BoxCount || !s_.Picture(box).enabled) {
        return;
    }
    // Box 28 is row 6, column 3, so it passes column 3.
    if (isReelBox(box)) {
        takeUpWhiteWild(columnOf(box));
        return;
    }
    DaubCell(columnOf(box), rowOf(box));
    // The centre, box 13, goes through the daub step first, then the ship steps whatever the daub
    // came to.
    if (box == ShipCell) {
        shipSteps();
    }
}

void Board::clickLabelspin() {
    if (s_.LabelspinEnabled) {
        spinRequest();
    }
}

void Board::tick(TimerId timer) {
    // A tick that arrives after a handler has switched its timer off is dropped here.
    if (!timers_.enabled(timer)) {
        return;
    }
    // clang-format off
    switch (timer) {
    case TimerId::NewGameDeal: newGame(); break;
    case TimerId::CardReveal: cardRevealAndFirstDraw(); break;
    case TimerId::ReelReveal: revealStep(); break;
    case TimerId::WhiteWildAnimation: whiteWildFrame(); break;
    case TimerId::WhiteWildClosing: whiteWildClosing(); break;
    case TimerId::LineCheck: lineCheck(); break;
    case TimerId::LineFlash: winningLineFlash(); break;
    case TimerId::BlueWildAnimation: blueWildFrame(); break;
    case TimerId::FullCardFlash: fullCardFlash(); break;
    case TimerId::Splash: splash(); break;
    case TimerId::NormalDraw: normalDraw(); break;
    case TimerId::GameOver: gameOverEvent(); break;
    case TimerId::ExitSequence: exitTick(); break;
    }
    // clang-format on
}

std::string Board::caption(Label label) const {
    // clang-format off
    switch (label) {
    case Label::sheet: return std::to_string(s_.sheet);
    case Label::stotal: return std::to_string(s_.stotal);
    case Label::ptotal: return std::to_string(s_.PlayerTotal);
    case Label::hscore: return s_.hscore;
    case Label::free: return std::to_string(s_.free);
    case Label::spin: return std::to_string(s_.spin);
    }
    // clang-format on
    return {};
}

void Board::PlaySound(int number) {
    sound_.play(number);
}

void Board::StopSound() {
    sound_.stop();
}

} // namespace quillbay
