#include "pulse_output.h"

#include "install_layout.h"

#include <QCoreApplication>

#include <cstring>

namespace quillbay {
namespace {

using namespace std::chrono_literals;

// Asked for in pieces of a tenth of a second.
constexpr std::chrono::milliseconds askedPiece{100};
// A server that takes longer to answer than this is taken for none.
constexpr auto answerWait = 3s;

std::size_t bytesOf(std::chrono::milliseconds time, const SDL_AudioSpec& format) {
    const auto frame =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
    return static_cast<std::size_t>(format.freq) * static_cast<std::size_t>(time.count()) / 1000 *
           frame;
}

pa_proplist* properties(const PulseLibrary& pulse) {
    pa_proplist* list = pulse.pa_proplist_new();
    // What a desktop's sound settings show for the game's stream and its volume.
    pulse.pa_proplist_sets(list, PA_PROP_APPLICATION_NAME, "Quillbay");
    pulse.pa_proplist_sets(list, PA_PROP_APPLICATION_ID, install_layout::DesktopId);
    pulse.pa_proplist_sets(list, PA_PROP_APPLICATION_ICON_NAME, install_layout::DesktopId);
    pulse.pa_proplist_sets(list, PA_PROP_MEDIA_ROLE, "game");
    return list;
}

} // namespace

void PulseOutput::Cancel::cancel() {
    {
        std::lock_guard lock(mutex);
        cancelled = true;
    }
    changed.notify_all();
}

std::unique_ptr<PulseOutput> PulseOutput::connect(SoundChannel& channel, Cancel& cancel,
                                                  Server* found) {
    Server server = Server::none;
    std::unique_ptr<PulseOutput> output;
    if (const PulseLibrary* pulse = pulseLibrary()) {
        output.reset(new PulseOutput(*pulse, channel, cancel));
        if (output->connectContext()) {
            server = Server::ready;
        } else {
            std::lock_guard lock(cancel.mutex);
            // Still on its way when the wait ended: a server took the connection
            // and never answered.
            if (PA_CONTEXT_IS_GOOD(output->contextState_) &&
                output->contextState_ != PA_CONTEXT_UNCONNECTED) {
                server = Server::silent;
            }
        }
    }
    if (found != nullptr) {
        *found = server;
    }
    if (server != Server::ready) {
        output.reset();
    }
    return output;
}

PulseOutput::PulseOutput(const PulseLibrary& pulse, SoundChannel& channel, Cancel& cancel)
    : pulse_(pulse), channel_(channel),
      feeder_(channel, *this, bytesOf(heldAhead, channel.output())), cancel_(cancel) {}

PulseOutput::~PulseOutput() {
    if (loop_ == nullptr) {
        return;
    }
    disconnect();
    pulse_.pa_threaded_mainloop_lock(loop_);
    if (context_ != nullptr) {
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_context_unref(context_);
    }
    pulse_.pa_threaded_mainloop_unlock(loop_);
    pulse_.pa_threaded_mainloop_stop(loop_);
    pulse_.pa_threaded_mainloop_free(loop_);
}

void PulseOutput::changed(const std::function<void()>& note) {
    {
        std::lock_guard lock(cancel_.mutex);
        note();
    }
    cancel_.changed.notify_all();
}

bool PulseOutput::waitFor(const std::function<bool()>& done) {
    std::unique_lock lock(cancel_.mutex);
    cancel_.changed.wait_for(lock, answerWait, [&] { return cancel_.cancelled || done(); });
    return done();
}

bool PulseOutput::connected() {
    std::lock_guard lock(cancel_.mutex);
    return contextState_ == PA_CONTEXT_READY;
}

bool PulseOutput::connectContext() {
    loop_ = pulse_.pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        return false;
    }
    pa_proplist* list = properties(pulse_);
    context_ = pulse_.pa_context_new_with_proplist(pulse_.pa_threaded_mainloop_get_api(loop_),
                                                   "Quillbay", list);
    pulse_.pa_proplist_free(list);
    if (context_ == nullptr) {
        return false;
    }
    pulse_.pa_context_set_state_callback(
        context_,
        [](pa_context* context, void* self) {
            auto* output = static_cast<PulseOutput*>(self);
            const pa_context_state_t state = output->pulse_.pa_context_get_state(context);
            output->changed([&] { output->contextState_ = state; });
        },
        this);
    if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pulse_.pa_threaded_mainloop_start(loop_) < 0) {
        return false;
    }
    waitFor(
        [this] { return contextState_ == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(contextState_); });
    if (!connected()) {
        return false;
    }
    // Which server it is: PipeWire's pulse server names itself "PulseAudio (on
    // PipeWire 0.3.65)".
    pulse_.pa_threaded_mainloop_lock(loop_);
    pa_operation* asked = pulse_.pa_context_get_server_info(
        context_,
        [](pa_context*, const pa_server_info* info, void* self) {
            auto* output = static_cast<PulseOutput*>(self);
            const bool pipewire = info != nullptr && info->server_name != nullptr &&
                                  std::strstr(info->server_name, "PipeWire") != nullptr;
            output->changed([&] {
                output->onPipeWire_ = pipewire;
                output->serverKnown_ = true;
            });
        },
        this);
    pulse_.pa_threaded_mainloop_unlock(loop_);
    if (asked == nullptr) {
        return false;
    }
    const bool known = waitFor([this] { return serverKnown_; });
    pulse_.pa_threaded_mainloop_lock(loop_);
    pulse_.pa_operation_unref(asked);
    pulse_.pa_threaded_mainloop_unlock(loop_);
    return known && connected();
}

