#pragma once

#include "box_geometry.h"
#include "game_state.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <set>

namespace quillbay {

// What a blind player is told when the board changes: a daub, a reel box
// opening and what its symbol did, a line, a full card and its bonus, the
// ships, the next sheet and the end of the game. One sentence for each;
// nothing for what only moves (splashes, flashes, turning wilds).
//
// A reel box opens every second, and its words are to be spoken before the
// next one opens: a number on the card is its row ("row 3"), one already
// daubed or not on the card a word, a symbol its name. Each kind is said in
// full the first time it shows, a symbol with its rule; the long form of any
// box is its description and the T key.
class BoardNarration {
    Q_DECLARE_TR_FUNCTIONS(BoardNarration)
  public:
    QStringList said(const GameState& before, const GameState& after);

    // The long form of what reel box `column` shows: where its number stands
    // or what its symbol does; empty while it is closed.
    QString longForm(const GameState& state, int column) const;

  private:
    bool wasDaubed(int column, int number) const;
    QString reelOpened(const GameState& before, const GameState& after, int column);
    QString numberOpened(const GameState& state, int column, int number);
    // True the first time a kind of result is told.
    bool heardFirst(int kind);
    void rememberCard(const GameState& state);

    // The card's numbers as dealt, so a number daubed since is told apart
    // from one the card never had.
    std::array<std::int16_t, CardCells> dealt_{};
    std::set<int> heard_;
};

// The scoreboard as one sentence: spins remaining, the totals, the best score,
// the sheet and the FREE symbols.
QString scoreboardText(const GameState& state);

// What the "Free Spins" label counts, for its description.
QString freeSpinsDescription();

} // namespace quillbay
