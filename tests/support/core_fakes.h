#pragma once

#include "box_face.h"
#include "ports.h"
#include "ship.h"
#include "standard_random.h"

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace quillbay {
// Test output names a Ship value by its number.
inline std::ostream& operator<<(std::ostream& out, ShipState ship) {
    return out << "Ship " << static_cast<int>(ship);
}
} // namespace quillbay

namespace quillbay::testing {

// A value u that makes floor(n * u) come out as k.
inline constexpr double chance(int k, int n) {
    return (k + 0.5) / n;
}

// Hands out the values a test scripts. What comes after them depends on the
// test: a seeded generator's values, for core scenarios that run on past their
// script; or always 0.0, a ball at the bottom of its column's range and no
// symbol, for window tests that want nothing to happen by chance.
class ScriptedRandom final : public RandomSource {
  public:
    enum class AfterScript { SeededGenerator, Zero };

    explicit ScriptedRandom(AfterScript afterScript = AfterScript::SeededGenerator)
        : afterScript_(afterScript) {}

    double uniform() override {
        if (values.empty()) {
            return afterScript_ == AfterScript::Zero ? 0.0 : fallback_.uniform();
        }
        const double value = values.front();
        values.pop_front();
        return value;
    }
    void reseed() override { ++reseeds; }

    void script(std::initializer_list<double> list) { values.insert(values.end(), list); }
    void script(double value) { values.push_back(value); }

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
    int reseeds = 0;

  private:
    AfterScript afterScript_;
    StandardRandom fallback_{12345};
};

class RecordingSound final : public SoundOutput {
  public:
    void play(int number) override { calls.push_back(number); }
    void stop() override { calls.push_back(Stop); }
    static constexpr int Stop = -1;
    std::vector<int> calls;
    int count(int number) const {
        int n = 0;
        for (int call : calls) {
            n += call == number ? 1 : 0;
        }
        return n;
    }
};

class FakeScoreFiles final : public ScoreFiles {
  public:
    void ensureFiles() override { ++ensured; }
    std::string readBestScore() override { return bestScore; }
    TableScores readTableScores() override { return table; }
    int ensured = 0;
    std::string bestScore = "0";
    TableScores table; // empty
    // A full table whose lowest, tenth entry is `tenth`.
    void fillTableDownTo(std::int32_t tenth) {
        for (int k = 1; k <= TableScores::size(); ++k) {
            table(k) = {tenth + (TableScores::size() - k) * 100, true};
        }
    }
};

// The board's news as lines of text, one an event: "line paid 3 2000",
// "daubed 2 1 16 3 with ball" (column, row, number, spins won).
class RecordingNews final : public BoardNews {
  public:
    void sheetDealt(std::int32_t sheet, bool bonusSheet) override {
        tell("sheet dealt", sheet, bonusSheet);
    }
    void reelBoxOpened(int column, BoxFace face) override {
        tell("reel box opened", column);
        told.back() += ' ' + faceName(true, face);
    }
    void freeCounted(std::int32_t free, std::int32_t spinsWon) override {
        tell("free counted", free, spinsWon);
    }
    void skullTurnsIntoBlueWild(int column) override { tell("skull turns into blue wild", column); }
    void whiteWildTakenUp(int column) override { tell("white wild taken up", column); }
    void daubed(int column, int row, std::int16_t number, DaubUsed used,
                std::int32_t spinsWon) override {
        static constexpr const char* With[] = {"ball", "white wild", "blue wild", "FREE"};
        tell("daubed", column, row, number, spinsWon);
        told.back() += std::string(" with ") + With[static_cast<int>(used)];
    }
    void linePaid(int line, std::int32_t points) override { tell("line paid", line, points); }
    void fullCard() override { tell("full card"); }
    void sheetBonusPaid(std::int32_t points, std::int32_t spins) override {
        tell("sheet bonus paid", points, spins);
    }
    void gameOverShipShown() override { tell("game over ship shown"); }
    void gameEnded(std::int32_t playerTotal, bool entersTable) override {
        tell("game ended", playerTotal, entersTable);
    }

    std::vector<std::string> told;

    // What was told that begins with `what`.
    std::vector<std::string> toldOf(const std::string& what) const {
        std::vector<std::string> of;
        for (const std::string& line : told) {
            if (line.starts_with(what)) {
                of.push_back(line);
            }
        }
        return of;
    }

  private:
    template <typename... Figures> void tell(const char* what, Figures... figures) {
        std::string line = what;
        ((line += ' ' + std::to_string(static_cast<int>(figures))), ...);
        told.push_back(line);
    }
};

class RecordingRequests final : public WindowRequests {
  public:
    void openHighScoresForEntry() override { ++highScoreEntries; }
    void endProgram() override { ++programEnds; }
    int highScoreEntries = 0;
    int programEnds = 0;
};

} // namespace quillbay::testing
