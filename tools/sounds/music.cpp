// The tunes: the sea shanty of the splash and the main window, the farewell at exit,
// the two win fanfares and the game-over phrase. All in D, so they sit together.
#include "instruments.h"
#include "sound_catalogue.h"
#include "sound_recipe.h"

#include <sstream>
#include <string>

namespace quillbay::sounds {
namespace {

// "What shall we do with a drunken sailor", traditional; one token per eighth note.
constexpr const char* verse = "A4 A4 A4 A4 | A4 D4 F4 A4 | G4 G4 G4 G4 | G4 C4 E4 G4 | "
                              "A4 A4 A4 A4 | A4 B4 C5 D5 | C5 A4 G4 E4 | D4*2 D4*2";
// Eight bars of four eighths, where *2 marks a note that fills two, so the chorus lasts as long as
// the verse and the same eight chords fit under both. The adjacent literals join into one string;
// the space after the bar line that ends the first piece keeps that bar line apart from the next
// note.
constexpr const char* chorus = "A4*2 A4*2 | A4 D4 F4 A4 | G4*2 G4*2 | G4 C4 E4 G4 | "
                               "A4*2 A4*2 | A4 B4 C5 D5 | C5 A4 G4 E4 | D4*2 D4*2";
// A line under the chorus, mostly a third below it.
constexpr const char* chorusHarmony = "F4*2 F4*2 | F4 A3 D4 F4 | E4*2 E4*2 | E4 G3 C4 E4 | "
                                      "F4*2 F4*2 | F4 G4 A4 B4 | A4 F4 E4 C4 | A3*2 A3*2";

// Holds note names, not frequencies, so a name that noteFrequency can't parse throws only when the
// sound is rendered.
struct Chord {
    const char* bass;
    const char* fifth;
    const char* notes[3];
};
// Both chords sit at namespace scope so that shantyBars can hold their addresses as compile-time
// constants.
constexpr Chord dMinor{"D3", "A2", {"A3", "D4", "F4"}};
constexpr Chord cMajor{"C3", "G2", {"G3", "C4", "E4"}};
// One chord per bar of the verse and of the chorus.
constexpr const Chord* shantyBars[8] = {&dMinor, &dMinor, &cMajor, &cMajor,
                                        &dMinor, &dMinor, &cMajor, &dMinor};

// Raises the first digit from 0 to 8 in each token, so A4 becomes A5, while a bar line, having no
// digit, passes unchanged.
std::string octaveUp(std::string_view notes) {
    std::istringstream tokens{std::string(notes)};
    std::string token;
    std::string out;
    while (tokens >> token) {
        for (char& c : token) {
            if (c >= '0' && c <= '8') {
                ++c;
                // Stops at the octave digit; going on would also raise the length and turn D4*2
                // into D5*3.
                break;
            }
        }
        out += token + ' ';
    }
    return out;
}

// Oom-pah under the tune: bass on the first beat (root, then fifth, bar by bar),
// a short chord on the second, and a stomp on the deck on both.
void addShantyBand(Signal& out, int rate, double start, int bars, double eighth, Noise& noise) {
    const Voice bass = plucked();
    const Voice chords = accordionSoft();
    for (int bar = 0; bar < bars; ++bar) {
        // The pattern wraps after eight bars, so 16 bars cover verse and chorus, and a two-bar
        // introduction is D minor throughout.
        const Chord& chord = *shantyBars[bar % 8];
        const double t = start + bar * 4 * eighth;
        // Odd bars take the fifth, so the bass runs D3, A2, C3, G2 over the first four bars. The
        // length of 1.6 eighths lets go of the note before the chord enters at 2.
        addNote(out, rate, t, eighth * 1.6, noteFrequency(bar % 2 ? chord.fifth : chord.bass), 0.5,
                bass);
        for (const char* note : chord.notes) {
            addNote(out, rate, t + 2 * eighth, eighth * 1.2, noteFrequency(note), 0.12, chords);
        }
        addDrum(out, rate, t, 90, 0.05, 0.3, noise);
        addDrum(out, rate, t + 2 * eighth, 110, 0.035, 0.18, noise);
    }
}

void addChord(Signal& out, int rate, double start, double length,
              std::initializer_list<const char*> notes, double gain, const Voice& voice) {
    for (const char* note : notes) {
        addNote(out, rate, start, length, noteFrequency(note), gain, voice);
    }
}

// Lays down the tune, then the band from time zero over the same 16 bars. Each melody call hands
// back the time where the next part starts: 64 eighths of 0.155 s put the closing chord at 9.92 s.
// A new tempo moves that chord, so the length in musicRecipes has to follow, because addNote drops
// whatever falls past the buffer.
Signal splashShanty(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(102);
    const double eighth = 0.155;
    double t = addMelody(out, rate, 0, eighth, verse, accordion(), 0.5);
    t = addMelody(out, rate, t, eighth, chorus, accordion(), 0.5);
    addShantyBand(out, rate, 0, 16, eighth, noise);
    // The last note rings out with its chord.
    addNote(out, rate, t, 0.45, noteFrequency("D4"), 0.45, accordion());
    addNote(out, rate, t, 0.4, noteFrequency("D2"), 0.5, plucked());
    addChord(out, rate, t, 0.45, {"A3", "D4", "F4"}, 0.12, accordionSoft());
    addDrum(out, rate, t, 80, 0.08, 0.35, noise);
    return out;
}

// Chains its parts by time: the band's two bars end at 1.52 s, the first pass at 13.68 s and the
// second at 25.84 s, where the final chord is struck.
Signal mainShanty(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(103);
    const double eighth = 0.19;
    // Two bars of the band alone, then the song twice: the second verse an octave up,
    // the second chorus in two voices.
    addShantyBand(out, rate, 0, 2, eighth, noise);
    const double song = 8 * eighth;
    double t = addMelody(out, rate, song, eighth, verse, accordion(), 0.5);
    t = addMelody(out, rate, t, eighth, chorus, accordion(), 0.5);
    const double second = t;
    t = addMelody(out, rate, t, eighth, octaveUp(verse), accordion(), 0.42);
    // The returned time isn't stored, so the harmony on the next line starts at the same t. It is
    // also 32 eighths long, and its end becomes the new t.
    addMelody(out, rate, t, eighth, chorus, accordion(), 0.45);
    t = addMelody(out, rate, t, eighth, chorusHarmony, accordion(), 0.28);
    addShantyBand(out, rate, song, 16, eighth, noise);
    addShantyBand(out, rate, second, 16, eighth, noise);
    addNote(out, rate, t, 0.8, noteFrequency("D4"), 0.45, accordion());
    addNote(out, rate, t, 0.8, noteFrequency("D5"), 0.25, accordion());
    addNote(out, rate, t, 0.7, noteFrequency("D2"), 0.5, plucked());
    addChord(out, rate, t, 0.8, {"A3", "D4", "F4"}, 0.12, accordionSoft());
    addDrum(out, rate, t, 80, 0.1, 0.4, noise);
    return out;
}

// A slow goodbye, and two strokes of the ship's bell.
Signal farewell(int rate, std::size_t frames) {
    Signal out(frames);
    Voice lead = accordion();
    lead.attack = 0.05;
    lead.release = 0.12;
    // With a beat of 0.25 s the tune meets the chords below: A4 starts after 4 beats at 1.0 s, G4
    // at 2.0 s and the last D4 at 2.5 s.
    addMelody(out, rate, 0, 0.25, "D5*2 C#5 B4 A4*2 F#4*2 G4 E4 D4*6", lead, 0.5, 0.95);
    Voice pad = accordionSoft();
    pad.attack = 0.08;
    pad.release = 0.2;
    // Each chord before the last is held until 0.05 s short of the next, and the 0.2 s release
    // carries it over the join.
    addChord(out, rate, 0, 0.95, {"D3", "A3", "D4", "F#4"}, 0.1, pad);
    addChord(out, rate, 1.0, 0.95, {"D3", "A3", "D4"}, 0.1, pad);
    addChord(out, rate, 2.0, 0.45, {"A2", "G3", "C#4", "E4"}, 0.1, pad);
    addChord(out, rate, 2.5, 1.2, {"D3", "A3", "D4", "F#4"}, 0.1, pad);
    addNote(out, rate, 2.5, 1.3, noteFrequency("D5"), 0.3, bell(0.6));
    addNote(out, rate, 2.85, 1.0, noteFrequency("D5"), 0.3, bell(0.6));
    return out;
}

// Three notes of 0.09 s end at 0.27 s, where the long D5, its chord and the first drum enter, so
// these times must move together with the beat.
Signal shortFanfare(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(107);
    const Voice horn = brass();
    addMelody(out, rate, 0, 0.09, "A4 A4 A4", horn, 0.45, 0.7);
    addNote(out, rate, 0.27, 1.25, noteFrequency("D5"), 0.45, horn);
    addChord(out, rate, 0.27, 1.25, {"D4", "F#4", "A4"}, 0.18, horn);
    addDrum(out, rate, 0.27, 70, 0.15, 0.5, noise);
    addDrum(out, rate, 0.95, 70, 0.1, 0.3, noise);
    return out;
}

// The melody counts beats of 0.1 s but the chords are placed in seconds, so they agree only at
// this tempo: B5 falls at 1.0 s and the final D5, after 19 beats, at 1.9 s.
Signal longFanfare(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(108);
    const Voice horn = brass();
    addMelody(out, rate, 0, 0.1, "A4 D5 F#5 A5*3 F#5 A5*3 B5*2 A5 G5 F#5 E5 F#5*2 E5 D5*8", horn,
              0.42, 0.9);
    addChord(out, rate, 0, 0.95, {"D3", "F#4", "A4"}, 0.15, horn);
    addChord(out, rate, 1.0, 0.45, {"G2", "B3", "D4"}, 0.15, horn);
    addChord(out, rate, 1.5, 0.35, {"A2", "C#4", "E4"}, 0.15, horn);
    addChord(out, rate, 1.9, 0.95, {"D3", "F#4", "A4", "D4"}, 0.15, horn);
    addDrum(out, rate, 0, 70, 0.15, 0.5, noise);
    addDrum(out, rate, 0.6, 70, 0.12, 0.4, noise);
    for (int hit = 0; hit < 8; ++hit) { // a roll into the last chord
        // Hits follow every 0.05 s, so the last one ends at 1.9 s as the chord enters, while the
        // gain climbs from 0.2 to 0.55.
        const double t = 1.5 + hit * 0.05;
        addNoise(out, rate, {t, 0.05, 0.001, 0.015, 4000, 2500, 0.8, true}, 0.2 + 0.05 * hit,
                 noise);
    }
    addDrum(out, rate, 1.9, 65, 0.2, 0.6, noise);
    return out;
}

// E4 starts at 1.05 s and its 1.5 beats last 0.525 s, which is why the last chord, the drum and
// the bell all stand at 1.575 s.
Signal gameOver(int rate, std::size_t frames) {
    Signal out(frames);
    Noise noise(115);
    Voice lead = accordion();
    lead.attack = 0.04;
    lead.release = 0.15;
    lead.vibratoRate = 4.5;
    lead.vibratoDepth = 0.006;
    // addNote deepens the vibrato over a further 0.2 s, so it is full only after 0.35 s, one beat
    // here, and shows most on the long last note.
    lead.vibratoDelay = 0.15;
    addMelody(out, rate, 0, 0.35, "A4 G4 F4 E4*1.5 D4*4", lead, 0.5, 0.92);
    Voice pad = accordionSoft();
    pad.attack = 0.05;
    pad.release = 0.2;
    addChord(out, rate, 0, 0.65, {"D3", "F3", "A3"}, 0.12, pad);
    addChord(out, rate, 0.7, 0.33, {"Bb2", "D3", "F3"}, 0.12, pad);
    addChord(out, rate, 1.05, 0.5, {"A2", "C#3", "E3"}, 0.12, pad);
    addChord(out, rate, 1.575, 1.3, {"D2", "D3", "F3", "A3"}, 0.12, pad);
    addDrum(out, rate, 1.575, 55, 0.25, 0.6, noise);
    addNote(out, rate, 1.575, 1.4, noteFrequency("D4"), 0.2, bell(0.9));
    return out;
}

// Wraps a signal as the one-channel list that render must return, matching the channel count of 1
// in the formats below.
std::vector<Signal> mono(Signal signal) {
    return {std::move(signal)};
}

} // namespace

std::vector<SoundRecipe> musicRecipes() {
    std::vector<SoundRecipe> recipes = {
        {SoundSplashScreen,
         {1, 11025, 8},
         10.49,
         [](int r, std::size_t n) { return mono(splashShanty(r, n)); }},
        {SoundMainWindow,
         {1, 11025, 8},
         26.88,
         [](int r, std::size_t n) { return mono(mainShanty(r, n)); }},
        {SoundExit, {1, 11025, 8}, 4.06, [](int r, std::size_t n) { return mono(farewell(r, n)); }},
        {SoundLine,
         {1, 11025, 8},
         1.75,
         [](int r, std::size_t n) { return mono(shortFanfare(r, n)); }},
        {SoundFullCard,
         {1, 22255, 8},
         3.00,
         [](int r, std::size_t n) { return mono(longFanfare(r, n)); }},
        {SoundGameOver,
         {1, 11025, 8},
         3.22,
         [](int r, std::size_t n) { return mono(gameOver(r, n)); }},
    };
    // The fade-out lies inside the stated length: for the splash it begins at 10.49 - 0.12 = 10.37
    // s, exactly when the closing D4, struck at 9.92 s and held 0.45 s, is released.
    for (SoundRecipe& recipe : recipes) {
        recipe.fadeIn = 0.005;
        recipe.fadeOut = 0.12;
    }
    return recipes;
}

} // namespace quillbay::sounds
