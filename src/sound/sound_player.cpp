#include "sound_player.h"

#include "quiet_alsa.h"
#include "sdl_library.h"

#include <utility>

namespace quillbay {
namespace {

using namespace std::chrono_literals;

// Where there is no sound server: 512 frames keep a sound's start within about
// 10 ms of its call, and short enough pieces that the card reveal's 75 ms ticks
// are heard as ticks.
constexpr Uint16 deviceFrames = 512;

// The sounds are converted to this as they play; SDL converts it further for a
// device that takes another format, the sound server for its own.
SDL_AudioSpec outputFormat() {
    SDL_AudioSpec spec{};
    spec.freq = 44100;
    spec.format = AUDIO_S16SYS;
    spec.channels = 2;
    spec.samples = deviceFrames;
    return spec;
}

} // namespace

SoundPlayer::SoundPlayer(SoundSource source, std::chrono::milliseconds grace)
    : source_(std::move(source)), grace_(grace), channel_(outputFormat(), [this] {
          std::lock_guard lock(mutex_);
          ended_ = true;
          changed_.notify_all();
      }) {
    // Loading SDL and finding the sound server takes tens of milliseconds: it runs
    // beside the start-up, and a sound asked for sooner waits on this thread.
    thread_ = std::thread([this] { run(); });
}

SoundPlayer::~SoundPlayer() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    cancel_.cancel();
    thread_.join();
}

void SoundPlayer::play(int number) {
    {
        std::lock_guard lock(mutex_);
        if (started_ && !audio_) {
            return;
        }
        pending_ = number;
        serial_ = channel_.call();
    }
    changed_.notify_all();
}

void SoundPlayer::stop() {
    {
        std::lock_guard lock(mutex_);
        pending_.reset();
        serial_ = channel_.cutOff(); // nothing more of it is read for the output
        ended_ = true;
    }
    changed_.notify_all();
    // What the server holds of it is taken back here, not when the sound thread
    // next runs. (Not under mutex_: the server's thread takes that one under its
    // own lock.)
    std::lock_guard lock(pulseMutex_);
    if (pulse_) {
        pulse_->cut();
    }
}

void SoundPlayer::run() {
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
            if (serial != serial_) {
                continue; // a later call outran it
            }
            ended_ = false;
            lock.unlock();
            // A call that comes from here on still outruns the sound: the channel
            // takes it only under the latest call's number.
            if (useServer_) {
                openOutput();
                if (pulse_) {
                    pulse_->play(std::move(sound), serial);
                }
            } else if (channel_.start(std::move(sound), serial)) {
                openOutput();
            }
            lock.lock();
            continue;
        }
        if (open_ && !channel_.playing()) {
            // The grace counts from the last sample heard, not handed over.
            const auto heard = useServer_ ? PulseOutput::heldAhead : std::chrono::milliseconds(0);
            const auto grace = pulse_ && pulse_->restsPaused() ? 0ms : grace_;
            const bool called = changed_.wait_for(lock, grace + heard,
                                                  [this] { return quit_ || pending_.has_value(); });
            if (!called && !channel_.playing()) {
                lock.unlock();
                closeOutput();
                lock.lock();
            }
            continue;
        }
        // Asleep until a call, or until the sound that plays has ended.
        changed_.wait(lock, [this] { return quit_ || pending_.has_value() || (open_ && ended_); });
    }
    lock.unlock();
    closeOutput();
    if (useServer_) {
        setPulse(nullptr);
    } else {
        sdlLibrary()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SoundPlayer::startAudio() {
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr) {
        return false; // SDL decodes and converts every sound
    }
    PulseOutput::Server server = PulseOutput::Server::none;
    setPulse(PulseOutput::connect(channel_, cancel_, &server));
    if (server != PulseOutput::Server::none) {
        useServer_ = true;
        if (pulse_ && pulse_->restsPaused()) {
            pulse_->open(); // paused until the first sound, which then only resumes it
        }
        return true;
    }
    {
        std::lock_guard lock(cancel_.mutex);
        if (cancel_.cancelled) {
            return false; // the program ends
        }
    }
    // Otherwise SDL takes SIGINT and SIGTERM for itself and the game ignores them.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillbay");
    quietAlsaErrors();
    return sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void SoundPlayer::openOutput() {
    bool opened = false;
    if (useServer_) {
        if (pulse_ && !pulse_->connected()) {
            setPulse(nullptr); // the server went: its stream and connection are dead
        }
        if (!pulse_) {
            setPulse(PulseOutput::connect(channel_, cancel_));
        }
        opened = pulse_ && pulse_->open();
    } else if (device_ == 0) {
        const SdlLibrary* sdl = sdlLibrary();
        SDL_AudioSpec wanted = channel_.output();
        wanted.callback = &SoundPlayer::fillDevice;
        wanted.userdata = this;
        // No changes allowed: SDL converts the channel's format for the device itself.
        device_ = sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ != 0) {
            sdl->SDL_PauseAudioDevice(device_, 0); // devices open paused
        }
        opened = device_ != 0; // none: silence, not an error
    } else {
        opened = true;
    }
    std::lock_guard lock(mutex_);
    open_ = opened;
}

void SoundPlayer::closeOutput() {
    if (useServer_) {
        if (pulse_) {
            pulse_->close();
        }
    } else if (device_ != 0) {
        sdlLibrary()->SDL_CloseAudioDevice(device_); // waits for the audio thread to finish
        device_ = 0;
    }
    std::lock_guard lock(mutex_);
    open_ = false;
}

void SoundPlayer::setPulse(std::unique_ptr<PulseOutput> output) {
    {
        std::lock_guard lock(pulseMutex_);
        pulse_.swap(output);
    }
    // The one before ends here, outside the lock: ending it waits for its thread.
}

void SDLCALL SoundPlayer::fillDevice(void* player, Uint8* out, int length) {
    static_cast<SoundPlayer*>(player)->channel_.fill(out, length);
}

} // namespace quillbay
