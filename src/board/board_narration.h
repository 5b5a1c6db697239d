#pragma once

#include "box_geometry.h"
#include "game_state.h"
#include "ports.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <set>

namespace quillbay {

// What a blind player is told when the board changes: the board's news (a
// daub, a reel box opening and what its symbol did, a line, a full card and
// its bonus, the ships, the next sheet and the end of the game) put into
// words, one sentence an event; the figures are the board's own.
//
// A reel box opens every second, and its words are to be spoken before the
// next one opens: a number on the card is its row ("row 3"), one already
// daubed or not on the card a word, a symbol its name. Each kind is said in
// full the first time it shows, a symbol with its rule; the long form of any
// box is its description and the T key.
class BoardNarration final : public BoardNews {
    Q_DECLARE_TR_FUNCTIONS(BoardNarration)
  public:
    // `state` is the board's, read for where a number stands.
    explicit BoardNarration(const GameState& state) : state_(state) {}

    // What was told since the last call, a sentence an event.
    QStringList takeSaid();

    // The long form of what reel box `column` shows: where its number stands
    // or what its symbol does; empty while it is closed.
    QString longForm(const GameState& state, int column) const;

    void sheetDealt(std::int32_t sheet, bool bonusSheet) override;
    void reelBoxOpened(int column, BoxFace face) override;
    void freeCounted(std::int32_t free, std::int32_t spinsWon) override;
    void skullTurnsIntoBlueWild(int column) override;
    void whiteWildTakenUp(int column) override;
    void daubed(int column, int row, std::int16_t number, DaubUsed used,
                std::int32_t spinsWon) override;
    void linePaid(int line, std::int32_t points) override;
    void fullCard() override;
    void sheetBonusPaid(std::int32_t points, std::int32_t spins) override;
    void gameOverShipShown() override;
    void gameEnded(std::int32_t playerTotal, bool entersTable) override;

  private:
    bool wasDaubed(int column, int number) const;
    QString numberOpened(int column, int number);
    // True the first time a kind of result is told.
    bool heardFirst(int kind);

    const GameState& state_;
    QStringList said_;
    // The card's numbers as dealt.
    std::array<std::int16_t, CardCells> dealt_{};
    std::set<int> heard_;
};

// The scoreboard as one sentence: spins remaining, the totals, the best score,
// the sheet and the FREE symbols.
QString scoreboardText(const GameState& state);

// What the "Free Spins" label counts, for its description.
QString freeSpinsDescription();

} // namespace quillbay