bool PulseOutput::open() {
    if (stream_ != nullptr) {
        return true;
    }
    const SDL_AudioSpec& format = channel_.output();
    const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<uint32_t>(format.freq),
                              static_cast<uint8_t>(format.channels)};
    const auto frame =
        static_cast<uint32_t>(bytesOf(1000ms, format) / static_cast<std::size_t>(format.freq));
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<uint32_t>(-1);
    attributes.tlength = static_cast<uint32_t>(bytesOf(heldAhead, format));
    // One frame: a stream that has run dry waits for the next sound, and the server
    // takes back the silence it mixed meanwhile, so that sound is heard at once.
    attributes.prebuf = frame;
    attributes.minreq = static_cast<uint32_t>(bytesOf(askedPiece, format));
    if (onPipeWire_) {
        // PipeWire's pulse server runs the whole graph in steps of the latency it
        // takes from these figures, (tlength - 2 minreq) / 2, and a new sound waits
        // for the next step. Asked this way it is its least (256 frames at 48 kHz),
        // while the game still hands over a quarter second in two pieces. It holds
        // only while the stream is open: while the game sounds.
        attributes.minreq = (attributes.tlength / 2 / frame - 1) * frame;
    }
    attributes.fragsize = static_cast<uint32_t>(-1);

    pulse_.pa_threaded_mainloop_lock(loop_);
    pa_proplist* list = properties(pulse_);
    const QByteArray name = QCoreApplication::translate("SoundStream", "Game sounds").toUtf8();
    pulse_.pa_proplist_sets(list, PA_PROP_MEDIA_NAME, name.constData());
    pa_stream* stream =
        pulse_.pa_stream_new_with_proplist(context_, name.constData(), &spec, nullptr, list);
    pulse_.pa_proplist_free(list);
    if (stream == nullptr) {
        pulse_.pa_threaded_mainloop_unlock(loop_);
        return false;
    }
    {
        std::lock_guard lock(cancel_.mutex);
        streamState_ = PA_STREAM_UNCONNECTED;
    }
    pulse_.pa_stream_set_state_callback(
        stream,
        [](pa_stream* changedStream, void* self) {
            auto* output = static_cast<PulseOutput*>(self);
            const pa_stream_state_t state = output->pulse_.pa_stream_get_state(changedStream);
            output->changed([&] { output->streamState_ = state; });
        },
        this);
    pulse_.pa_stream_set_write_callback(
        stream,
        [](pa_stream*, std::size_t, void* self) {
            auto* output = static_cast<PulseOutput*>(self);
            if (output->stream_ != nullptr) {
                output->feeder_.feed();
            }
        },
        this);
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    const bool connecting = pulse_.pa_stream_connect_playback(stream, nullptr, &attributes, flags,
                                                              nullptr, nullptr) == 0;
    pulse_.pa_threaded_mainloop_unlock(loop_);

    bool ready = false;
    if (connecting) {
        waitFor(
            [this] { return streamState_ == PA_STREAM_READY || !PA_STREAM_IS_GOOD(streamState_); });
        std::lock_guard lock(cancel_.mutex);
        ready = streamState_ == PA_STREAM_READY;
    }
    pulse_.pa_threaded_mainloop_lock(loop_);
    if (!ready) {
        pulse_.pa_stream_set_write_callback(stream, nullptr, nullptr);
        pulse_.pa_stream_set_state_callback(stream, nullptr, nullptr);
        pulse_.pa_stream_disconnect(stream);
        pulse_.pa_stream_unref(stream);
        stream = nullptr;
    }
    stream_ = stream;
    corked_ = true; // it starts paused, until its first sound
    pulse_.pa_threaded_mainloop_unlock(loop_);
    return stream_ != nullptr;
}

