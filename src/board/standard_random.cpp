/*
 * Draws doubles from a 64-bit Mersenne Twister whose state each reseed replaces with one derived
 * from its own output.
 */
#include "standard_random.h"

#include <chrono>

namespace quillbay {

StandardRandom::StandardRandom(std::uint64_t seed) : engine_(seed) {}

StandardRandom StandardRandom::fromEntropy() {
    std::random_device device;
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two 32-bit draws fill the high and low halves; the clock still varies the seed where the
    // device is deterministic.
    const std::uint64_t seed = (std::uint64_t{device()} << 32 | device()) ^ clock;
    return StandardRandom(seed);
}

double StandardRandom::uniform() {
    // 53 random bits scaled into [0, 1); never 1.0, unlike some canonical helpers.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void StandardRandom::reseed() {
    // Counted before use, so the first reseed mixes in 1.
    ++reseeds_;
    const std::uint64_t next = engine_();
    std::seed_seq seq{static_cast<std::uint32_t>(next), static_cast<std::uint32_t>(next >> 32),
                      static_cast<std::uint32_t>(reseeds_),
                      static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seq);
}

} // namespace quillbay
