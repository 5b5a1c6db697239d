#include "sound_channel.h"

#include <cstring>

namespace quillbay {

SoundChannel::SoundChannel(const SDL_AudioSpec& output) : output_(output) {
    output_.silence = SDL_AUDIO_ISSIGNED(output.format) ? 0x00 : 0x80;
}

void SoundChannel::replace(std::unique_ptr<SoundBuffer> sound) {
    {
        std::lock_guard lock(mutex_);
        current_.swap(sound);
    }
    // `sound` now holds the previous buffer, which no reader can reach any more.
}

void SoundChannel::fill(Uint8* out, int length) {
    int written = 0;
    {
        std::lock_guard lock(mutex_);
        if (current_) {
            written = current_->read(out, length);
        }
    }
    if (written < length) {
        std::memset(out + written, output_.silence, static_cast<std::size_t>(length - written));
    }
}

} // namespace quillbay
