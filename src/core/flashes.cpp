#include "awards.h"
#include "board.h"
#include "line_table.h"

namespace quillbay {

namespace {

// Frame f of a flash: the chest turning, four pictures a turn.
BoxFace chestFrame(int f) {
    return {Shows::Chest, static_cast<std::int16_t>((f - 1) % 4 + 1)};
}

} // namespace

// The line flash (`Timer6`): the line just taken pays at its first frame and flashes for twelve.
void Board::winningLineFlash() {
    if (s_.LineFlashFrame == 1) {
        s_.stotal += linePoints(s_.BonusSheet);
        PlaySound(SoundLine);
        news_->linePaid(s_.WinLine, linePoints(s_.BonusSheet));
    }
    if (s_.WinLine >= 1 && s_.WinLine <= 12) {
        for (const CellRef& cell : line(s_.WinLine)) {
            show(cellBox(cell.c, cell.r), chestFrame(s_.LineFlashFrame));
        }
    }
    ++s_.LineFlashFrame;
    if (s_.LineFlashFrame != 13) {
        return;
    }
    s_.LineFlashFrame = 1;
    s_.OpenLines = 0;
    for (const bool open : s_.LineOpen) {
        s_.OpenLines = static_cast<std::int16_t>(s_.OpenLines + (open ? 1 : 0));
    }
    if (s_.OpenLines == 0) {
        // A full card.
        s_.FullCardPass = 0;
        s_.LineFlashFrame = 1;
        s_.OpenLines = OpenLinesDuringFullCard;
        // Every full-card flash begins after its resting second, not just the first of a run.
        timers_.resetInterval(TimerId::FullCardFlash);
        timers_.enable(TimerId::FullCardFlash);
        s_.LabelspinEnabled = false;
        news_->fullCard();
    }
    if (s_.OpenLines > 0) {
        timers_.enable(TimerId::LineCheck); // a further line of the same daub is paid next
    }
    timers_.disable(TimerId::LineFlash);
}

// The full-card flash (`Timer8`): the whole card flashes twice, then the sheet bonus is paid.
void Board::fullCardFlash() {
    timers_.setInterval(TimerId::FullCardFlash, AnimationFrameInterval);
    if (s_.LineFlashFrame == 1 && s_.FullCardPass == 0) {
        s_.FullCardPass = 1;
        PlaySound(SoundFullCard);
    }
    if (s_.LineFlashFrame < 13) {
        for (int box = 1; box <= 25; ++box) {
            show(box, chestFrame(s_.LineFlashFrame));
        }
    }
    ++s_.LineFlashFrame;
    if (s_.LineFlashFrame == 13 && s_.FullCardPass == 1) {
        s_.LineFlashFrame = 1;
        s_.FullCardPass = 2;
    }
    if (s_.LineFlashFrame == 14 && s_.FullCardPass == 2) {
        s_.OpenLines = 0;
        const std::int32_t bonus = sheetBonus(s_.spin);
        s_.stotal += bonus;
        s_.spin += SpinsAfterFullCard;
        show(ShipCell, {Shows::ContinueShip});
        timers_.disable(TimerId::FullCardFlash);
        news_->sheetBonusPaid(bonus, SpinsAfterFullCard);
    }
}

} // namespace quillbay
