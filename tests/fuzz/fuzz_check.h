#pragma once

#include <cstdlib>

namespace quillbay::fuzz {

// What a target holds of every input: one that breaks it ends the run as a
// crash, which the fuzzer keeps.
inline void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace quillbay::fuzz
