#pragma once

#include "sound_buffer.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <mutex>

namespace quillbay {

// The one sound that is playing. The interface thread switches sounds; the audio
// thread reads the current one into the output. A replaced sound is released only
// after the switch, outside the lock, so the reader never sees freed memory and the
// interface thread never waits for more than the swap of a pointer and one read.
class SoundChannel {
  public:
    // `ended` runs on the audio thread, outside the lock, once a sound has been
    // read to its end.
    explicit SoundChannel(const SDL_AudioSpec& output, std::function<void()> ended = {});

    const SDL_AudioSpec& output() const { return output_; }

    // Cuts off whatever plays and starts `sound` from its beginning; null is silence.
    void replace(std::unique_ptr<SoundBuffer> sound);

    // Numbers a call on the player, a sound's or a stop's, in the order they come.
    unsigned call();
    // A stop: cuts off whatever plays, as a call of its own, so that no sound of an
    // earlier call is taken after it, however late it comes; the stop's number.
    unsigned cutOff();
    // Replaces the sound with `sound`, of call `called`, unless a later call has come;
    // whether it did.
    bool start(std::unique_ptr<SoundBuffer> sound, unsigned called);
    // The call whose sound is current.
    unsigned currentCall();
    // Runs `handOver` under the channel's lock if the sound of call `called` is
    // still current and no call has come since; whether it ran. A stop waits for
    // it, so that nothing handed over here is left to play after the stop.
    bool whileCurrent(unsigned called, const std::function<void()>& handOver);

    // Audio thread: fills `out` with the current sound, then silence. Never loops.
    void fill(Uint8* out, int length);
    // Audio thread: up to `length` bytes of the current sound, fewer once it ends;
    // how many.
    int read(Uint8* out, int length);

    // Whether a sound is still to be heard.
    bool playing();

  private:
    SDL_AudioSpec output_;
    std::function<void()> ended_;
    std::mutex mutex_;
    std::unique_ptr<SoundBuffer> current_;
    unsigned calls_ = 0;
    unsigned currentCall_ = 0; // the call whose sound is current_
};

} // namespace quillbay
