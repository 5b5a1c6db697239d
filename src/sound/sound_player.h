#pragma once

#include "ports.h"
#include "pulse_output.h"
#include "sound_channel.h"
#include "sound_source.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quillbay {
namespace testing {
struct SoundPeek;
}

// The game's sounds: a new sound cuts the old one off at once, nothing is mixed,
// queued or looped. They go to the desktop's PulseAudio server (or PipeWire's pulse
// server) as one stream; where there is none, through an SDL audio device (ALSA
// and the like). Sound need not work for the game to work: without either every
// call simply returns.
//
// A server that goes away is connected to again at the next sound, so sound comes
// back once it returns. A server that takes the connection and never answers is
// not tried through SDL (whose own wait would hold the program for half a
// minute); and the program's end waits for no server.
//
// Silence costs nothing: the stream or device is open only from a sound's call
// until a while after the last sound ends. The grace spans the gaps of a game in
// play (the reel reveal's sounds come a second apart), so that the desktop's sound
// settings keep listing the game's stream, for its volume, while it is played;
// an open stream in silence costs the server some 30 wake-ups a second. On
// PipeWire the stream is kept, paused, from the last sample heard to the next
// sound: it stays listed, and a paused stream costs nothing.
class SoundPlayer : public SoundOutput {
  public:
    static constexpr std::chrono::milliseconds defaultGrace{3000};

    explicit SoundPlayer(SoundSource source = resourceSounds(),
                         std::chrono::milliseconds grace = defaultGrace);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts sound `number` and returns at once; an unknown or broken sound is silence.
    void play(int number) override;
    // Returns once the sound that was playing is cut off: nothing more of it is
    // heard, nor of a sound called before whose start the sound thread has yet to
    // hand over, however late that thread runs.
    void stop() override;

  private:
    friend struct testing::SoundPeek;

    // The sound thread: loads SDL, then opens, feeds and closes the output.
    void run();
    bool startAudio();
    void openOutput();
    void closeOutput();
    // Sound thread: makes `output` the server's output, ending the one before.
    void setPulse(std::unique_ptr<PulseOutput> output);
    static void SDLCALL fillDevice(void* player, Uint8* out, int length);

    SoundSource source_;
    std::chrono::milliseconds grace_;
    SoundChannel channel_;
    PulseOutput::Cancel cancel_; // ends the server's waits at the program's end
    bool useServer_ = false;     // the sound server's, not SDL's: sound thread only
    std::mutex pulseMutex_;      // guards pulse_ against stop(); the sound thread alone writes it
    std::unique_ptr<PulseOutput> pulse_; // connected to the sound server, when it answered

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool started_ = false; // the sound thread has tried to start the output
    bool audio_ = false;   // and it worked
    bool quit_ = false;
    bool ended_ = false; // the output has read a sound to its end
    bool open_ = false;  // the stream or device is open
    std::optional<int> pending_;
    unsigned serial_ = 0;          // the channel's number of the latest call
    SDL_AudioDeviceID device_ = 0; // written by the sound thread alone

    std::thread thread_; // last: it starts once the members above exist
};

} // namespace quillbay
