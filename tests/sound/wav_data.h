/*
 * Converts between WAV bytes held in a string and samples as doubles. parseWav walks the chunks in
 * order, keeps the format fields and returns at the first data chunk it can decode, so the format
 * must come before the data. makeWav goes the other way, encoding the samples first because the
 * header carries their byte count. Nothing is shared between calls.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// Reading and writing the small WAV images the sound tests need.
namespace quillbay::test {

struct WavData {
    int formatTag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<double> samples; // interleaved, in [-1, 1]

    // Counts whole frames only: 7 stereo samples give 3. Without channels it returns 0 instead of
    // dividing by zero.
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
    // Not bounds-checked: frame must be below frames() and channel below channels. In stereo,
    // frame 3, channel 1 is index 7.
    double sample(std::size_t frame, int channel) const {
        return samples[frame * channels + channel];
    }
};

// Starts at the highest byte, so 0x34 0x12 gives 0x1234. At most 4 bytes fit the result.
inline std::uint32_t readLittle(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// Parses a RIFF/WAVE image. A data chunk whose size was never filled in (a
// recording cut short) runs to the end of the image.
inline std::optional<WavData> parseWav(const std::string& image) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    if (image.size() < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= image.size()) {
        const std::string tag(image.data() + at, 4);
        std::size_t size = readLittle(bytes + at + 4, 4);
        at += 8;
        if (tag == "fmt " && at + 16 <= image.size()) {
            wav.formatTag = static_cast<int>(readLittle(bytes + at, 2));
            wav.channels = static_cast<int>(readLittle(bytes + at + 2, 2));
            wav.rate = static_cast<int>(readLittle(bytes + at + 4, 4));
            // Offset 14 skips the byte rate and block size, which are not kept.
            wav.bits = static_cast<int>(readLittle(bytes + at + 14, 2));
            haveFormat = true;
        } else if (tag == "data" && haveFormat && (wav.bits == 8 || wav.bits == 16)) {
            if (size == 0 || size == 0xffffffff || at + size > image.size()) {
                size = image.size() - at;
            }
            const std::size_t width = static_cast<std::size_t>(wav.bits / 8);
            // The bound drops a last sample cut in half.
            for (std::size_t i = 0; i + width <= size; i += width) {
                if (wav.bits == 8) {
                    wav.samples.push_back((bytes[at + i] - 128) / 128.0);
                } else {
                    const auto s = static_cast<std::int16_t>(readLittle(bytes + at + i, 2));
                    wav.samples.push_back(s / 32768.0);
                }
            }
            return wav;
        }
        // Chunks are padded to even length, so a size of 5 advances 6 bytes.
        at += size + (size % 2);
    }
    // Also reached when the data has a bit depth other than 8 or 16, since that chunk is skipped.
    return std::nullopt;
}

// A PCM image of `frames` frames; `value(frame, channel)` in [-1, 1].
template <typename Value>
std::string makeWav(int channels, int rate, int bits, std::size_t frames, Value value) {
    std::string data;
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const double x = value(f, c);
            if (bits == 8) {
                data.push_back(static_cast<char>(128 + std::lround(x * 127)));
            } else {
                // Scales by 32767 where parseWav divides by 32768, so 1.0 reads back as about
                // 0.99997. The unsigned cast keeps the two's complement bits: -1.0 becomes 0x8001.
                const auto s = static_cast<std::uint16_t>(std::lround(x * 32767));
                data.push_back(static_cast<char>(s & 0xff));
                data.push_back(static_cast<char>(s >> 8));
            }
        }
    }
    auto little = [](std::uint32_t v, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
        return out;
    };
    const auto block = static_cast<std::uint32_t>(channels * bits / 8);
    const auto size = static_cast<std::uint32_t>(data.size());
    // The 36 counts what follows the RIFF size field besides the samples: 4 for WAVE, 24 for the
    // format chunk, 8 for the data header.
    return "RIFF" + little(36 + size, 4) + "WAVE" + "fmt " + little(16, 4) + little(1, 2) +
           little(static_cast<std::uint32_t>(channels), 2) +
           little(static_cast<std::uint32_t>(rate), 4) +
           little(static_cast<std::uint32_t>(rate) * block, 4) + little(block, 2) +
           little(static_cast<std::uint32_t>(bits), 2) + "data" + little(size, 4) + data;
}

} // namespace quillbay::test
