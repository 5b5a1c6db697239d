#pragma once

#include "sound_source.h"

#include <condition_variable>
#include <mutex>

namespace quillbay::test {

// Hands out sound `held` only once the test lets it go, so that the test can call
// the player while the sound thread is held up decoding that sound, as a busy
// machine would hold it; every other sound comes from `sounds` at once.
class HeldSource {
  public:
    HeldSource(SoundSource sounds, int held) : sounds_(std::move(sounds)), held_(held) {}

    SoundSource source() {
        return [this](int number) {
            const QByteArray wav = sounds_(number);
            if (number == held_) {
                std::unique_lock lock(mutex_);
                asked_ = true;
                changed_.notify_all();
                changed_.wait(lock, [this] { return released_; });
            }
            return wav;
        };
    }
    void waitUntilAsked() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return asked_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

  private:
    SoundSource sounds_;
    int held_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool asked_ = false;
    bool released_ = false;
};

} // namespace quillbay::test
