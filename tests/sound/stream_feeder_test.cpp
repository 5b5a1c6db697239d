// A stream that holds sound ahead of playing it: a new sound begins at the first
// frame the device has not yet played, never behind what was handed over, and
// every sound is handed over whole, in order, as the device asks.
#include "sound_buffer.h"
#include "sound_channel.h"
#include "stream_feeder.h"
#include "wav_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace quillbay {
namespace {

constexpr int rate = 8000;
constexpr std::size_t heldFrames = 400; // what the device holds ahead at most

SDL_AudioSpec monoOutput() {
    SDL_AudioSpec spec{};
    spec.freq = rate;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    return spec;
}

// Sound k's frame f carries the sample value k * 1000 + f, in every channel.
std::unique_ptr<SoundBuffer> ramp(int k, std::size_t frames,
                                  const SDL_AudioSpec& output = monoOutput()) {
    const std::string image =
        test::makeWav(output.channels, rate, 16, frames, [k](std::size_t f, int) {
            return (k * 1000 + static_cast<double>(f)) / 32767.0;
        });
    return SoundBuffer::decode(QByteArray(image.data(), static_cast<qsizetype>(image.size())),
                               output);
}

std::vector<int> expectedRamp(int k, int from, int count) {
    std::vector<int> values;
    for (int f = from; f < from + count; ++f) {
        values.push_back(k * 1000 + f);
    }
    return values;
}

// Holds what it is handed until told to play it; what it has played is kept.
class FakeDevice : public BufferedDevice {
  public:
    std::size_t writable() override { return (heldFrames - held.size()) * 2; }
    void append(const Uint8* data, std::size_t length) override {
        const auto* samples = reinterpret_cast<const Sint16*>(data);
        held.insert(held.end(), samples, samples + length / 2);
        EXPECT_LE(held.size(), heldFrames) << "handed more than it asked for";
    }
    void takeBackUnplayed() override {
        held.clear();
        paused = true;
    }
    void resume() override { paused = false; }

    // Plays `frames` frames, silence where it holds none or is paused, then asks
    // for more.
    void play(std::size_t frames, StreamFeeder& feeder) {
        for (std::size_t f = 0; f < frames; ++f) {
            played.push_back(held.empty() || paused ? 0 : held.front());
            if (!held.empty() && !paused) {
                held.pop_front();
            }
        }
        feeder.feed();
    }

    std::deque<Sint16> held;
    std::vector<int> played;
    bool paused = false;
};

// Takes `ask` bytes at each request, an amount that need not be whole frames,
// and keeps every piece it is handed.
class OddAskingDevice : public BufferedDevice {
  public:
    explicit OddAskingDevice(std::size_t ask) : ask_(ask) {}
    std::size_t writable() override { return asking_ ? ask_ : 0; }
    void append(const Uint8* data, std::size_t length) override {
        pieces.push_back(length);
        bytes.insert(bytes.end(), data, data + length);
        asking_ = false;
    }
    void takeBackUnplayed() override {}
    void resume() override {}
    void ask() { asking_ = true; }

    std::vector<std::size_t> pieces;
    std::vector<Uint8> bytes;

  private:
    std::size_t ask_;
    bool asking_ = false;
};

struct Stream {
    SoundChannel channel{monoOutput()};
    FakeDevice device;
    StreamFeeder feeder{channel, device, heldFrames * 2};

