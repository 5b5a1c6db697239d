#include "score_text.h"

#include <gtest/gtest.h>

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

class ScoreParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(ScoreParsing, ReadsA32BitNumberOrZero) {
    EXPECT_EQ(scoreFromText(QString::fromUtf8(GetParam().text)), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScoreParsing,
    testing::Values(ParseCase{"12345", 12345}, ParseCase{" 12345 ", 12345}, ParseCase{"\t7", 7},
                    ParseCase{"-5", -5}, ParseCase{"+7", 7}, ParseCase{"0", 0}, ParseCase{"", 0},
                    ParseCase{"   ", 0}, ParseCase{"12abc", 0}, ParseCase{"abc", 0},
                    ParseCase{"1 000", 0}, ParseCase{"1,000", 0}, ParseCase{"1.5", 0},
                    ParseCase{"0x10", 0}, ParseCase{"2147483647", 2147483647},
                    ParseCase{"2147483648", 0}, ParseCase{"-2147483648", INT32_MIN},
                    ParseCase{"99999999999999999999", 0}));

TEST(ScoreText, PrintsABlankInPlaceOfThePlusSign) {
    EXPECT_EQ(printedScore(12345), " 12345");
    EXPECT_EQ(printedScore(0), " 0");
    EXPECT_EQ(printedScore(-5), "-5");
}

} // namespace
