#pragma once

#include "synth.h"

#include <string_view>

// The ship's band: the voices the tunes and effects are played on.
namespace quillbay::sounds {

Voice accordion();     // two beating reeds, the shanty's melody
Voice accordionSoft(); // the chords under it
Voice plucked();       // the bass
Voice brass();         // fanfares
Voice bell(double decay);

// A deck stomp or a drum: a sine that drops in pitch, with a little noise on top.
void addDrum(Signal& out, int rate, double start, double frequency, double decay, double gain,
             Noise& noise);

// Plays a line of notes, one token per note: "A4" lasts one step, "A4*3" three steps,
// "r" or "r*2" is a rest. Returns the time just after the last note.
double addMelody(Signal& out, int rate, double start, double step, std::string_view notes,
                 const Voice& voice, double gain, double legato = 0.85);

} // namespace quillbay::sounds
