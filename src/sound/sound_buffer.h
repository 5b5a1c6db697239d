#pragma once

#include <SDL.h>

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <vector>

namespace quillbay {

struct SdlLibrary;

// One sound, decoded from its WAV image into samples of its own, handed out in the
// output's format. Conversion (odd rates included) happens a piece at a time as the
// output asks, so starting even the longest sound costs no more than decoding it.
class SoundBuffer {
  public:
    // Null when the image is not a WAV that SDL can decode.
    static std::unique_ptr<SoundBuffer> decode(const QByteArray& wavImage,
                                               const SDL_AudioSpec& output);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Writes up to `length` bytes of output; fewer only once the sound has ended.
    int read(Uint8* out, int length);
    // Whether a read has come to the sound's end.
    bool ended() const { return ended_; }

  private:
    SoundBuffer(const SdlLibrary& sdl, Uint8* samples, Uint32 length, const SDL_AudioSpec& format,
                const SDL_AudioSpec& output, SDL_AudioStream* stream);

    const SdlLibrary& sdl_;
    Uint8* samples_;
    Uint32 length_;
    Uint32 chunk_;
    Uint32 fed_ = 0;
    std::vector<Uint8> silence_; // one chunk of the source's silence
    std::size_t outputLength_;   // bytes of output the whole sound makes
    std::size_t handedOut_ = 0;
    int paddingChunks_ = 0;
    bool ended_ = false;
    SDL_AudioStream* stream_;
};

} // namespace quillbay
