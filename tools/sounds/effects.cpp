// The short sounds of the board: reveal tick, splash, daub, skull, FREE chime,
// MONEY coins and the wild's magic.
#include "instruments.h"
#include "sound_catalogue.h"
#include "sound_recipe.h"

#include <cmath>

namespace quillbay::sounds {
namespace {

// The card reveal restarts this every 75 ms, so all of its character sits in the
// first 40 ms; the soft room tail behind it is low enough that a cut goes unheard.
std::vector<Signal> revealTick(int rate, std::size_t frames) {
    std::vector<Signal> stereo(2, Signal(frames));
    Voice tock;
    tock.partials = {{1, 1.0, 0.010}, {2.32, 0.5, 0.006}, {3.9, 0.25, 0.004}};
    tock.attack = 0.001;
    tock.release = 0.005;
    Voice knock;
    knock.partials = {{1, 1.0, 0.014}, {1.5, 0.3, 0.01}};
    knock.attack = 0.001;
    knock.release = 0.005;
    for (std::size_t side = 0; side < 2; ++side) {
        Signal& out = stereo[side];
        const double offset = side == 0 ? 0.0 : 0.0004; // a touch of width
        addNote(out, rate, offset, 0.07, 1850, 0.7, tock);
        addNote(out, rate, offset, 0.07, 720, 0.5, knock);
        Noise noise(1010 + side);
        addNoise(out, rate, {offset, 0.006, 0.0005, 0.002, 5000, 3000, 0.8, true}, 0.6, noise);
        addNoise(out, rate, {0.004, 0.91, 0.01, 0.2, 3000, 1200, 0.6, true}, 0.05, noise);
    }
    return stereo;
}

Signal splash(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(104);
    addNoise(out, rate, {0, 0.21, 0.008, 0.07, 3600, 450, 0.9}, 1.0, noise);
    addNoise(out, rate, {0.09, 0.12, 0.004, 0.03, 2500, 900, 1.5, true}, 0.5, noise);
    Voice bloop;
    bloop.partials = {{1, 1.0, 0.04}};
    bloop.attack = 0.003;
    bloop.release = 0.02;
    bloop.glideRatio = 0.4;
    bloop.glideTime = 0.08;
    addNote(out, rate, 0.01, 0.1, 520, 0.5, bloop);
    return out;
}

// A padded stamp on paper: a low thud, a dull knock and a puff of air.
Signal daub(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(106);
    Voice thud;
    thud.partials = {{1, 1.0, 0.07}, {2, 0.3, 0.03}};
    thud.attack = 0.004;
    thud.release = 0.03;
    thud.glideRatio = 0.6;
    thud.glideTime = 0.1;
    addNote(out, rate, 0, 0.3, 170, 0.8, thud);
    Voice knock;
    knock.partials = {{1, 1.0, 0.025}, {2.4, 0.3, 0.012}};
    knock.attack = 0.002;
    knock.release = 0.02;
    addNote(out, rate, 0, 0.15, 620, 0.3, knock);
    addNoise(out, rate, {0, 0.1, 0.003, 0.02, 1600, 400}, 0.5, noise);
    return out;
}

// A drum, then a low, slowly sinking growl of clashing saws that throbs.
Signal skull(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(109);
    addDrum(out, rate, 0, 60, 0.25, 0.8, noise);
    Signal growl(frames);
    Voice saw;
    for (int n = 1; n <= 10; ++n) {
        saw.partials.push_back({static_cast<double>(n), 1.0 / n});
    }
    saw.attack = 0.25;
    saw.release = 0.25;
    saw.glideRatio = std::pow(2.0, -1.0 / 12);
    saw.glideTime = 0.9;
    saw.detune = 0.006;
    for (const char* note : {"D2", "Ab2", "D3"}) {
        addNote(growl, rate, 0.03, 0.85, noteFrequency(note), 0.3, saw);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] += static_cast<float>(growl[i] * (0.65 + 0.35 * std::sin(2 * pi * 6 * t)));
    }
    return out;
}

// Three bells rising into a major chord, and a sparkle on top.
Signal chime(int rate, std::size_t frames) {
    Signal out(frames);
    const double starts[] = {0, 0.06, 0.12};
    const char* notes[] = {"B5", "E6", "G#6"};
    for (int i = 0; i < 3; ++i) {
        addNote(out, rate, starts[i], 0.74 - starts[i], noteFrequency(notes[i]), 0.4, bell(0.25));
    }
    Voice sparkle;
    sparkle.partials = {{1, 1.0, 0.12}};
    sparkle.attack = 0.002;
    addNote(out, rate, 0.18, 0.5, noteFrequency("E7"), 0.2, sparkle);
    return out;
}

// A handful of coins dropping onto a pile, the last ones settling.
Signal coins(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(113);
    const double drops[] = {0, 0.07, 0.13, 0.2, 0.26, 0.36, 0.47};
    double gain = 0.6;
    for (double drop : drops) {
        const double t = drop + noise.between(0, 0.015);
        Voice clink;
        const double decay = noise.between(0.03, 0.08);
        clink.partials = {{1, 1.0, decay}, {1.34, 0.7, decay * 0.8}, {1.87, 0.5, decay * 0.6}};
        clink.attack = 0.001;
        clink.release = 0.02;
        addNote(out, rate, t, 0.15, noise.between(1800, 2500), gain, clink);
        addNoise(out, rate, {t, 0.006, 0.0005, 0.002, 4500, 3500, 0.9, true}, gain, noise);
        gain *= 0.85;
    }
    return out;
}

// A rising chord that shimmers, with sparks flying off it.
Signal magic(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(111);
    Voice sweep;
    sweep.partials = {{1, 1.0}, {2, 0.2}};
    sweep.attack = 0.3;
    sweep.release = 0.35;
    sweep.glideRatio = 2.0;
    sweep.glideTime = 0.9;
    sweep.vibratoRate = 9;
    sweep.vibratoDepth = 0.01;
    for (const char* note : {"D5", "F#5", "A5", "D6", "F#6"}) {
        addNote(out, rate, 0, 0.62, noteFrequency(note), 0.25, sweep);
    }
    Voice spark;
    spark.partials = {{1, 1.0, 0.03}};
    spark.attack = 0.001;
    spark.release = 0.01;
    for (int i = 0; i < 12; ++i) {
        addNote(out, rate, noise.between(0.1, 0.85), 0.1, noise.between(2500, 4500), 0.15, spark);
    }
    return out;
}

std::vector<Signal> mono(Signal signal) {
    return {std::move(signal)};
}

} // namespace

std::vector<SoundRecipe> effectRecipes() {
    std::vector<SoundRecipe> recipes = {
        {SoundCardReveal, {2, 22050, 16}, 0.92, revealTick},
        {SoundSpin, {1, 8000, 8}, 0.22, [](int r, std::size_t n) { return mono(splash(r, n)); }},
        {SoundDaub, {1, 22050, 8}, 0.38, [](int r, std::size_t n) { return mono(daub(r, n)); }},
        {SoundSkull, {1, 8287, 8}, 1.16, [](int r, std::size_t n) { return mono(skull(r, n)); }},
        {SoundFree, {1, 11025, 8}, 0.82, [](int r, std::size_t n) { return mono(chime(r, n)); }},
        {SoundWild, {1, 11000, 8}, 1.03, [](int r, std::size_t n) { return mono(magic(r, n)); }},
        {SoundMoney, {1, 11025, 8}, 0.68, [](int r, std::size_t n) { return mono(coins(r, n)); }},
    };
    recipes[0].fadeIn = 0.002; // keep the tick crisp
    return recipes;
}

} // namespace quillbay::sounds
