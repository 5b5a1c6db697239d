#include "board_narration.h"

#include "accessible_names.h"
#include "awards.h"
#include "line_table.h"
#include "ship.h"

#include <QCoreApplication>

namespace quillbay {

namespace {

// The words of this file, under one translation context.
struct BoardNarration {
    Q_DECLARE_TR_FUNCTIONS(BoardNarration)
};

constexpr int ShipCell = 13;

bool isReelBox(int box) {
    return box > 25;
}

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

// Where on the card a reel box's ball stands, if it does.
QString whereOnTheCard(const GameState& state, int column, int number) {
    for (int r = 1; r <= 5; ++r) {
        if (state.Card(column, r) == number) {
            return BoardNarration::tr("on the card in row %1").arg(r);
        }
    }
    return BoardNarration::tr("not on the card");
}

QString lineName(int k) {
    if (k <= 5) {
        return BoardNarration::tr("row %1").arg(k);
    }
    if (k <= 10) {
        return BoardNarration::tr("column %1").arg(k - 5);
    }
    return k == 11 ? BoardNarration::tr("the diagonal from top left")
                   : BoardNarration::tr("the diagonal from bottom left");
}

QString reelOpened(const GameState& before, const GameState& after, int column) {
    const BoxFace& face = after.Picture(25 + column).face;
    QString said =
        BoardNarration::tr("reel %1: %2").arg(column).arg(accessibleNameFor(25 + column, face));
    const std::int32_t gained = after.stotal - before.stotal;
    switch (face.shows) {
    case Shows::Number:
        said += QStringLiteral(", ") + whereOnTheCard(after, column, face.number);
        break;
    case Shows::Skull:
        // On a bonus sheet a skull may turn into a blue wild instead, said
        // when it does.
        if (!(after.BlueWildFrame == 1 && after.BlueWildColumn == column)) {
            said += QStringLiteral(", ") +
                    BoardNarration::tr("sheet total halved to %1").arg(after.stotal);
        }
        break;
    case Shows::Money:
        said += QStringLiteral(", ") + BoardNarration::tr("%1 points").arg(gained);
        break;
    case Shows::Free:
        said += QStringLiteral(", ") +
                BoardNarration::tr("%1 of %2").arg(after.free).arg(FreesForBonus);
        if (after.spin > before.spin) {
            said += QStringLiteral(", ") +
                    BoardNarration::tr("a free spin; it marks any number in its column");
        }
        break;
    case Shows::BlueWild:
        said += QStringLiteral(", ") + BoardNarration::tr("marks any number in its column");
        break;
    case Shows::WhiteWild:
        said += QStringLiteral(", ") + BoardNarration::tr("click it to take it up");
        break;
    default:
        break;
    }
    return said;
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

QStringList narration(const GameState& before, const GameState& after) {
    QStringList said;

    if (after.sheet != before.sheet && after.sheet > 0) {
        said << (after.BonusSheet == 1
                     ? BoardNarration::tr("sheet %1, a bonus sheet").arg(after.sheet)
                     : BoardNarration::tr("sheet %1").arg(after.sheet));
    }

    for (int box = 1; box <= 25; ++box) {
        const BoxFace& was = before.Picture(box).face;
        const BoxFace& is = after.Picture(box).face;
        if (was.shows == Shows::Number && is.shows == Shows::Chest) {
            const int column = (box - 1) % 5 + 1;
            QString daub = daubedWith(before, column, was.number);
            if (after.spin > before.spin) {
                daub += QStringLiteral(", ") +
                        BoardNarration::tr("%n spins won", nullptr, after.spin - before.spin);
            }
            said << daub;
        }
    }

    for (int column = 1; column <= 5; ++column) {
        const int box = 25 + column;
        const BoxFace& was = before.Picture(box).face;
        const BoxFace& is = after.Picture(box).face;
        if (isUnopened(was.shows) && isOpenResult(is.shows) && isReelBox(box)) {
            said << reelOpened(before, after, column);
        } else if (was.shows == Shows::Skull && is.shows == Shows::BlueWild) {
            said << BoardNarration::tr("reel %1: the skull turns into a blue wild").arg(column);
        } else if (was.shows == Shows::WhiteWild && is.shows == Shows::HeldWhiteWild) {
            said << BoardNarration::tr("white wild taken up: click any number on the card");
        }
    }

    for (int k = 1; k <= 12; ++k) {
        if (before.LineOpen(k) == 1 && after.LineOpen(k) == 0 && after.sheet == before.sheet) {
            const int points = LinePoints + (after.BonusSheet == 1 ? BonusSheetLineExtra : 0);
            said << BoardNarration::tr("line: %1, %2 points").arg(lineName(k)).arg(points);
        }
    }

    if (before.OpenLines != OpenLinesDuringFullCard && after.OpenLines == OpenLinesDuringFullCard) {
        said << BoardNarration::tr("full card");
    }

    const Shows shipWas = before.Picture(ShipCell).face.shows;
    const Shows shipIs = after.Picture(ShipCell).face.shows;
    if (shipIs == Shows::ContinueShip && shipWas != Shows::ContinueShip) {
        said << BoardNarration::tr(
                    "sheet bonus %1 points and %2 spins; the Continue ship is in the centre "
                    "cell: click it for the next sheet")
                    .arg(sheetBonus(after.spin - SpinsAfterFullCard))
                    .arg(SpinsAfterFullCard);
    }
    if (shipIs == Shows::GameOverShip && shipWas != Shows::GameOverShip) {
        said << BoardNarration::tr(
            "game over: the Game Over ship is in the centre cell; click it to end the "
            "game");
    }
    if (before.Ship == ShipState::GameOver &&
        (after.Ship == ShipState::Ended || after.Ship == ShipState::EntersTable)) {
        said << (after.Ship == ShipState::EntersTable
                     ? BoardNarration::tr(
                           "the game has ended with a player's total of %1, a high score")
                           .arg(after.PlayerTotal)
                     : BoardNarration::tr("the game has ended with a player's total of %1")
                           .arg(after.PlayerTotal));
    }
    return said;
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
        "counts the FREE symbols of this sheet towards three: the third and every one "
        "after it gives a free spin");
}

} // namespace quillbay
