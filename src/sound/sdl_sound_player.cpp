#include "sdl_sound_player.h"

#include "quiet_alsa.h"

#include <utility>

namespace quillbay {
namespace {

// 512 frames keep a sound's start within about 10 ms of its call, and short
// enough pieces that the card reveal's 75 ms ticks are heard as ticks.
constexpr Uint16 deviceFrames = 512;

} // namespace

SdlSoundPlayer::SdlSoundPlayer(SoundSource source) : source_(std::move(source)) {
    // Otherwise SDL takes SIGINT and SIGTERM for itself and the game ignores them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillbay");
    // SDL's probing of sound servers and cards takes tens of milliseconds: it
    // runs beside the rest of the start-up, and the first call waits for it.
    opening_ = std::thread([this] { open(); });
}

void SdlSoundPlayer::open() {
    quietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    audioStarted_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = deviceFrames;
    wanted.callback = &SdlSoundPlayer::fillDevice;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        return; // no sound server or device: silence, not an error
    }
    // The device opens paused and calls back only once unpaused, by which time the
    // channel knows the format the device settled on.
    channel_ = std::make_unique<SoundChannel>(obtained);
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSoundPlayer::waitUntilOpen() const {
    if (opening_.joinable()) {
        opening_.join();
    }
}

SdlSoundPlayer::~SdlSoundPlayer() {
    waitUntilOpen();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_); // waits for the audio thread to finish
    }
    channel_.reset();
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundPlayer::play(int number) {
    waitUntilOpen();
    if (device_ == 0) {
        return;
    }
    // Decoding runs here, on the caller's thread; the switch itself is a pointer swap.
    channel_->replace(SoundBuffer::decode(source_(number), channel_->output()));
}

void SdlSoundPlayer::stop() {
    waitUntilOpen();
    if (device_ == 0) {
        return;
    }
    channel_->replace(nullptr);
}

void SDLCALL SdlSoundPlayer::fillDevice(void* player, Uint8* out, int length) {
    static_cast<SdlSoundPlayer*>(player)->channel_->fill(out, length);
}

} // namespace quillbay
