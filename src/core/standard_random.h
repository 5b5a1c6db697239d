#pragma once

#include "ports.h"

#include <cstdint>
#include <random>

namespace quillbay {

// One well-seeded standard generator. The draw asks for a re-seed from the
// clock before every column; a generator re-seeded from a clock that has not moved repeats the
// column it just drew, so here the one stream, seeded once from the system's
// entropy and the clock, simply goes on: a re-seed can never return to an
// earlier point of it.
class StandardRandom final : public RandomSource {
  public:
    explicit StandardRandom(std::uint64_t seed);
    static StandardRandom fromEntropy();

    double uniform() override;
    void reseed() override;

  private:
    std::mt19937_64 engine_;
};

} // namespace quillbay
