#pragma once

#include "sound_player.h"

#include <mutex>

namespace quillbay::testing {

// What the sound tests and the onset benchmark read of the player beyond what is
// heard: whether it found an output, whether that output is open, and whether its
// channel still has a sound to give. Only they look; the player befriends this and
// shows the game nothing of it.
struct SoundPeek {
    // Whether sound can be heard here: a sound server was found (it may answer
    // later), or SDL's audio started. Waits for the sound thread to find out.
    static bool hasDevice(const SoundPlayer& player) {
        std::unique_lock lock(player.mutex_);
        player.changed_.wait(lock, [&] { return player.started_; });
        return player.audio_;
    }
    // Whether the stream or the audio device is open now; on PipeWire, where the
    // stream is kept paused between sounds, whether it is resumed.
    static bool deviceOpen(const SoundPlayer& player) {
        std::lock_guard lock(player.mutex_);
        return player.open_;
    }
    // Whether the channel still has some of a sound to hand to the output.
    static bool channelPlaying(SoundPlayer& player) { return player.channel_.playing(); }
};

} // namespace quillbay::testing
