/*
 * Checks the two directions between a score and its text. Reading gives a 32-bit number, or 0 for
 * what is not one; printing puts a blank or a minus before the digits.
 */
#include "score_text.h"

#include <gtest/gtest.h>

#include <string>

using quillbay::printedScore;
using quillbay::scoreFromText;

namespace {

struct ParseCase {
    const char* text;
    std::int32_t score;
};

// Names the case in test output instead of its bytes.
void PrintTo(const ParseCase& tested, std::ostream* out) {
    *out << tested.text;
}

// The text as a test name: letters and digits as they are, the rest spelled out.
std::string spelled(const char* text) {
    // A test name cannot be empty, so the empty text gets a word of its own. " 12345 " becomes
    // "Space12345Space". Any sign without a branch below goes into the name unchanged, so a new
    // case that uses one needs a branch.
    std::string name = *text == 0 ? "Empty" : "";
    for (const char* c = text; *c != 0; ++c) {
        // clang-format off
        switch (*c) {
        case ' ': name += "Space"; break;
        case '\t': name += "Tab"; break;
        case '-': name += "Minus"; break;
        case '+': name += "Plus"; break;
        case ',': name += "Comma"; break;
        case '.': name += "Dot"; break;
        default: name += *c;
        }
        // clang-format on
    }
    return name;
}

class ScoreParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(ScoreParsing, ReadsA32BitNumberOrZero) {
    EXPECT_EQ(scoreFromText(QString::fromUtf8(GetParam().text)), GetParam().score);
}

// Blanks and tabs around the number are allowed, but the rest must be a number as a whole: "12abc"
// gives 0, not 12. One above the largest value also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScoreParsing,
    testing::Values(ParseCase{"12345", 12345}, ParseCase{" 12345 ", 12345}, ParseCase{"\t7", 7},
                    ParseCase{"-5", -5}, ParseCase{"+7", 7}, ParseCase{"0", 0}, ParseCase{"", 0},
                    ParseCase{"   ", 0}, ParseCase{"12abc", 0}, ParseCase{"abc", 0},
                    ParseCase{"1 000", 0}, ParseCase{"1,000", 0}, ParseCase{"1.5", 0},
                    ParseCase{"0x10", 0}, ParseCase{"2147483647", 2147483647},
                    ParseCase{"2147483648", 0}, ParseCase{"-2147483648", INT32_MIN},
                    ParseCase{"99999999999999999999", 0}),
    [](const auto& tested) { return spelled(tested.param.text); });

TEST(ScoreText, PrintsABlankInPlaceOfThePlusSign) {
    EXPECT_EQ(printedScore(12345), " 12345");
    EXPECT_EQ(printedScore(0), " 0");
    EXPECT_EQ(printedScore(-5), "-5");
}

} // namespace
