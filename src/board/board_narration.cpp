#include "board_narration.h"

#include "accessible_names.h"
#include "awards.h"
#include "box_geometry.h"
#include "line_table.h"
#include "ship.h"

#include <utility>

namespace quillbay {

namespace {

// Heard once in full, like a symbol's rule: what a number's short form means.
constexpr int OnTheCard = -1;
constexpr int AlreadyDaubed = -2;
constexpr int NotOnTheCard = -3;

bool isOpenResult(Shows shows) {
    switch (shows) {
    case Shows::Number:
    case Shows::Skull:
    case Shows::Free:
    case Shows::Money:
    case Shows::BlueWild:
    case Shows::WhiteWild:
        return true;
    default:
        return false;
    }
}

std::size_t cellIndex(int column, int row) {
    return static_cast<std::size_t>(cellBox(column, row) - 1);
}

// The row of `column` that holds `number` now, or 0.
int rowOnTheCard(const GameState& state, int column, int number) {
    for (int r = 1; r <= CardRows; ++r) {
        if (state.Card(column, r) == number) {
            return r;
        }
    }
    return 0;
}

// Named by the cells the line table gives it, not by its place in the table.
QString lineName(int k) {
    const Line& cells = line(k);
    if (cells.front().r == cells.back().r) {
        return BoardNarration::tr("row %1").arg(cells.front().r);
    }
    if (cells.front().c == cells.back().c) {
        return BoardNarration::tr("column %1").arg(cells.front().c);
    }
    return cells.front().r == 1 ? BoardNarration::tr("the diagonal from top left")
                                : BoardNarration::tr("the diagonal from bottom left");
}

// What a symbol does, said the first time it shows and in the long form.
QString symbolRule(Shows shows) {
    switch (shows) {
    case Shows::Skull:
        return BoardNarration::tr("a skull halves the sheet total");
    case Shows::Free:
        return BoardNarration::tr("the third FREE of a sheet and every one after it gives a free "
                                  "spin and marks any number in its column");
    case Shows::Money:
        return BoardNarration::tr("MONEY adds %1 points, %2 on a bonus sheet")
            .arg(moneyPoints(false))
            .arg(moneyPoints(true));
    case Shows::BlueWild:
        return BoardNarration::tr("a blue wild marks any number in its column");
    case Shows::WhiteWild:
        return BoardNarration::tr("click a white wild to take it up, then click any number on "
                                  "the card");
    default:
        return {};
    }
}

// What a daub was made with.
QString daubedWith(std::int16_t number, DaubUsed used) {
    switch (used) {
    case DaubUsed::WhiteWild:
        return BoardNarration::tr("%1 daubed with the white wild").arg(number);
    case DaubUsed::BlueWild:
        return BoardNarration::tr("%1 daubed with the blue wild").arg(number);
    case DaubUsed::Free:
        return BoardNarration::tr("%1 daubed with FREE").arg(number);
    case DaubUsed::Ball:
        break;
    }
    return BoardNarration::tr("%1 daubed").arg(number);
}

} // namespace

QStringList BoardNarration::takeSaid() {
    return std::exchange(said_, {});
}

void BoardNarration::sheetDealt(std::int32_t sheet, bool bonusSheet) {
    // The card as dealt, so a number daubed since is told apart from one the
    // card never had.
    for (int c = 1; c <= BoxColumns; ++c) {
        for (int r = 1; r <= CardRows; ++r) {
            dealt_[cellIndex(c, r)] = state_.Card(c, r);
        }
    }
    said_ << (bonusSheet ? tr("sheet %1, a bonus sheet").arg(sheet) : tr("sheet %1").arg(sheet));
}

QString BoardNarration::numberOpened(int column, int number) {
    // In full the first time each kind of number shows, then as short as stays
    // clear: the column is the box's own, so the row is where it stands.
    const QString inFull = QString::number(number) + QStringLiteral(", ");
    if (const int row = rowOnTheCard(state_, column, number); row > 0) {
        return heardFirst(OnTheCard) ? inFull + tr("on the card in row %1").arg(row)
                                     : tr("row %1").arg(row);
    }
    if (wasDaubed(column, number)) {
        return heardFirst(AlreadyDaubed) ? inFull + tr("already daubed on the card")
                                         : tr("already daubed");
    }
    if (heardFirst(NotOnTheCard)) {
        return inFull + tr("not on the card");
    }
    //: A reel box's number that is not on the card, once the player has heard
    //: "not on the card" in full: one short word.
    return tr("miss");
}

void BoardNarration::reelBoxOpened(int column, BoxFace face) {
    // A spin's reveal may run on after the game has ended; its boxes no longer matter.
    if (state_.Ship >= ShipState::Ended) {
        return;
    }
    if (face.shows == Shows::Number) {
        said_ << numberOpened(column, face.number);
        return;
    }
    // A FREE is told once it is counted.
    if (face.shows == Shows::Free) {
        return;
    }
    // A symbol's name and its rule the first time it shows; later its short form.
    if (heardFirst(static_cast<int>(face.shows))) {
        said_ << accessibleNameFor(reelBox(column), face) + QStringLiteral(", ") +
                     symbolRule(face.shows);
        return;
    }
    switch (face.shows) {
    //: A reel box's blue wild once its rule has been heard: as short as stays clear.
    case Shows::BlueWild:
        said_ << tr("blue wild");
        break;
    //: A reel box's white wild once its rule has been heard: as short as stays clear.
    case Shows::WhiteWild:
        said_ << tr("white wild");
        break;
    default:
        said_ << accessibleNameFor(reelBox(column), face);
        break;
    }
}

void BoardNarration::freeCounted(std::int32_t free, std::int32_t spinsWon) {
    // The spin it gives, or how many the sheet has.
    QString said = spinsWon > 0 ? tr("FREE spin") : tr("FREE %1").arg(free);
    if (heardFirst(static_cast<int>(Shows::Free))) {
        said += QStringLiteral(", ") + symbolRule(Shows::Free);
    }
    said_ << said;
}

void BoardNarration::skullTurnsIntoBlueWild(int) {
    said_ << tr("now a blue wild");
}

void BoardNarration::whiteWildTakenUp(int) {
    said_ << tr("white wild taken up, click any number on the card");
}

void BoardNarration::daubed(int, int, std::int16_t number, DaubUsed used, std::int32_t spinsWon) {
    QString said = daubedWith(number, used);
    if (spinsWon > 0) {
        said += QStringLiteral(", ") + tr("%n spins won", nullptr, spinsWon);
    }
    said_ << said;
}

void BoardNarration::linePaid(int line, std::int32_t points) {
    said_ << tr("line, %1, %2 points").arg(lineName(line)).arg(points);
}

void BoardNarration::fullCard() {
    said_ << tr("full card");
}

void BoardNarration::sheetBonusPaid(std::int32_t points, std::int32_t spins) {
    said_ << tr("sheet bonus %1 points and %2 spins. The Continue ship is in the centre cell, "
                "click it for the next sheet")
                 .arg(points)
                 .arg(spins);
}

void BoardNarration::gameOverShipShown() {
    said_ << tr("game over. The Game Over ship is in the centre cell, click it to end the game");
}

void BoardNarration::gameEnded(std::int32_t playerTotal, bool entersTable) {
    said_ << (entersTable ? tr("the game has ended with a player's total of %1, a high score")
                                .arg(playerTotal)
                          : tr("the game has ended with a player's total of %1").arg(playerTotal));
}

bool BoardNarration::heardFirst(int kind) {
    return heard_.insert(kind).second;
}

bool BoardNarration::wasDaubed(int column, int number) const {
    for (int r = 1; r <= CardRows; ++r) {
        if (dealt_[cellIndex(column, r)] == number) {
            return true;
        }
    }
    return false;
}

QString BoardNarration::longForm(const GameState& state, int column) const {
    const BoxFace& face = state.Picture(reelBox(column)).face;
    if (!isOpenResult(face.shows)) {
        return {};
    }
    QString said = tr("box %1, %2").arg(column).arg(accessibleNameFor(reelBox(column), face));
    if (face.shows == Shows::Number) {
        const int row = rowOnTheCard(state, column, face.number);
        return said + QStringLiteral(", ") +
               (row > 0                          ? tr("on the card in row %1").arg(row)
                : wasDaubed(column, face.number) ? tr("already daubed on the card")
                                                 : tr("not on the card"));
    }
    return said + QStringLiteral(", ") + symbolRule(face.shows);
}

QString scoreboardText(const GameState& state) {
    return BoardNarration::tr(
               "Spins Remaining %1, Sheet Total %2, Player's Total %3, Highest Score %4, Sheet "
               "no. %5, FREE symbols %6 of %7")
        .arg(state.spin)
        .arg(state.stotal)
        .arg(state.PlayerTotal)
        .arg(QString::fromStdString(state.hscore))
        .arg(state.sheet)
        .arg(state.free)
        .arg(FreesForBonus);
}

QString freeSpinsDescription() {
    return BoardNarration::tr(
        "counts the FREE symbols of this sheet towards three, the third and every one "
        "after it gives a free spin");
}

} // namespace quillbay
