#include "board_narration.h"

#include "accessible_names.h"
#include "awards.h"
#include "box_geometry.h"
#include "line_table.h"
#include "ship.h"
#include "symbols.h"

namespace quillbay {

namespace {

// Heard once, like a symbol's rule: what a number alone means.
constexpr int NotOnTheCard = -1;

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

bool isUnopened(Shows shows) {
    return shows == Shows::Nothing || shows == Shows::Empty || shows == Shows::ClearedReel ||
           shows == Shows::Splash;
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

// What a symbol does, said once a game and in the long form.
QString symbolRule(Shows shows) {
    switch (shows) {
    case Shows::Skull:
        return BoardNarration::tr("a skull halves the sheet total");
    case Shows::Free:
        return BoardNarration::tr("the third FREE of a sheet and every one after it gives a free "
                                  "spin and marks any number in its column");
    case Shows::Money:
        return BoardNarration::tr("MONEY adds %1 points, %2 on a bonus sheet")
            .arg(MoneyPoints)
            .arg(MoneyPoints + BonusSheetMoneyExtra);
    case Shows::BlueWild:
        return BoardNarration::tr("a blue wild marks any number in its column");
    case Shows::WhiteWild:
        return BoardNarration::tr("click a white wild to take it up, then click any number on "
                                  "the card");
    default:
        return {};
    }
}

// What a daub in `column` was made with.
QString daubedWith(const GameState& before, int column, int number) {
    if (before.WhiteWildColumn != 0) {
        return BoardNarration::tr("%1 daubed with the white wild").arg(number);
    }
    const std::int16_t drawn = before.Draw(column);
    if (drawn == SymbolWildBlue) {
        return BoardNarration::tr("%1 daubed with the blue wild").arg(number);
    }
    if (drawn == SymbolFree) {
        return BoardNarration::tr("%1 daubed with FREE").arg(number);
    }
    return BoardNarration::tr("%1 daubed").arg(number);
}

} // namespace

void BoardNarration::rememberCard(const GameState& state) {
    for (int c = 1; c <= BoxColumns; ++c) {
        for (int r = 1; r <= CardRows; ++r) {
            if (state.Card(c, r) > 0) {
                dealt_[cellIndex(c, r)] = state.Card(c, r);
            }
        }
    }
}

QString BoardNarration::reelOpened(const GameState& before, const GameState& after, int column) {
    const BoxFace& face = after.Picture(reelBox(column)).face;
    const QString name = accessibleNameFor(reelBox(column), face);
    QString said;
    switch (face.shows) {
    case Shows::Number: {
        const int row = rowOnTheCard(after, column, face.number);
        if (row > 0) {
            said = tr("%1 row %2").arg(face.number).arg(row);
        } else if (wasDaubed(column, face.number)) {
            said = tr("%1 already daubed").arg(face.number);
        } else {
            // The number alone, once the player has heard what it means.
            said = symbolsHeard_.insert(NotOnTheCard).second
                       ? tr("%1 not on the card").arg(face.number)
                       : name;
        }
        return said;
    }
    case Shows::Skull:
        // On a bonus sheet a skull may turn into a blue wild instead, said
        // when it does.
        said = after.BlueWildFrame == 1 && after.BlueWildColumn == column
                   ? name
                   : tr("skull, total %1").arg(after.stotal);
        break;
    case Shows::Free:
        said = after.spin > before.spin ? tr("FREE spin")
                                        : tr("FREE %1 of %2").arg(after.free).arg(FreesForBonus);
        break;
    default:
        said = name;
        break;
    }
    // A symbol's rule, the first time it shows.
    if (symbolsHeard_.insert(static_cast<int>(face.shows)).second) {
        const QString rule = symbolRule(face.shows);
        if (!rule.isEmpty()) {
            said += QStringLiteral(", ") + rule;
        }
    }
    return said;
}

QStringList BoardNarration::said(const GameState& before, const GameState& after) {
    QStringList said;

    if (after.sheet != before.sheet && after.sheet > 0) {
        dealt_.fill(0);
        said << (after.BonusSheet == 1 ? tr("sheet %1, a bonus sheet").arg(after.sheet)
                                       : tr("sheet %1").arg(after.sheet));
    }
    rememberCard(after);

    for (int box = 1; box <= CardCells; ++box) {
        const BoxFace& was = before.Picture(box).face;
        const BoxFace& is = after.Picture(box).face;
        if (was.shows == Shows::Number && is.shows == Shows::Chest) {
            const int column = columnOf(box);
            QString daub = daubedWith(before, column, was.number);
            if (after.spin > before.spin) {
                daub +=
                    QStringLiteral(", ") + tr("%n spins won", nullptr, after.spin - before.spin);
            }
            said << daub;
        }
    }

    // A spin's reveal may run on after the game has ended; its boxes no longer matter.
    const bool gameEnded = after.Ship >= ShipState::Ended;
    for (int column = 1; column <= BoxColumns && !gameEnded; ++column) {
        const int box = reelBox(column);
        const BoxFace& was = before.Picture(box).face;
        const BoxFace& is = after.Picture(box).face;
        if (isUnopened(was.shows) && isOpenResult(is.shows)) {
            said << reelOpened(before, after, column);
        } else if (was.shows == Shows::Skull && is.shows == Shows::BlueWild) {
            said << tr("the skull turns into a blue wild");
        } else if (was.shows == Shows::WhiteWild && is.shows == Shows::HeldWhiteWild) {
            said << tr("white wild taken up, click any number on the card");
        }
    }

    for (int k = 1; k <= static_cast<int>(LineTable.size()); ++k) {
        if (before.LineOpen(k) == 1 && after.LineOpen(k) == 0 && after.sheet == before.sheet) {
            said << tr("line, %1, %2 points").arg(lineName(k)).arg(linePoints(after.BonusSheet));
        }
    }

    if (before.OpenLines != OpenLinesDuringFullCard && after.OpenLines == OpenLinesDuringFullCard) {
        said << tr("full card");
    }

    const Shows shipWas = before.Picture(ShipCell).face.shows;
    const Shows shipIs = after.Picture(ShipCell).face.shows;
    if (shipIs == Shows::ContinueShip && shipWas != Shows::ContinueShip) {
        said << tr("sheet bonus %1 points and %2 spins. The Continue ship is in the centre "
                   "cell, click it for the next sheet")
                    .arg(sheetBonus(after.spin - SpinsAfterFullCard))
                    .arg(SpinsAfterFullCard);
    }
    if (shipIs == Shows::GameOverShip && shipWas != Shows::GameOverShip) {
        said << tr("game over. The Game Over ship is in the centre cell, click it to end the "
                   "game");
    }
    if (before.Ship == ShipState::GameOver &&
        (after.Ship == ShipState::Ended || after.Ship == ShipState::EntersTable)) {
        said << (after.Ship == ShipState::EntersTable
                     ? tr("the game has ended with a player's total of %1, a high score")
                           .arg(after.PlayerTotal)
                     : tr("the game has ended with a player's total of %1").arg(after.PlayerTotal));
    }
    return said;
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
