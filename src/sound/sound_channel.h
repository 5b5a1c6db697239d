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
};

} // namespace quillbay
