/*
 * Draws uniform doubles from one 64-bit Mersenne Twister, each call using up one engine output.
 */
#include "standard_random.h"

#include <chrono>

namespace quillbay {

StandardRandom::StandardRandom(std::uint64_t seed) : engine_(seed) {}

StandardRandom StandardRandom::fromEntropy() {
    std::random_device device;
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Each device call gives 32 bits, so two fill the seed's halves before the clock is mixed in.
    const std::uint64_t seed = (std::uint64_t{device()} << 32 | device()) ^ clock;
    return StandardRandom(seed);
}

double StandardRandom::uniform() {
    // 53 random bits scaled into [0, 1); never 1.0, unlike some canonical helpers.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void StandardRandom::reseed() {}

} // namespace quillbay
