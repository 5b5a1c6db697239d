#pragma once

#include "board.h"
#include "board_events.h"
#include "board_widget.h"
#include "ports.h"
#include "virtual_clock.h"

#include <deque>
#include <string>
#include <vector>

namespace quillbay::testing {

// A value u that makes floor(n * u) come out as k.
inline constexpr double chance(int k, int n) {
    return (k + 0.5) / n;
}

// Hands out the values a test scripts, then the same harmless one: a ball at the
// bottom of its column's range and no symbol.
class ScriptedRandom final : public RandomSource {
  public:
    double uniform() override {
        if (values.empty()) {
            return 0.0;
        }
        const double value = values.front();
        values.pop_front();
        return value;
    }
    void reseed() override {}

    // The card whose column c holds 15 (c - 1) + 1 to 15 (c - 1) + 5, top to bottom.
    void scriptPlainCard() {
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                values.push_back(chance(r - 1, 15));
            }
        }
    }
    // A draw of five balls, no symbol: row r of the plain card in every column.
    void scriptRowDraw(int r) {
        for (int c = 1; c <= 5; ++c) {
            values.push_back(chance(r - 1, 15)); // the ball
            values.push_back(chance(0, 50));     // the symbol roll: none
        }
    }

    std::deque<double> values;
};

class RecordingSound final : public SoundOutput {
  public:
    void play(int number) override { calls.push_back(number); }
    void stop() override { calls.push_back(Stop); }
    static constexpr int Stop = -1;
    std::vector<int> calls;
};

class FakeScoreFiles final : public ScoreFiles {
  public:
    void ensureFiles() override {}
    std::string readBestScore() override { return bestScore; }
    std::int32_t readTenthScore() override { return 0; }
    std::string bestScore = "0";
};

class RecordingRequests final : public WindowRequests {
  public:
    void openHighScoresForEntry() override { ++highScoreEntries; }
    void endProgram() override { ++programEnds; }
    int highScoreEntries = 0;
    int programEnds = 0;
};

// The board widget on the core's virtual clock: every event and every advance
// of the clock is followed by a refresh, as the QTimer driver does it.
class VirtualBoard : public BoardEvents {
  public:
    explicit VirtualBoard(ScoreFiles& files) : files_(files) {}

    void deliver(const std::function<void(Board&)>& event) override {
        event(board);
        widget.refresh();
    }
    void advance(std::int64_t milliseconds) {
        clock.advance(milliseconds);
        widget.refresh();
    }

    ScriptedRandom random;
    RecordingSound sound;
    RecordingRequests requests;

  private:
    ScoreFiles& files_;

  public:
    Board board{random, sound, files_, requests};
    VirtualClock clock{board};
    BoardWidget widget{board, *this};
};

} // namespace quillbay::testing
