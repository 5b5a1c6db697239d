/*
 * Turns float channels into the bytes of a WAV file in memory and writes them to disk as a
 * separate step. The small put helpers append little-endian fields, and encodeWav calls them in
 * the exact order of the header, whose sizes are worked out before any byte is written.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace quillbay::sounds {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Copies exactly four characters, so a shorter tag needs padding, like the space in "fmt ".
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

} // namespace

// Needs at least format.channels signals, each as long as the first, which sets the frame count.
// Three mono 8-bit frames give 3 data bytes and 1 pad byte: the RIFF size is 40, the data size
// stays 3 and the image is 48 bytes.
std::vector<std::uint8_t> encodeWav(const WavFormat& format,
                                    const std::vector<std::vector<float>>& channels) {
    const auto frames = static_cast<std::uint32_t>(channels.empty() ? 0 : channels[0].size());
    const auto bytesPerSample = static_cast<std::uint32_t>(format.bits / 8);
    const auto blockAlign = bytesPerSample * static_cast<std::uint32_t>(format.channels);
    const std::uint32_t dataBytes = frames * blockAlign;
    const std::uint32_t padding = dataBytes % 2; // RIFF chunks are word-aligned

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes + padding);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes + padding);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(format.channels));
    put32(out, static_cast<std::uint32_t>(format.rate));
    put32(out, static_cast<std::uint32_t>(format.rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<std::uint32_t>(format.bits));
    putTag(out, "data");
    put32(out, dataBytes);

    for (std::uint32_t i = 0; i < frames; ++i) {
        for (int c = 0; c < format.channels; ++c) {
            // Without the clamp a louder sample would wrap round in the narrowing casts. Full
            // scale maps to 1 and 255 in 8 bits, or -32767 and 32767 in 16.
            const double x = std::clamp(static_cast<double>(channels[c][i]), -1.0, 1.0);
            if (format.bits == 8) {
                out.push_back(static_cast<std::uint8_t>(128 + std::lround(x * 127.0)));
            } else {
                const auto s = static_cast<std::int16_t>(std::lround(x * 32767.0));
                put16(out, static_cast<std::uint16_t>(s));
            }
        }
    }
    if (padding != 0) {
        out.push_back(0);
    }
    return out;
}

// Replaces an existing file. If opening fails, the write does nothing and the result is false.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace quillbay::sounds
