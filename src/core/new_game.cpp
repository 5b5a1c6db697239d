#include "awards.h"
#include "board.h"

namespace quillbay {

void Board::initialize() {
    PlaySound(SoundMainWindow);
}

void Board::load() {
    files_.ensureFiles();
    s_.hscore = files_.readBestScore();
    s_.WhiteWildColumn = 0;
    s_.BonusSheet = false;
    s_.OpenLines = 12;
    s_.LineOpen.fill(true);
    timers_.disableGameTimers();
    s_.windowPicture = "MAP";
    for (int box = 1; box <= 25; ++box) {
        show(box, {Shows::Empty});
    }
    for (int c = 1; c <= 5; ++c) {
        show(reelBox(c), {Shows::Empty});
    }
}

// The new-game deal's single tick (`Timer0`): whatever game was running is dropped.
void Board::newGame() {
    s_.hscore = files_.readBestScore();

    s_.Ship = ShipState::Playing;
    s_.NormalDraw = true;
    s_.SymbolDrawn = false;
    s_.DaubCount = 0;
    s_.WhiteWildColumn = 0;
    // An abandoned game's pending end must not end this game on its first click.
    s_.ShipPending = false;

    s_.sheet = 1;
    s_.stotal = 0;
    s_.PlayerTotal = 0;
    s_.spin = SpinsAtNewGame;
    s_.free = 0;

    s_.BonusSheet = false;
    s_.OpenLines = 12;
    s_.LineOpen.fill(true);

    timers_.disableGameTimers();

    for (int box = 1; box <= 25; ++box) {
        s_.Picture(box).enabled = true;
    }
    s_.LabelspinEnabled = false;

    dealCard();
    news_->sheetDealt(s_.sheet, s_.BonusSheet);

    s_.RevealStep = 1;
    timers_.disable(TimerId::NewGameDeal);
    timers_.enable(TimerId::CardReveal);
}

// Each column in turn: five numbers of its range in row order, the whole column
// drawn again while any two are equal. The numbers stay in the order drawn.
void Board::dealCard() {
    for (int c = 1; c <= 5; ++c) {
        const int b = columnBase(c);
        bool repeated = true;
        while (repeated) {
            random_.reseed();
            for (int r = 1; r <= 5; ++r) {
                s_.Card(c, r) = static_cast<std::int16_t>(
                    b + static_cast<int>(NumbersPerColumn * random_.uniform()));
            }
            repeated = false;
            for (int r1 = 1; r1 <= 5; ++r1) {
                for (int r2 = r1 + 1; r2 <= 5; ++r2) {
                    repeated = repeated || s_.Card(c, r1) == s_.Card(c, r2);
                }
            }
        }
    }
}

} // namespace quillbay
