#pragma once

#include "ports.h"
#include "sound_channel.h"
#include "sound_source.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace quillbay {

// The game's sounds through one SDL audio device: a new sound cuts the old one off
// at once, nothing is mixed, queued or looped. Sound need not work for the game to
// work: without a device every call simply returns.
//
// Silence costs nothing: the device is open only from a sound's call until a short
// while after the last sound ends (an open device wakes the program and the sound
// server hundreds of times a second, even paused). The grace spans the gaps of a
// game in play (the reel reveal's sounds come a second apart): closing and
// reopening the device between them made PulseAudio drop 25 to 65 ms from the
// middle of later sounds.
class SdlSoundPlayer : public SoundOutput {
  public:
    static constexpr std::chrono::milliseconds defaultGrace{3000};

    explicit SdlSoundPlayer(SoundSource source = resourceSounds(),
                            std::chrono::milliseconds grace = defaultGrace);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Starts sound `number` and returns at once; an unknown or broken sound is silence.
    void play(int number) override;
    // Returns once the device reads no more of the sound that was playing.
    void stop() override;

    // Whether sound can be heard here: SDL is installed and its audio started.
    // Waits for the sound thread to find out.
    bool hasDevice() const;
    // Whether the audio device is open now.
    bool deviceOpen() const;

  private:
    // The sound thread: loads SDL, then opens, feeds and closes the device.
    void run();
    bool startAudio();
    void openDevice();
    void closeDevice();
    static void SDLCALL fillDevice(void* player, Uint8* out, int length);

    SoundSource source_;
    std::chrono::milliseconds grace_;
    SoundChannel channel_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool started_ = false; // the sound thread has tried to start SDL's audio
    bool audio_ = false;   // and it worked
    bool quit_ = false;
    bool ended_ = false; // the audio thread has read a sound to its end
    std::optional<int> pending_;
    unsigned serial_ = 0;          // counts the calls, so that a stop outruns a sound being decoded
    SDL_AudioDeviceID device_ = 0; // written by the sound thread alone

    std::thread thread_; // last: it starts once the members above exist
};

} // namespace quillbay
