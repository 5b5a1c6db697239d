#pragma once

#include "ports.h"

#include <cstdint>
#include <random>

namespace quillbay {

// One well-seeded standard generator. The rules re-seed from the clock before
// every column; re-seeding a generator from a clock that has not moved would
// repeat the column, so a re-seed here mixes the generator's own next output
// into the new seed and can never go back to an earlier stream.
class StandardRandom final : public RandomSource {
  public:
    explicit StandardRandom(std::uint64_t seed);
    static StandardRandom fromEntropy();

    double uniform() override;
    void reseed() override;

  private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace quillbay
