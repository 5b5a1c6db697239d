/*
 * Decodes a whole WAV image through SDL, then converts it to the output's format as it is read.
 * The buffer that decode returns owns both samples and stream. Each read drains the stream first
 * and feeds it another piece of source only when it runs short. Positions carry over between reads
 * without a lock, so callers must not read one buffer concurrently.
 */
#include "sound_buffer.h"

#include "sdl_library.h"

#include <algorithm>
#include <cmath>

namespace quillbay {
namespace {

// About 1024 source frames per conversion step: a fraction of a device period's work.
constexpr Uint32 framesPerChunk = 1024;
constexpr int maxPaddingChunks = 4;

} // namespace

std::unique_ptr<SoundBuffer> SoundBuffer::decode(const QByteArray& wavImage,
                                                 const SDL_AudioSpec& output) {
    const SdlLibrary* sdl = sdlLibrary();
    if (wavImage.isEmpty() || sdl == nullptr) {
        return nullptr;
    }
    SDL_RWops* bytes =
        sdl->SDL_RWFromConstMem(wavImage.constData(), static_cast<int>(wavImage.size()));
    if (bytes == nullptr) {
        return nullptr;
    }
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close `bytes` even when loading fails, so no path here frees it.
    if (sdl->SDL_LoadWAV_RW(bytes, 1, &format, &samples, &length) == nullptr) {
        return nullptr;
    }
    SDL_AudioStream* stream = sdl->SDL_NewAudioStream(format.format, format.channels, format.freq,
                                                      output.format, output.channels, output.freq);
    if (stream == nullptr) {
        // No buffer owns the samples yet, so they are freed by hand.
        sdl->SDL_FreeWAV(samples);
        return nullptr;
    }
    return std::unique_ptr<SoundBuffer>(
        new SoundBuffer(*sdl, samples, length, format, output, stream));
}

SoundBuffer::SoundBuffer(const SdlLibrary& sdl, Uint8* samples, Uint32 length,
                         const SDL_AudioSpec& format, const SDL_AudioSpec& output,
                         SDL_AudioStream* stream)
    : sdl_(sdl), samples_(samples), length_(length), stream_(stream) {
    const auto frameBytes =
        static_cast<Uint32>(SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
    const auto outputFrameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(output.format) / 8 * output.channels);
    chunk_ = framesPerChunk * frameBytes;
    silence_.assign(chunk_, SDL_AUDIO_ISSIGNED(format.format) ? 0x00 : 0x80);
    // For example, 44100 bytes of mono 16-bit sound at 22050 Hz are 22050 frames; for 16-bit
    // stereo at 44100 Hz they make 44100 frames of 4 bytes, 176400 bytes.
    const double frames = static_cast<double>(length / frameBytes);
    outputLength_ = static_cast<std::size_t>(std::lround(frames * output.freq / format.freq)) *
                    outputFrameBytes;
}

SoundBuffer::~SoundBuffer() {
    sdl_.SDL_FreeAudioStream(stream_);
    sdl_.SDL_FreeWAV(samples_);
}

int SoundBuffer::read(Uint8* out, int length) {
    // The sound ends where its length says, not where the resampler stops: its
    // flush leaves the last samples behind at some rates, so silence pushes them out.
    const int wanted =
        static_cast<int>(std::min(static_cast<std::size_t>(length), outputLength_ - handedOut_));
    int written = 0;
    while (written < wanted) {
        const int got = sdl_.SDL_AudioStreamGet(stream_, out + written, wanted - written);
        if (got < 0) {
            break;
        }
        written += got;
        if (written == wanted) {
            break;
        }
        // The stream came up short: source goes in first, then silence, at most maxPaddingChunks
        // pieces over the sound's whole life.
        int put = 0;
        if (fed_ < length_) {
            const Uint32 piece = std::min(chunk_, length_ - fed_);
            put = sdl_.SDL_AudioStreamPut(stream_, samples_ + fed_, static_cast<int>(piece));
            fed_ += piece;
        } else if (paddingChunks_ < maxPaddingChunks) {
            put = sdl_.SDL_AudioStreamPut(stream_, silence_.data(),
                                          static_cast<int>(silence_.size()));
            ++paddingChunks_;
        } else {
            break; // the resampler never gives up its tail: end the sound here
        }
        if (put < 0) {
            break;
        }
    }
    // `wanted` was capped at the remainder, so handedOut_ never passes outputLength_ and the
    // unsigned subtraction above cannot wrap.
    handedOut_ += static_cast<std::size_t>(written);
    // A failed conversion also ends the sound, as it leaves the read short; a sound that exactly
    // fills its last read ends with it.
    ended_ = written < length || handedOut_ == outputLength_;
    return written;
}

} // namespace quillbay
