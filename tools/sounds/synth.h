#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Small building blocks for the game's sounds: additive voices, noise, a filter,
// and the finishing touches every sound gets. Everything is deterministic.
namespace quillbay::sounds {

using Signal = std::vector<float>;

constexpr double pi = 3.14159265358979323846;

// Equal temperament, A4 = 440 Hz; names like "A4", "C#5", "Bb2".
double noteFrequency(std::string_view name);

struct Partial {
    double ratio;     // of the fundamental
    double amplitude; // relative
    double decay = 0; // time constant in seconds; 0 holds the level
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.01;  // seconds, from silence to full level
    double release = 0.05; // seconds, after the note's length
    double detune = 0;     // a second oscillator this much sharper (reeds beat)
    double vibratoRate = 0;
    double vibratoDepth = 0; // fraction of the frequency
    double vibratoDelay = 0; // seconds before the vibrato sets in
    double glideRatio = 1;   // frequency multiplies by this over glideTime
    double glideTime = 0;
    double brightnessAttack = 0; // upper partials swell in over this time (brass)
};

// Adds one note starting at `start` seconds, held for `length` and then released.
// Partials fade out between 0.4 and 0.45 × rate, so nothing folds back and a gliding
// partial never vanishes with a click.
void addNote(Signal& out, int rate, double start, double length, double frequency, double gain,
             const Voice& voice);

// Uniform values in [-1, 1) from a fixed seed.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 1) {}
    double next();
    double between(double low, double high) { return low + (next() + 1.0) * 0.5 * (high - low); }

  private:
    std::uint64_t state_;
};

// A state-variable filter that stays stable at any cutoff below the Nyquist limit.
class Filter {
  public:
    struct Outputs {
        double low;
        double band;
        double high;
    };
    Outputs process(double input, double cutoff, double resonance, int rate);

  private:
    double s1_ = 0;
    double s2_ = 0;
};

// Filtered noise with an exponential decay; the cutoff glides from `cutoffStart` to
// `cutoffEnd` over the burst. Band-pass when `bandPass`, low-pass otherwise.
struct NoiseBurst {
    double start;
    double length;
    double attack;
    double decay; // time constant
    double cutoffStart;
    double cutoffEnd;
    double resonance = 0.7;
    bool bandPass = false;
};
void addNoise(Signal& out, int rate, const NoiseBurst& burst, double gain, Noise& noise);

// A few feedback echoes, for a sense of space.
void addEchoes(Signal& signal, int rate, double delay, double feedback, int count);

// Scales the loudest sample to `peak`.
void normalize(Signal& signal, double peak);

// Raised-cosine fades so that a sound starts and ends at silence, without a click.
void fadeEnds(Signal& signal, int rate, double fadeIn, double fadeOut);

} // namespace quillbay::sounds
