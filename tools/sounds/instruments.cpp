/*
 * Defines the instruments as sets of Voice parameters, and two helpers that mix notes into a
 * Signal the caller owns. The voices make no sound themselves; addNote renders them, at times
 * given in seconds.
 */
#include "instruments.h"

#include <cmath>
#include <sstream>
#include <string>

namespace quillbay::sounds {

Voice accordion() {
    Voice v;
    // Odd partials strong, even ones weaker: a reedy, hollow tone.
    v.partials = {{1, 1.0}, {2, 0.45}, {3, 0.55}, {4, 0.2}, {5, 0.3}, {6, 0.1}, {7, 0.15}};
    v.attack = 0.02;
    v.release = 0.04;
    v.detune = 0.0045;
    return v;
}

Voice accordionSoft() {
    // Starting from the full accordion keeps its detune; the settings below replace the rest.
    Voice v = accordion();
    v.partials = {{1, 1.0}, {2, 0.35}, {3, 0.25}, {4, 0.08}};
    v.attack = 0.015;
    v.release = 0.05;
    return v;
}

Voice plucked() {
    Voice v;
    v.partials = {{1, 1.0, 0.45}, {2, 0.6, 0.2}, {3, 0.3, 0.1}, {4, 0.12, 0.06}};
    v.attack = 0.004;
    v.release = 0.06;
    return v;
}

Voice brass() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.8}, {3, 0.6}, {4, 0.45}, {5, 0.3}, {6, 0.2}, {7, 0.12}};
    v.attack = 0.025;
    v.release = 0.08;
    v.vibratoRate = 5.5;
    v.vibratoDepth = 0.004;
    v.vibratoDelay = 0.25;
    v.brightnessAttack = 0.06;
    return v;
}

Voice bell(double decay) {
    Voice v;
    // Inharmonic partials of a struck bell, the high ones dying first.
    v.partials = {{1, 1.0, decay},
                  {2.0, 0.6, decay * 0.7},
                  {2.76, 0.45, decay * 0.45},
                  {4.07, 0.3, decay * 0.3},
                  {5.4, 0.2, decay * 0.2}};
    v.attack = 0.002;
    v.release = 0.05;
    return v;
}

void addDrum(Signal& out, int rate, double start, double frequency, double decay, double gain,
             Noise& noise) {
    Voice body;
    body.partials = {{1, 1.0, decay}, {1.5, 0.3, decay * 0.4}};
    body.attack = 0.003;
    body.release = 0.02;
    body.glideRatio = 0.5;
    // Glide and length both follow the decay: 0.25 gives a glide time of 0.375 and a note of 1.25
    // seconds.
    body.glideTime = decay * 1.5;
    addNote(out, rate, start, decay * 5, frequency, gain, body);
    addNoise(out, rate, {start, 0.06, 0.002, 0.012, 2500, 600}, gain * 0.5, noise);
}

double addMelody(Signal& out, int rate, double start, double step, std::string_view notes,
                 const Voice& voice, double gain, double legato) {
    std::istringstream tokens{std::string(notes)};
    std::string token;
    double t = start;
    while (tokens >> token) {
        if (token == "|") {
            continue;
        }
        double steps = 1;
        // The count is read before the token is cut at the star, which leaves a bare note name or
        // "r" for the test below. A star with no number after it makes stod throw.
        if (const auto star = token.find('*'); star != std::string::npos) {
            steps = std::stod(token.substr(star + 1));
            token.resize(star);
        }
        if (token != "r") {
            addNote(out, rate, t, steps * step * legato, noteFrequency(token), gain, voice);
        }
        // Legato shortens the sound, not the beat: "A4*3" at step 0.2 and legato 0.85 sounds for
        // 0.51 seconds, yet the next note starts 0.6 later.
        t += steps * step;
    }
    return t;
}

} // namespace quillbay::sounds
