#include "browser_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quillbay::browser::layout::Sizes;
using quillbay::browser::layout::sizesFor;

struct Case {
    int innerWidth;
    int innerHeight;
    Sizes expected;
};

void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.innerWidth << " by " << tested.innerHeight;
}

class ResizeRule : public ::testing::TestWithParam<Case> {};

TEST_P(ResizeRule, FitsTheAddressBoxAndTheViewToTheWindow) {
    const Case& c = GetParam();
    EXPECT_EQ(sizesFor(c.innerWidth, c.innerHeight), c.expected);
}

// The view stands under the address panel (top 540 + height 675) and keeps a
// margin of 100 to the right and below.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeRule,
    ::testing::Values(Case{19200, 15000, {19100, 19100, 13685}}, // a full-screen window
                      Case{1415, 1416, {1315, 1315, 101}},
                      Case{100, 1315, {0, 0, 0}},       // exactly nothing left
                      Case{99, 1314, {0, 0, 0}},        // one twip short: zero, not negative
                      Case{30, 600, {0, 0, 0}},         // smaller than the panels themselves
                      Case{0, 0, {0, 0, 0}},            // not yet laid out
                      Case{4000, 200, {3900, 3900, 0}}, // wide but flat
                      Case{50, 9000, {0, 0, 7685}}),    // tall but narrow
    [](const auto& tested) {
        return std::to_string(tested.param.innerWidth) + "By" +
               std::to_string(tested.param.innerHeight);
    });

} // namespace
