#pragma once

#include "awards.h"
#include "virtual_board.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quillbay::testing {

// The board on a virtual clock, with the steps a scenario is written in.
class BoardTest : public ::testing::Test, public VirtualBoard {
  protected:
    // The card whose column c holds b, b+1, ..., b+4 from top to bottom.
    static int plainNumber(int c, int r) { return 15 * (c - 1) + r; }

    void scriptCard(int (*number)(int c, int r) = plainNumber) {
        for (int c = 1; c <= 5; ++c) {
            for (int r = 1; r <= 5; ++r) {
                random.script(chance(number(c, r) - 15 * (c - 1) - 1, 15));
            }
        }
    }

    // Scripts one draw of five results, column by column: a ball number (1 to 75)
    // or a symbol code (100 to 500). The symbol pick depends on the spins left
    // when the draw runs; with none left only a blue wild can come.
    void scriptDraw(const std::vector<int>& results, int spinsAtDraw) {
        int c = 1;
        for (int result : results) {
            if (result < 100) {
                random.script({chance(result - 15 * (c - 1) - 1, 15), chance(0, 50)});
            } else {
                const int pick = result == 100   ? 1
                                 : result == 200 ? 2
                                 : result == 300 ? 4
                                 : result == 400 ? 6
                                                 : 15;
                random.script({chance(0, 15), chance(18, 50)});
                random.script(spinsAtDraw > 0 ? chance(pick - 1, 15) : chance(pick - 6, 9));
            }
            ++c;
        }
    }

    // Load, a new game on the plain card, and the card reveal with its first draw.
    void startGame(const std::vector<int>& firstDraw) {
        board.load();
        scriptCard();
        scriptDraw(firstDraw, SpinsAtNewGame);
        board.startNewGame();
        clock.advance(1 + 25 * 75);
    }

    // The reel reveal of all five boxes.
    void revealAll() { clock.advance(5 * 1000); }

    // A spin: the click, the splash and the normal draw, ready for the reveal.
    void spin(const std::vector<int>& draw) {
        board.clickLabelspin();
        clock.advance(6); // six splash ticks
        // The normal draw reads the spins left after its charge.
        const bool charged = (s.SymbolDrawn || s.DaubCount > 0) && s.spin > 0;
        scriptDraw(draw, s.spin - (charged ? 1 : 0));
        clock.advance(1);
    }

    void click(int c, int r) { board.clickPicture(cellBox(c, r)); }

    std::vector<std::string> reelPictures() const {
        std::vector<std::string> pictures;
        for (int c = 1; c <= 5; ++c) {
            pictures.emplace_back(s.Picture(reelBox(c)).picture);
        }
        return pictures;
    }
};

inline constexpr int Skull = 100, Free = 200, Money = 300, WildBlue = 400, WildWhite = 500;

// A table's case with a name is named by it: in the test's name, through
// CaseName, and wherever GoogleTest prints the parameter, through PrintTo. The
// tables live in their test files' unnamed namespace, where GoogleTest looks
// for PrintTo, so this one stands there too.
inline constexpr auto CaseName = [](const auto& tested) { return std::string(tested.param.name); };

namespace {

template <typename Case>
requires requires(const Case& tested) {
    std::string_view(tested.name);
}
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

} // namespace

} // namespace quillbay::testing
