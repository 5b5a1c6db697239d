#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillbay::sounds {

struct WavFormat {
    int channels;
    int rate;
    int bits; // 8 (unsigned, silence at 128) or 16 (signed)
};

// A complete RIFF/WAVE image with one uncompressed PCM data chunk (format tag 1).
// `channels` holds one signal per channel, samples in [-1, 1], all of one length.
std::vector<std::uint8_t> encodeWav(const WavFormat& format,
                                    const std::vector<std::vector<float>>& channels);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace quillbay::sounds
