#pragma once

#include "sound_channel.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace quillbay {

// A device that keeps what it is handed until it plays it, as a sound server's
// stream does: the game hands over a good while ahead and then sleeps, and the
// device can still take back what it has not played.
class BufferedDevice {
  public:
    virtual ~BufferedDevice() = default;
    // How many bytes it takes now.
    virtual std::size_t writable() = 0;
    // Plays these bytes after the ones handed over before.
    virtual void append(const Uint8* data, std::size_t length) = 0;
    // Takes back everything handed over and not yet played; the next bytes
    // replace them, starting where playing has got to.
    virtual void takeBackUnplayed() = 0;
    // Plays on, after takeBackUnplayed and the bytes that replace what it took back.
    virtual void resume() = 0;
};

// Hands the channel's sound to a buffered device: the start of a new sound at
// once, the rest in pieces as the device asks.
class StreamFeeder {
  public:
    // `ahead`: how many bytes of a new sound are handed over at its start.
    StreamFeeder(SoundChannel& channel, BufferedDevice& device, std::size_t ahead);

    // The channel's sound has been replaced: it starts at the first frame the
    // device has not yet played, and nothing of the old one is heard after it.
    // The device is resumed only with a sound to play: a stop leaves it paused.
    void restart();
    // The device asks for more.
    void feed();

  private:
    // Hands over up to `length` bytes of the sound; whether it has more.
    bool handOver(std::size_t length);
    std::size_t frameBytes() const;

    SoundChannel& channel_;
    BufferedDevice& device_;
    std::size_t ahead_;
    std::vector<Uint8> piece_;
};

} // namespace quillbay
