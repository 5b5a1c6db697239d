/*
 * Checks rememberPlayer, which takes the seven remembered slots and a name and gives back the
 * slots as they should stand afterwards. Each case is a row of plain strings; slotsOf turns both
 * its before and after lists into PlayerSlots, and one parameterised test compares the whole
 * result. No window or file is involved.
 */
#include "player_slot_rules.h"
#include "player_slots.h"

#include <gtest/gtest.h>

#include <vector>

using quillbay::PlayerSlots;

namespace {

// Fills the slots from 1 upwards and leaves the rest as a new PlayerSlots has them, so an empty
// list stands for nobody remembered. At most seven names fit.
PlayerSlots slotsOf(const std::vector<const char*>& names) {
    PlayerSlots remembered;
    int slot = 1;
    for (const char* name : names) {
        remembered(slot++) = QString::fromUtf8(name);
    }
    return remembered;
}

// The rows below are filled in by position, so the order of the members matters. `what` also
// becomes part of the test's name, so it must be unique and made of letters, digits or underscores
// only.
struct SlotCase {
    const char* what;
    std::vector<const char*> before;
    const char* name;
    std::vector<const char*> after;
};

// Names the case in test output instead of its bytes.
void PrintTo(const SlotCase& tested, std::ostream* out) {
    *out << tested.what;
}

class Remembering : public testing::TestWithParam<SlotCase> {};

TEST_P(Remembering, KeepsKnownNamesInOrderAndPutsNewOnesFirst) {
    // Compares all seven slots, so a name that moved or was lost fails as surely as one not added.
    EXPECT_EQ(quillbay::rememberPlayer(slotsOf(GetParam().before), GetParam().name),
              slotsOf(GetParam().after));
}

// "0" marks an empty slot but can also be typed as a name. With an empty slot it is found there,
// and nothing changes; on the full list A to G it is not found, so it enters slot 1 and G drops
// out like for any new name.
INSTANTIATE_TEST_SUITE_P(Slots, Remembering,
                         testing::Values(SlotCase{"newNameOnEmptyList",
                                                  {},
                                                  "Anna",
                                                  {"Anna", "0", "0", "0", "0", "0", "0"}},
                                         SlotCase{"knownNameInSlot4",
                                                  {"A", "B", "C", "Dora", "E", "0", "0"},
                                                  "Dora",
                                                  {"A", "B", "C", "Dora", "E", "0", "0"}},
                                         SlotCase{"fullListDropsSlot7",
                                                  {"A", "B", "C", "D", "E", "F", "G"},
                                                  "New",
                                                  {"New", "A", "B", "C", "D", "E", "F"}},
                                         SlotCase{"caseDifferenceIsANewName",
                                                  {"Anna", "0", "0", "0", "0", "0", "0"},
                                                  "anna",
                                                  {"anna", "Anna", "0", "0", "0", "0", "0"}},
                                         SlotCase{"blanksAreKept",
                                                  {"Bob", "0", "0", "0", "0", "0", "0"},
                                                  " Bob ",
                                                  {" Bob ", "Bob", "0", "0", "0", "0", "0"}},
                                         SlotCase{"zeroWithAnEmptySlotIsKnown",
                                                  {"A", "B", "0", "0", "0", "0", "0"},
                                                  "0",
                                                  {"A", "B", "0", "0", "0", "0", "0"}},
                                         SlotCase{"zeroOnAFullListEntersSlot1",
                                                  {"A", "B", "C", "D", "E", "F", "G"},
                                                  "0",
                                                  {"0", "A", "B", "C", "D", "E", "F"}}),
                         [](const auto& tested) { return std::string(tested.param.what); });

} // namespace
