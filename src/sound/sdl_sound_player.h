#pragma once

#include "ports.h"
#include "sound_channel.h"
#include "sound_source.h"

#include <SDL.h>

#include <memory>
#include <thread>

namespace quillbay {

// The game's sounds through one SDL audio device: a new sound cuts the old one off
// at once, nothing is mixed, queued or looped. Sound need not work for the game to
// work: without a device every call simply returns.
class SdlSoundPlayer : public SoundOutput {
  public:
    explicit SdlSoundPlayer(SoundSource source = resourceSounds());
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Starts sound `number` and returns at once; an unknown or broken sound is silence.
    void play(int number) override;
    // Returns once the device reads no more of the sound that was playing.
    void stop() override;

    bool hasDevice() const {
        waitUntilOpen();
        return device_ != 0;
    }

  private:
    // On the opening thread: starts SDL's audio and opens the device.
    void open();
    void waitUntilOpen() const;
    static void SDLCALL fillDevice(void* player, Uint8* out, int length);

    // Joined by the first call that needs the device; the opening thread alone
    // writes the members below until then.
    mutable std::thread opening_;
    SoundSource source_;
    bool audioStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<SoundChannel> channel_;
};

} // namespace quillbay
