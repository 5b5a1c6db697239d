#pragma once

#include "synth.h"
#include "wav_writer.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace quillbay::sounds {

// One sound resource: its number, its stored format and length, and how to make it.
struct SoundRecipe {
    int number;
    WavFormat format;
    double seconds;
    // One signal per channel, each `frames` long; the generator scales and fades it.
    std::function<std::vector<Signal>(int rate, std::size_t frames)> render;
    double peak = 0.9;
    double fadeIn = 0.005;
    double fadeOut = 0.015;
};

std::vector<SoundRecipe> musicRecipes();  // the shanty tunes, fanfares, farewell, game over
std::vector<SoundRecipe> effectRecipes(); // ticks, splash, daub, skull, chime, coins, magic

} // namespace quillbay::sounds
