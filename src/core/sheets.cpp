#include "board.h"

namespace quillbay {

// After the daub step of a click on the centre cell.
void Board::shipSteps() {
    if (s_.OpenLines == 0 && s_.spin > 0) {
        nextSheetDeal();
    }
    if (s_.Ship == ShipState::GameOver) {
        gameEnd();
    }
}

void Board::nextSheetDeal() {
    s_.free = 0;
    s_.SymbolDrawn = false;
    s_.DaubCount = 0;
    s_.NormalDraw = false;
    s_.sheet += 1;
    settleTheSheet();
    // Sheets alternate, the first of a game normal.
    s_.BonusSheet = !s_.BonusSheet;
    s_.WhiteWildColumn = 0;
    s_.OpenLines = 12;
    s_.LineOpen.fill(true);
    timers_.disableGameTimers();
    for (int box = 1; box <= 25; ++box) {
        s_.Picture(box).enabled = box != ShipCell; // until the first reveal step
    }
    dealCard();
    news_->sheetDealt(s_.sheet, s_.BonusSheet);
    s_.RevealStep = 1;
    s_.SplatFrame = 1;
    timers_.enable(TimerId::Splash); // splash, then the card reveal and first draw
}

void Board::settleTheSheet() {
    s_.PlayerTotal += s_.stotal;
    s_.stotal = 0;
}

// A click on the game-over ship.
void Board::gameEnd() {
    s_.Ship = ShipState::Ended;
    settleTheSheet(); // points earned after the game-over event count too
    const bool entered = entersTable(files_.readTableScores(), s_.PlayerTotal);
    news_->gameEnded(s_.PlayerTotal, entered);
    if (!entered) {
        return;
    }
    PlaySound(SoundGameOver);
    s_.Ship = ShipState::EntersTable;
    windows_.openHighScoresForEntry();
}

void Board::tableSaved() {
    if (s_.Ship == ShipState::EntersTable) {
        s_.Ship = ShipState::TableSaved;
    }
}

// The game-over ship's tick (`timer11`).
void Board::gameOverEvent() {
    // A click on the ship can end the game in the moment between the tick that
    // started this event and the event itself; an ended game stays ended.
    if (s_.Ship >= ShipState::Ended) {
        timers_.disable(TimerId::GameOver);
        return;
    }
    s_.Ship = ShipState::GameOver;
    s_.ShipPending = false;
    settleTheSheet();
    show(ShipCell, {Shows::GameOverShip});
    timers_.disable(TimerId::GameOver);
    PlaySound(SoundGameOver);
    news_->gameOverShipShown();
}

} // namespace quillbay
