#include "stream_feeder.h"

#include <algorithm>

namespace quillbay {

StreamFeeder::StreamFeeder(SoundChannel& channel, BufferedDevice& device, std::size_t ahead)
    : channel_(channel), device_(device), ahead_(ahead) {}

void StreamFeeder::restart() {
    device_.takeBackUnplayed();
    // Read first and handed over in one piece, while no later call has come: a stop
    // that comes meanwhile leaves nothing of the sound with the device. (Only a
    // stop can come: a new sound is taken by the thread that restarts.)
    const unsigned called = channel_.currentCall();
    const std::size_t frame = frameBytes();
    piece_.resize(ahead_ - ahead_ % frame);
    const int got = channel_.read(piece_.data(), static_cast<int>(piece_.size()));
    channel_.whileCurrent(called, [&] {
        if (got > 0) {
            device_.append(piece_.data(), static_cast<std::size_t>(got));
            device_.resume();
        }
    });
}

std::size_t StreamFeeder::frameBytes() const {
    return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(channel_.output().format) / 8 *
                                    channel_.output().channels);
}

void StreamFeeder::feed() {
    // The device asks again once it has played some of what it holds.
    for (std::size_t wanted = device_.writable(); wanted > 0; wanted = device_.writable()) {
        if (!handOver(wanted)) {
            return;
        }
    }
}

bool StreamFeeder::handOver(std::size_t length) {
    length -= length % frameBytes();
    while (length > 0) {
        piece_.resize(std::min<std::size_t>(length, 16384));
        const int got = channel_.read(piece_.data(), static_cast<int>(piece_.size()));
        if (got > 0) {
            device_.append(piece_.data(), static_cast<std::size_t>(got));
        }
        if (got < static_cast<int>(piece_.size())) {
            return false; // the sound has ended: the device plays silence after it
        }
        length -= piece_.size();
    }
    return true;
}

} // namespace quillbay