void PulseOutput::play(std::unique_ptr<SoundBuffer> sound, unsigned called) {
    // Under the library's lock, so that no request for more reads the new sound
    // before its start has gone where playing has got to.
    pulse_.pa_threaded_mainloop_lock(loop_);
    if (channel_.start(std::move(sound), called) && stream_ != nullptr) {
        feeder_.restart();
    }
    pulse_.pa_threaded_mainloop_unlock(loop_);
}

void PulseOutput::cut() {
    pulse_.pa_threaded_mainloop_lock(loop_);
    if (stream_ != nullptr) {
        feeder_.restart();
    }
    pulse_.pa_threaded_mainloop_unlock(loop_);
}

void PulseOutput::close() {
    if (stream_ == nullptr) {
        return;
    }
    if (restsPaused()) {
        // Paused, its node stays made and linked, out of the graph's cycles: the
        // next sound only resumes it.
        pulse_.pa_threaded_mainloop_lock(loop_);
        if (pa_operation* flush = pulse_.pa_stream_flush(stream_, nullptr, nullptr)) {
            pulse_.pa_operation_unref(flush);
        }
        cork(true);
        pulse_.pa_threaded_mainloop_unlock(loop_);
        return;
    }
    disconnect();
}

void PulseOutput::disconnect() {
    if (stream_ == nullptr) {
        return;
    }
    // Closed a while after the last sound was heard, or at the program's end, when
    // nothing more is to be heard: no drain to wait for. (PipeWire's pulse server
    // also played a few stale milliseconds of an earlier sound at a drain's end.)
    pulse_.pa_threaded_mainloop_lock(loop_);
    pulse_.pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pulse_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pulse_.pa_stream_disconnect(stream_);
    pulse_.pa_stream_unref(stream_);
    stream_ = nullptr;
    pulse_.pa_threaded_mainloop_unlock(loop_);
}

std::size_t PulseOutput::writable() {
    const std::size_t length = pulse_.pa_stream_writable_size(stream_);
    return length == static_cast<std::size_t>(-1) ? 0 : length;
}

void PulseOutput::append(const Uint8* data, std::size_t length) {
    const auto seek = restarted_ ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
    restarted_ = false;
    pulse_.pa_stream_write(stream_, data, length, nullptr, 0, seek);
}

void PulseOutput::takeBackUnplayed() {
    // PulseAudio: pausing makes the server take back what it mixed and has not
    // played; the flush then drops it, and the next bytes go where playing stopped.
    // PipeWire's pulse server mixes a step at a time and has nothing to take back:
    // the flush drops what waits, and a pause would only hold the new sound back
    // (its node leaves the graph and comes back a step or more later).
    if (!onPipeWire_) {
        cork(true);
    }
    if (pa_operation* flush = pulse_.pa_stream_flush(stream_, nullptr, nullptr)) {
        pulse_.pa_operation_unref(flush);
    }
    restarted_ = true;
}

void PulseOutput::resume() {
    restarted_ = false;
    // Resuming makes the server mix the stream in again from the frame it plays now.
    cork(false);
}

void PulseOutput::cork(bool paused) {
    if (paused == corked_) {
        return;
    }
    corked_ = paused;
    if (pa_operation* done = pulse_.pa_stream_cork(stream_, paused ? 1 : 0, nullptr, nullptr)) {
        pulse_.pa_operation_unref(done);
    }
}

} // namespace quillbay
