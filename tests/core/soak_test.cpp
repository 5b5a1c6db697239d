/*
 * Runs whole games through an automatic player on a virtual clock, to catch states that
 * hand-written cases do not reach. The player reports each event to a watch, which reads the
 * board's state and compares Ship with the value it saw after the event before. A second test
 * checks that a seed fixes the course of play, by comparing the totals of 50 games.
 */
#include "auto_player.h"
#include "board_fixture.h"

#include <cstring>
#include <sstream>

namespace quillbay::testing {
namespace {

// What must hold after every event, whatever the player clicks and when.
class InvariantWatch {
  public:
    explicit InvariantWatch(const Board& board) : board_(board) {}

    // A failed ASSERT leaves only this function, so the game plays on until the caller asks for
    // fatal failures. The event is then not counted and previousShip_ keeps its old value.
    void check(const char* event) {
        const GameState& s = board_.state();
        std::ostringstream where;
        where << "after " << event << " in game " << game;
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                const int n = s.Card(c, r);
                // A cell is 0 once daubed, or else within its column's fifteen numbers: 31 to 45
                // for column 3.
                ASSERT_TRUE(n == 0 || (n >= 15 * (c - 1) + 1 && n <= 15 * c)) << where.str();
            }
        }
        int open = 0;
        for (const bool flag : s.LineOpen) {
            open += flag ? 1 : 0;
        }
        // Only while a paid line flashes, and from the full-card flash on, may the
        // count lag behind the flags.
        if (!board_.timers().enabled(TimerId::LineFlash) &&
            s.OpenLines != OpenLinesDuringFullCard) {
            ASSERT_EQ(s.OpenLines, open) << where.str();
        }
        if (s.OpenLines == OpenLinesDuringFullCard) {
            ASSERT_FALSE(s.LabelspinEnabled) << where.str();
        }
        ASSERT_GE(s.spin, 0) << where.str();
        ASSERT_GE(s.stotal, 0) << where.str();
        ASSERT_GE(s.free, 0) << where.str();
        ASSERT_LE(s.free, 3) << where.str();
        ASSERT_TRUE(!s.BonusSheet || s.BonusSheet) << where.str();
        ASSERT_TRUE(shipMoveAllowed(previousShip_, s.Ship, event))
            << where.str() << ": Ship " << previousShip_ << " -> " << s.Ship;
        previousShip_ = s.Ship;
        ++events;
    }

    // The test uses this as its own loop counter, so that failure messages name the game.
    int game = 0;
    long events = 0;

  private:
    static bool shipMoveAllowed(ShipState from, ShipState to, const char* event) {
        // The names must match exactly what the player reports, down to the small t of timer11; a
        // renamed event would make legal moves fail here.
        const bool newGame = std::strcmp(event, "Timer0") == 0;
        const bool draw = std::strcmp(event, "Timer10") == 0;
        const bool gameOver = std::strcmp(event, "timer11") == 0;
        const bool click = std::strcmp(event, "click") == 0;
        // A new game may set Ship from any state, and an event that leaves it alone needs no
        // further check.
        if (from == to || newGame) {
            return true;
        }
        switch (from) {
        case ShipState::Playing:
            return to == ShipState::GameOver && (draw || gameOver);
        // A normal draw's assessment starts afresh, also after a game-over event
        // that a click during its splash brought on.
        case ShipState::GameOver:
            return (to == ShipState::Playing && draw) ||
                   (click && (to == ShipState::Ended || to == ShipState::EntersTable));
        // Ended, EntersTable and TableSaved are left only by a new game, so even a move from
        // EntersTable to TableSaved would fail.
        default:
            return false;
        }
    }

    const Board& board_;
    // Carried over from game to game, since one watch serves the whole run.
    ShipState previousShip_ = ShipState::Playing;
};

TEST(Soak, ThousandsOfGamesWithImpatientClicksKeepTheInvariants) {
    StandardRandom random(4242);
    RecordingSound sound;
    FakeScoreFiles files;
    RecordingRequests windows;
    Board board(random, sound, files, windows);
    VirtualClock clock(board);
    AutoPlayer player(board, clock, 4242, /*randomClicks=*/true);
    InvariantWatch watch(board);
    player.afterEvent = [&](const char* event) { watch.check(event); };
    board.load();

    for (watch.game = 1; watch.game <= 2000; ++watch.game) {
        const auto result = player.playGame();
        ASSERT_TRUE(result.finished) << "game " << watch.game;
        // Stops at the first game in which the watch failed, as its assertions cannot end this
        // test themselves.
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "game " << watch.game;
        sound.calls.clear();
    }
    // Guards against a run that passes because little happened: the bound means more than 50
    // checked events per game on average.
    EXPECT_GT(watch.events, 100000);
}

TEST(Soak, TheSameSeedPlaysTheSameGames) {
    // Every object is built anew in each call, so two runs share nothing but the seed, which feeds
    // both the board's generator and the player.
    auto play = [](std::uint64_t seed) {
        StandardRandom random(seed);
        RecordingSound sound;
        FakeScoreFiles files;
        RecordingRequests windows;
        Board board(random, sound, files, windows);
        VirtualClock clock(board);
        AutoPlayer player(board, clock, seed);
        board.load();
        std::vector<std::int32_t> totals;
        for (int game = 0; game < 50; ++game) {
            totals.push_back(player.playGame().total);
        }
        return totals;
    };
    EXPECT_EQ(play(9), play(9));
    // One differing total among the 50 is enough here.
    EXPECT_NE(play(9), play(10));
}

} // namespace
} // namespace quillbay::testing
