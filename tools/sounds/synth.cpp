/*
 * Builds sounds by summing into a float buffer of fixed length: addNote mixes in sine partials and
 * addNoise mixes in filtered random values, both cut off at the buffer's end. Echoes belong before
 * normalize, since they change the peak, and fadeEnds comes after them so that no echo still
 * sounds at the end. Bursts that share a Noise object draw from one sequence, so changing the
 * order or length of one alters those after it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quillbay::sounds {

// Counts semitones from C and converts through the MIDI number: A4 gives 5 * 12 + 9 = 69, hence
// 440 Hz, and Bb2 gives 46, about 116.5 Hz. A missing octave makes stoi throw invalid_argument
// too.
double noteFrequency(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad note name: " + std::string(name));
    }
    int semitone = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    const int octave = std::stoi(std::string(name.substr(at)));
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void addNote(Signal& out, int rate, double start, double length, double frequency, double gain,
             const Voice& voice) {
    const double end = start + length + voice.release;
    // A negative start is clamped to the first sample, but t still counts from the real start, so
    // such a note enters partway through its envelope.
    const auto first = static_cast<std::size_t>(std::max(0.0, start * rate));
    const auto last = std::min(out.size(), static_cast<std::size_t>(end * rate));
    const double nyquistGuard = 0.45 * rate;
    const double taperWidth = 0.05 * rate;
    const int oscillators = voice.detune != 0 ? 2 : 1;

    // One running phase per partial and oscillator. Adding a step per sample keeps the wave
    // continuous while glide or vibrato changes f; computing the sine from f * t would make it
    // jump.
    std::vector<double> phases(voice.partials.size() * static_cast<std::size_t>(oscillators), 0.0);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i) / rate - start;
        double level = voice.attack > 0 ? std::min(1.0, t / voice.attack) : 1.0;
        if (t > length) {
            level *= voice.release > 0 ? std::max(0.0, 1.0 - (t - length) / voice.release) : 0.0;
        }
        double f = frequency;
        if (voice.glideTime > 0) {
            f *= std::pow(voice.glideRatio, std::min(1.0, t / voice.glideTime));
        }
        if (voice.vibratoDepth > 0 && t > voice.vibratoDelay) {
            const double depth = voice.vibratoDepth * std::min(1.0, (t - voice.vibratoDelay) / 0.2);
            f *= 1.0 + depth * std::sin(2 * pi * voice.vibratoRate * (t - voice.vibratoDelay));
        }
        // Brightness climbs from 0.25 to 1, and the partial at index p is scaled by its p-th
        // power, so at the start partial 2 has 0.0625 of its level. The list order matters: the
        // first partial is never dimmed.
        const double brightness =
            voice.brightnessAttack > 0 ? std::min(1.0, 0.25 + t / voice.brightnessAttack) : 1.0;

        double sample = 0;
        for (std::size_t p = 0; p < voice.partials.size(); ++p) {
            const Partial& partial = voice.partials[p];
            double amplitude = partial.amplitude;
            if (partial.decay > 0) {
                amplitude *= std::exp(-t / partial.decay);
            }
            if (p > 0) {
                amplitude *= std::pow(brightness, static_cast<double>(p));
            }
            for (int o = 0; o < oscillators; ++o) {
                const double pf = f * partial.ratio * (o == 0 ? 1.0 : 1.0 + voice.detune);
                if (pf >= nyquistGuard) {
                    continue;
                }
                // At a rate of 11025 the taper begins at 4410 Hz and reaches zero at 4961.25 Hz,
                // where the partial is skipped.
                const double taper = std::min(1.0, (nyquistGuard - pf) / taperWidth);
                double& phase =
                    phases[p * static_cast<std::size_t>(oscillators) + static_cast<std::size_t>(o)];
                sample += taper * amplitude * std::sin(phase) / oscillators;
                phase = std::fmod(phase + 2 * pi * pf / rate, 2 * pi);
            }
        }
        out[i] += static_cast<float>(gain * level * sample);
    }
}

double Noise::next() {
    // xorshift64*: fast, and the same numbers on every machine.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t value = state_ * 2685821657736338717ULL;
    // The top 53 bits divided by 2^52 give a value from 0 to just under 2, which is then shifted
    // down by 1.
    return static_cast<double>(value >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

// Solves the feedback loop for high first, from the state left by the previous sample, then
// updates both integrators. The cutoff may change on each call, but a separate stream needs its
// own Filter. Capping the cutoff keeps the tangent finite, and the floor on resonance avoids
// dividing by zero.
Filter::Outputs Filter::process(double input, double cutoff, double resonance, int rate) {
    const double g = std::tan(pi * std::min(cutoff, 0.49 * rate) / rate);
    const double k = 1.0 / std::max(resonance, 0.1);
    const double high = (input - (k + g) * s1_ - s2_) / (1 + g * (g + k));
    const double band = g * high + s1_;
    s1_ = g * high + band;
    const double low = g * band + s2_;
    s2_ = g * band + low;
    return {low, band, high};
}

void addNoise(Signal& out, int rate, const NoiseBurst& burst, double gain, Noise& noise) {
    Filter filter;
    const auto first = static_cast<std::size_t>(std::max(0.0, burst.start * rate));
    const auto last =
        std::min(out.size(), static_cast<std::size_t>((burst.start + burst.length) * rate));
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i) / rate - burst.start;
        const double progress = t / burst.length;
        // Glides by equal ratios: from 4000 to 2500 Hz the midpoint is about 3162 Hz. Both
        // cutoffs, the length and the decay must be above zero.
        const double cutoff =
            burst.cutoffStart * std::pow(burst.cutoffEnd / burst.cutoffStart, progress);
        const auto filtered = filter.process(noise.next(), cutoff, burst.resonance, rate);
        double level = burst.attack > 0 ? std::min(1.0, t / burst.attack) : 1.0;
        level *= std::exp(-t / burst.decay);
        // A short taper at the end of the burst, so it never stops on a step.
        level *= std::min(1.0, (burst.length - t) / 0.005);
        out[i] +=
            static_cast<float>(gain * level * (burst.bandPass ? filtered.band : filtered.low));
    }
}

void addEchoes(Signal& signal, int rate, double delay, double feedback, int count) {
    const auto step = static_cast<std::size_t>(delay * rate);
    // Echoes read this untouched copy, so with a feedback of 0.5 they arrive at exactly 0.5, 0.25,
    // 0.125; reading the signal itself would echo the echoes.
    const Signal dry = signal;
    double level = feedback;
    for (int n = 1; n <= count; ++n, level *= feedback) {
        const std::size_t offset = step * static_cast<std::size_t>(n);
        for (std::size_t i = offset; i < signal.size(); ++i) {
            signal[i] += static_cast<float>(level * dry[i - offset]);
        }
    }
}

void normalize(Signal& signal, double peak) {
    float loudest = 0;
    for (float s : signal) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent signal has no peak to scale and stays as it is.
    if (loudest > 0) {
        const auto scale = static_cast<float>(peak / loudest);
        for (float& s : signal) {
            s *= scale;
        }
    }
}

// The first and the last sample are multiplied by zero. Fades longer than the signal are clamped
// to it, and where the two overlap both factors apply.
void fadeEnds(Signal& signal, int rate, double fadeIn, double fadeOut) {
    const auto in = std::min(signal.size(), static_cast<std::size_t>(fadeIn * rate));
    const auto out = std::min(signal.size(), static_cast<std::size_t>(fadeOut * rate));
    for (std::size_t i = 0; i < in; ++i) {
        signal[i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(in)));
    }
    for (std::size_t i = 0; i < out; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(out)));
    }
}

} // namespace quillbay::sounds
