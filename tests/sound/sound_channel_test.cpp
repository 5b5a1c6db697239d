// One sound at a time: what the device reads when sounds start, cut each other
// off, end and stop. The output here has the fixtures' own format, so every
// sample that reaches it can be traced to the sound it came from.
#include "sound_buffer.h"
#include "sound_channel.h"
#include "wav_data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace quillbay {
namespace {

constexpr int rate = 8000;

SDL_AudioSpec monoOutput() {
    SDL_AudioSpec spec{};
    spec.freq = rate;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    return spec;
}

// Sound k's frame f carries the sample value k * 1000 + f.
QByteArray rampSound(int k, std::size_t frames) {
    const std::string image = test::makeWav(1, rate, 16, frames, [k](std::size_t f, int) {
        return (k * 1000 + static_cast<double>(f)) / 32767.0;
    });
    return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

std::unique_ptr<SoundBuffer> ramp(int k, std::size_t frames) {
    return SoundBuffer::decode(rampSound(k, frames), monoOutput());
}

std::vector<int> read(SoundChannel& channel, int frames) {
    std::vector<Sint16> out(static_cast<std::size_t>(frames));
    channel.fill(reinterpret_cast<Uint8*>(out.data()), frames * 2);
    return {out.begin(), out.end()};
}

std::vector<int> expectedRamp(int k, int from, int count) {
    std::vector<int> values;
    for (int f = from; f < from + count; ++f) {
        values.push_back(k * 1000 + f);
    }
    return values;
}

TEST(SoundChannel, ANewSoundCutsTheOldOneOffAndStartsFromItsBeginning) {
    SoundChannel channel(monoOutput());
    channel.replace(ramp(1, 400));
    EXPECT_EQ(read(channel, 100), expectedRamp(1, 0, 100));
    channel.replace(ramp(2, 400));
    EXPECT_EQ(read(channel, 100), expectedRamp(2, 0, 100)) << "nothing of sound 1 may remain";
    channel.replace(ramp(2, 400)); // the same sound again restarts it
    EXPECT_EQ(read(channel, 50), expectedRamp(2, 0, 50));
}

TEST(SoundChannel, ASoundPlaysToItsLastSampleThenSilenceAndNeverLoops) {
    SoundChannel channel(monoOutput());
    channel.replace(ramp(3, 300));
    std::vector<int> expected = expectedRamp(3, 0, 300);
    expected.resize(512, 0);
    EXPECT_EQ(read(channel, 512), expected);
    EXPECT_EQ(read(channel, 512), std::vector<int>(512, 0));
}

TEST(SoundChannel, StopSilencesAtOnce) {
    SoundChannel channel(monoOutput());
    channel.replace(ramp(4, 1000));
    read(channel, 60);
    channel.replace(nullptr);
    EXPECT_EQ(read(channel, 200), std::vector<int>(200, 0));
}

TEST(SoundChannel, EightBitOutputIsSilentAtTheMidpoint) {
    SDL_AudioSpec spec = monoOutput();
    spec.format = AUDIO_U8;
    SoundChannel channel(spec);
    std::vector<Uint8> out(64, 0);
    channel.fill(out.data(), 64);
    EXPECT_EQ(out, std::vector<Uint8>(64, 128));
}

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

TEST(SoundChannel, AnUnplayableSoundIsSkippedSilentlyAndStillCutsTheOldOneOff) {
    const std::string good = test::makeWav(1, rate, 16, 100, [](std::size_t, int) { return 0.5; });
    std::string compressed = good;
    compressed[20] = 0x55; // a format tag that is not PCM
    const struct {
        const char* what;
        QByteArray image;
    } unplayable[] = {
        {"no such sound", QByteArray()},
        {"not a WAV", bytes("this is not a sound")},
        {"header cut short", bytes(good.substr(0, 30))},
        {"not PCM", bytes(compressed)},
    };
    for (const auto& sound : unplayable) {
        SCOPED_TRACE(sound.what);
        SoundChannel channel(monoOutput());
        channel.replace(ramp(5, 1000));
        read(channel, 10);
        std::unique_ptr<SoundBuffer> decoded = SoundBuffer::decode(sound.image, monoOutput());
        EXPECT_EQ(decoded, nullptr);
        channel.replace(std::move(decoded));
        EXPECT_EQ(read(channel, 100), std::vector<int>(100, 0));
    }
}

// Every stored format, odd rates included, converts to the device's format whole:
// as many frames as its length asks for, sound up to the very end.
TEST(SoundBuffer, ConvertsEveryStoredFormatWholeToItsLastSample) {
    const struct {
        int channels;
        int rate;
        int bits;
    } formats[] = {{2, 22050, 16}, {1, 11025, 8}, {1, 8000, 8}, {1, 22050, 8},
                   {1, 22255, 8},  {1, 8287, 8},  {1, 11000, 8}};
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    for (const auto& format : formats) {
        SCOPED_TRACE(std::to_string(format.rate) + " Hz, " + std::to_string(format.bits) + "-bit");
        const auto frames = static_cast<std::size_t>(format.rate / 4); // 0.25 s
        const double step = 2 * 3.14159265358979 * 440 / format.rate;
        const std::string image = test::makeWav(
            format.channels, format.rate, format.bits, frames,
            [step](std::size_t f, int) { return 0.5 * std::sin(step * static_cast<double>(f)); });
        auto buffer = SoundBuffer::decode(bytes(image), device);
        ASSERT_NE(buffer, nullptr);

        std::vector<Sint16> out;
        std::vector<Sint16> piece(2 * 512);
        for (;;) {
            const int got = buffer->read(reinterpret_cast<Uint8*>(piece.data()), 512 * 4);
            out.insert(out.end(), piece.begin(), piece.begin() + got / 2);
            if (got < 512 * 4) {
                break;
            }
        }
        const double expectedFrames = 44100.0 / 4;
        EXPECT_NEAR(static_cast<double>(out.size() / 2), expectedFrames, 44.1); // 1 ms
        // The last 5 ms of the sine are still there at full level.
        int loudest = 0;
        for (std::size_t i = out.size() - 2 * 220; i < out.size(); ++i) {
            loudest = std::max(loudest, std::abs(static_cast<int>(out[i])));
        }
        EXPECT_GT(loudest, 0.4 * 32767);
    }
}

// The interface thread switching sounds while the audio thread reads them: the
// reader must never touch a buffer that has been released.
TEST(SoundChannel, SwitchingWhileTheDeviceReadsIsSafe) {
    SoundChannel channel(monoOutput());
    std::atomic<bool> done = false;
    std::atomic<int> foreign = 0;
    std::thread device([&] {
        std::vector<Sint16> out(256);
        while (!done) {
            channel.fill(reinterpret_cast<Uint8*>(out.data()), 512);
            for (Sint16 s : out) {
                if (s != 0 && (s < 1000 || s >= 9000)) {
                    ++foreign;
                }
            }
        }
    });
    for (int i = 0; i < 3000; ++i) {
        channel.replace(i % 7 == 0 ? nullptr : ramp(1 + i % 8, 600));
    }
    done = true;
    device.join();
    EXPECT_EQ(foreign, 0);
}

} // namespace
} // namespace quillbay
