#include "sdl_sound_player.h"

#include "quiet_alsa.h"
#include "sdl_library.h"

#include <utility>

namespace quillbay {
namespace {

// 512 frames keep a sound's start within about 10 ms of its call, and short
// enough pieces that the card reveal's 75 ms ticks are heard as ticks.
constexpr Uint16 deviceFrames = 512;

// The sounds are converted to this as they play; SDL converts it further for a
// device that takes another format.
SDL_AudioSpec outputFormat() {
    SDL_AudioSpec spec{};
    spec.freq = 44100;
    spec.format = AUDIO_S16SYS;
    spec.channels = 2;
    spec.samples = deviceFrames;
    return spec;
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer(SoundSource source, std::chrono::milliseconds grace)
    : source_(std::move(source)), grace_(grace), channel_(outputFormat(), [this] {
          std::lock_guard lock(mutex_);
          ended_ = true;
          changed_.notify_all();
      }) {
    // Loading SDL and probing sound servers and cards takes tens of milliseconds:
    // it runs beside the start-up, and a sound asked for sooner waits on this thread.
    thread_ = std::thread([this] { run(); });
}

SdlSoundPlayer::~SdlSoundPlayer() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SdlSoundPlayer::play(int number) {
    {
        std::lock_guard lock(mutex_);
        if (started_ && !audio_) {
            return;
        }
        pending_ = number;
        ++serial_;
    }
    changed_.notify_all();
}

void SdlSoundPlayer::stop() {
    {
        std::lock_guard lock(mutex_);
        pending_.reset();
        ++serial_;
        channel_.replace(nullptr);
        ended_ = true;
    }
    changed_.notify_all();
}

bool SdlSoundPlayer::hasDevice() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
    return audio_;
}

bool SdlSoundPlayer::deviceOpen() const {
    std::lock_guard lock(mutex_);
    return device_ != 0;
}

void SdlSoundPlayer::run() {
    const bool audio = startAudio();
    std::unique_lock lock(mutex_);
    started_ = true;
    audio_ = audio;
    changed_.notify_all();
    if (!audio) {
        return;
    }
    while (!quit_) {
        if (pending_) {
            const int number = *pending_;
            pending_.reset();
            const unsigned serial = serial_;
            // Decoded here, so that a call on the interface thread never waits.
            lock.unlock();
            auto sound = SoundBuffer::decode(source_(number), channel_.output());
            lock.lock();
            if (serial == serial_) {
                channel_.replace(std::move(sound));
            }
            if (device_ == 0 && channel_.playing()) {
                lock.unlock();
                openDevice();
                lock.lock();
            }
            continue;
        }
        if (device_ != 0 && !channel_.playing()) {
            const bool called =
                changed_.wait_for(lock, grace_, [this] { return quit_ || pending_.has_value(); });
            if (!called && !channel_.playing()) {
                lock.unlock();
                closeDevice();
                lock.lock();
            }
            continue;
        }
        // Asleep until a call, or until the sound that plays has ended.
        ended_ = false;
        changed_.wait(lock,
                      [this] { return quit_ || pending_.has_value() || (device_ != 0 && ended_); });
    }
    lock.unlock();
    closeDevice();
    sdlLibrary()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::startAudio() {
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr) {
        return false;
    }
    // Otherwise SDL takes SIGINT and SIGTERM for itself and the game ignores them.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillbay");
    quietAlsaErrors();
    return sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void SdlSoundPlayer::openDevice() {
    const SdlLibrary* sdl = sdlLibrary();
    SDL_AudioSpec wanted = channel_.output();
    wanted.callback = &SdlSoundPlayer::fillDevice;
    wanted.userdata = this;
    // No changes allowed: SDL converts the channel's format for the device itself.
    const SDL_AudioDeviceID device = sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        return; // no sound server or device: silence, not an error
    }
    {
        std::lock_guard lock(mutex_);
        device_ = device;
    }
    sdl->SDL_PauseAudioDevice(device, 0); // devices open paused
}

void SdlSoundPlayer::closeDevice() {
    SDL_AudioDeviceID device = 0;
    {
        std::lock_guard lock(mutex_);
        device = device_;
    }
    if (device == 0) {
        return;
    }
    sdlLibrary()->SDL_CloseAudioDevice(device); // waits for the audio thread to finish
    std::lock_guard lock(mutex_);
    device_ = 0;
}

void SDLCALL SdlSoundPlayer::fillDevice(void* player, Uint8* out, int length) {
    static_cast<SdlSoundPlayer*>(player)->channel_.fill(out, length);
}

} // namespace quillbay
