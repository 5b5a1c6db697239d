/*
 * Holds the current sound behind one mutex and numbers calls, so that a sound decoded too late can
 * be refused. A caller takes a number from call, decodes, then offers the sound to start with that
 * number; fill and read consume whatever is current.
 */
#include "sound_channel.h"

#include <cstring>
#include <utility>

namespace quillbay {

SoundChannel::SoundChannel(const SDL_AudioSpec& output, std::function<void()> ended)
    : output_(output), ended_(std::move(ended)) {
    output_.silence = SDL_AUDIO_ISSIGNED(output.format) ? 0x00 : 0x80;
}

void SoundChannel::replace(std::unique_ptr<SoundBuffer> sound) {
    {
        std::lock_guard lock(mutex_);
        current_.swap(sound);
        // Takes no new number, so a start under the latest call's number still succeeds
        // afterwards.
        currentCall_ = calls_;
    }
    // `sound` now holds the previous buffer, which no reader can reach any more.
}

unsigned SoundChannel::call() {
    std::lock_guard lock(mutex_);
    return ++calls_;
}

unsigned SoundChannel::cutOff() {
    // Declared before the lock, so the old sound is freed after unlocking.
    std::unique_ptr<SoundBuffer> old;
    std::lock_guard lock(mutex_);
    current_.swap(old);
    currentCall_ = ++calls_;
    return calls_;
}

bool SoundChannel::start(std::unique_ptr<SoundBuffer> sound, unsigned called) {
    {
        std::lock_guard lock(mutex_);
        // If a sound's call got 5 and a stop then got 6, the sound arriving with 5 is refused.
        if (called != calls_) {
            return false; // outrun: `sound` goes unheard
        }
        current_.swap(sound);
        currentCall_ = called;
    }
    return true;
}

unsigned SoundChannel::currentCall() {
    std::lock_guard lock(mutex_);
    return currentCall_;
}

bool SoundChannel::whileCurrent(unsigned called, const std::function<void()>& handOver) {
    std::lock_guard lock(mutex_);
    if (currentCall_ != called || calls_ != called) {
        return false;
    }
    handOver();
    return true;
}

void SoundChannel::fill(Uint8* out, int length) {
    const int written = read(out, length);
    if (written < length) {
        std::memset(out + written, output_.silence, static_cast<std::size_t>(length - written));
    }
}

int SoundChannel::read(Uint8* out, int length) {
    int written = 0;
    bool endedNow = false;
    {
        std::lock_guard lock(mutex_);
        if (current_ && !current_->ended()) {
            written = current_->read(out, length);
            endedNow = current_->ended();
        }
    }
    // Called unlocked because the callback may take a lock whose holder is calling into this
    // channel; an ended sound is not read again, so it reports its end once.
    if (endedNow && ended_) {
        ended_();
    }
    return written;
}

bool SoundChannel::playing() {
    std::lock_guard lock(mutex_);
    return current_ && !current_->ended();
}

} // namespace quillbay