    void start(std::unique_ptr<SoundBuffer> sound) {
        channel.replace(std::move(sound));
        feeder.restart();
    }
};

std::vector<int> slice(const std::vector<int>& values, std::size_t from, std::size_t count) {
    return {values.begin() + static_cast<long>(from),
            values.begin() + static_cast<long>(std::min(values.size(), from + count))};
}

TEST(StreamFeeder, ASoundStartedMidBufferBeginsAtTheFirstFrameNotYetPlayed) {
    Stream stream;
    stream.start(ramp(1, 2000));
    EXPECT_EQ(stream.device.held.size(), heldFrames) << "a new sound is handed over ahead";
    stream.device.play(150, stream.feeder);
    stream.device.play(73, stream.feeder); // within a piece the device asked for
    stream.start(ramp(2, 900));
    for (int i = 0; i < 10; ++i) {
        stream.device.play(120, stream.feeder);
    }
    const std::vector<int>& played = stream.device.played;
    EXPECT_EQ(slice(played, 0, 223), expectedRamp(1, 0, 223));
    EXPECT_EQ(slice(played, 223, 900), expectedRamp(2, 0, 900))
        << "the new sound, whole, from the frame after the last one played";
    EXPECT_EQ(slice(played, 1123, 1200), std::vector<int>(played.size() - 1123, 0))
        << "silence after it, and nothing of the first sound";
}

TEST(StreamFeeder, ASoundIsHandedOverWholeAsTheDeviceAsks) {
    for (const std::size_t piece : {1, 37, 160, 400}) { // never more than it holds
        SCOPED_TRACE(piece);
        Stream stream;
        stream.start(ramp(3, 1500));
        while (stream.device.played.size() < 2000) {
            stream.device.play(piece, stream.feeder);
        }
        std::vector<int> expected = expectedRamp(3, 0, 1500);
        expected.resize(stream.device.played.size(), 0);
        EXPECT_EQ(stream.device.played, expected);
    }
}

TEST(StreamFeeder, AStopSilencesFromTheFirstFrameNotYetPlayed) {
    Stream stream;
    stream.start(ramp(4, 2000));
    stream.device.play(90, stream.feeder);
    stream.start(nullptr);
    stream.device.play(500, stream.feeder);
    EXPECT_EQ(slice(stream.device.played, 0, 90), expectedRamp(4, 0, 90));
    EXPECT_EQ(slice(stream.device.played, 90, 500), std::vector<int>(500, 0));
}

// A stop that comes before the sound thread hands a sound over, or while it
// does: nothing of that sound reaches the device, however late the hand-over.
TEST(StreamFeeder, ASoundOutrunByAStopIsNeverHandedOver) {
    {
        SCOPED_TRACE("the stop before the sound is taken");
        Stream stream;
        const unsigned called = stream.channel.call();
        stream.channel.cutOff();
        EXPECT_FALSE(stream.channel.start(ramp(6, 2000), called));
        stream.feeder.restart();
        stream.device.play(500, stream.feeder);
        EXPECT_EQ(stream.device.played, std::vector<int>(500, 0));
    }
    {
        SCOPED_TRACE("the stop while the sound is read for the device");
        // The channel reads the short sound to its end before it is handed over;
        // the stop comes right then, from the end's own notice.
        SoundChannel* channel = nullptr;
        SoundChannel stopped(monoOutput(), [&] { channel->cutOff(); });
        channel = &stopped;
        FakeDevice device;
        StreamFeeder feeder(stopped, device, heldFrames * 2);
        ASSERT_TRUE(stopped.start(ramp(7, 100), stopped.call()));
        feeder.restart();
        device.play(500, feeder);
        EXPECT_EQ(device.played, std::vector<int>(500, 0));
    }
}

// A server refuses a piece that ends inside a frame, and every sample after it
// would land in the wrong channel: whatever the device asks for, it is handed
// whole frames, and the sound comes whole.
TEST(StreamFeeder, EveryPieceIsWholeFramesWhateverTheDeviceAsks) {
    const struct {
        int channels;
        std::size_t ask; // bytes
    } cases[] = {{1, 301}, {2, 402}, {2, 403}, {2, 405}};
    for (const auto& [channels, ask] : cases) {
        SCOPED_TRACE(std::to_string(channels) + " channels, " + std::to_string(ask) + " bytes");
        SDL_AudioSpec output = monoOutput();
        output.channels = static_cast<Uint8>(channels);
        const auto frame = static_cast<std::size_t>(2 * channels);
        SoundChannel channel(output);
        OddAskingDevice device(ask);
        StreamFeeder feeder(channel, device, 10 * frame);
        constexpr std::size_t frames = 1000;
        channel.replace(ramp(5, frames, output));
        feeder.restart();
        for (int request = 0; request < 100 && channel.playing(); ++request) {
            device.ask();
            feeder.feed();
        }
        EXPECT_FALSE(channel.playing()) << "the sound was not all handed over";
        for (const std::size_t piece : device.pieces) {
            EXPECT_EQ(piece % frame, 0u) << "a piece of " << piece << " bytes";
        }
        std::vector<int> expected;
        for (const int value : expectedRamp(5, 0, frames)) {
            expected.insert(expected.end(), static_cast<std::size_t>(channels), value);
        }
        std::vector<int> handed(device.bytes.size() / 2);
        for (std::size_t i = 0; i < handed.size(); ++i) {
            Sint16 sample = 0;
            std::memcpy(&sample, device.bytes.data() + 2 * i, 2);
            handed[i] = sample;
        }
        EXPECT_EQ(handed, expected);
    }
}

} // namespace
} // namespace quillbay
