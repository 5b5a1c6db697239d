// Whole games held to a recorded trace: every event of the headless player and
// what the board shows after it, folded into one number per run. Any change to
// what a game does, however small, changes the number; a change that only makes
// the game faster keeps it. A rule that is meant to change records a new value
// (the failure prints it).
#include "auto_player.h"
#include "core_fakes.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbay::testing {
namespace {

// FNV-1a over the values fed to it.
class Digest {
  public:
    // Eight bytes go in for each value, lowest first, whatever its own type, so a bool true and an
    // int 1 hash alike. Zero bytes still multiply the hash, so a zero counts and the place of each
    // value matters. A negative value is sign-extended: -1 feeds eight 0xFF bytes.
    void add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ static_cast<std::uint8_t>(value >> (8 * byte))) * 0x100000001B3ULL;
        }
    }
    // Each character goes through the integer overload and so takes eight byte steps: a
    // four-letter name takes 32. No length or end mark is fed.
    void add(std::string_view text) {
        for (const char ch : text) {
            add(ch);
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// `lastSound` is the number of the last sound the board started.
void addState(Digest& digest, const Board& board, const VirtualClock& clock, int lastSound) {
    // The order and number of the values below are part of the recorded numbers. Adding, dropping
    // or swapping one changes all expected digests even when the games play exactly as before.
    const GameState& s = board.state();
    digest.add(clock.now());
    digest.add(static_cast<int>(s.Ship));
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            digest.add(s.Card(c, r));
        }
        digest.add(s.Draw(c));
        digest.add(s.ColumnClosed(c));
    }
    for (const bool open : s.LineOpen) {
        digest.add(open);
    }
    // The braces bring fields of different types to one 64-bit type, which the initializer list
    // needs, and refuse a conversion that could lose bits.
    for (const std::int64_t value : {std::int64_t{s.RevealStep},
                                     std::int64_t{s.WhiteWildColumn},
                                     std::int64_t{s.WhiteWildFrame},
                                     std::int64_t{s.BlueWildColumn},
                                     std::int64_t{s.BlueWildFrame},
                                     std::int64_t{s.SplatFrame},
                                     std::int64_t{s.LineFlashFrame},
                                     std::int64_t{s.WinLine},
                                     std::int64_t{s.OpenLines},
                                     std::int64_t{s.FullCardPass},
                                     std::int64_t{s.SymbolDrawn},
                                     std::int64_t{s.DaubCount},
                                     std::int64_t{s.NormalDraw},
                                     std::int64_t{s.ShipPending},
                                     std::int64_t{s.BonusSheet},
                                     std::int64_t{s.PlayerTotal},
                                     std::int64_t{lastSound},
                                     std::int64_t{s.sheet},
                                     std::int64_t{s.stotal},
                                     std::int64_t{s.PlayerTotal},
                                     std::int64_t{s.free},
                                     std::int64_t{s.spin},
                                     std::int64_t{s.LabelspinEnabled}}) {
        digest.add(value);
    }
    for (const PictureBox& box : s.Picture) {
        digest.add(static_cast<int>(box.face.shows));
        digest.add(box.face.number);
        digest.add(box.enabled);
    }
    // Intervals go in beside the on/off flags because some timers change theirs while running; a
    // wrong pace then shows even before it moves an event.
    for (const TimerSpec& spec : TimerTable) {
        digest.add(board.timers().enabled(spec.id));
        digest.add(board.timers().interval(spec.id));
    }
}

struct TraceCase {
    std::uint64_t seed;
    bool impatient;
    int games;
    std::uint64_t expected;
};

class GameTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(GameTrace, WholeGamesRepeatTheRecordedTrace) {
    const TraceCase& param = GetParam();
    StandardRandom random(param.seed);
    RecordingSound sound;
    FakeScoreFiles files;
    RecordingRequests windows;
    Board board(random, sound, files, windows);
    VirtualClock clock(board);
    // The player gets the bitwise complement of the board's seed, so the two values always differ:
    // seed 1 gives 0xFFFFFFFFFFFFFFFE.
    AutoPlayer player(board, clock, ~param.seed, param.impatient);
    Digest digest;
    int lastSound = 0;
    // Runs after each event and captures by reference, so the sound list, clock and digest are
    // read as they stand then. A Stop leaves lastSound alone: after the calls 103 and Stop it is
    // still 103. It lives outside the lambda because an event without sounds must keep the earlier
    // number.
    player.afterEvent = [&](const char* event) {
        for (const int call : sound.calls) {
            lastSound = call == RecordingSound::Stop ? lastSound : call;
        }
        digest.add(std::string_view(event));
        addState(digest, board, clock, lastSound);
        // The calls themselves follow the state, Stop included, in the order made. Clearing the
        // list afterwards keeps a sound from being counted again at the next event.
        for (const int call : sound.calls) {
            digest.add(call);
        }
        sound.calls.clear();
    };
    board.load();
    for (int game = 0; game < param.games; ++game) {
        const auto result = player.playGame();
        // An unfinished game ends the test here, so the digest of a partial run is never compared.
        ASSERT_TRUE(result.finished) << "game " << game;
        digest.add(result.total);
        digest.add(result.sheets);
        digest.add(result.spins);
    }
    EXPECT_EQ(digest.value(), param.expected) << "trace digest 0x" << std::hex << digest.value();
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameTrace,
                         ::testing::Values(TraceCase{1, false, 300, 0xf01e70199928380fULL},
                                           TraceCase{77, false, 300, 0xf2fe7901b36e4239ULL},
                                           TraceCase{3, true, 300, 0x60c10290fc65cac1ULL},
                                           TraceCase{29, true, 300, 0x18c57a425396e023ULL}),
                         [](const ::testing::TestParamInfo<TraceCase>& trace) {
                             // Names must be unique and hold only letters, digits and underscores;
                             // seed 3 gives seed3_impatient.
                             return "seed" + std::to_string(trace.param.seed) +
                                    (trace.param.impatient ? "_impatient" : "");
                         });

} // namespace
} // namespace quillbay::testing
