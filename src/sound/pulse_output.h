#pragma once

#include "pulse_library.h"
#include "sound_channel.h"
#include "stream_feeder.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace quillbay {

// The game's sounds as one stream of a PulseAudio server (PipeWire's pulse server
// included), handed over a quarter of a second ahead so that the game and the
// server sleep most of the time. A new sound does not wait behind what was handed
// over: the stream is paused, which makes the server take back what it has not
// played, emptied, given the new sound and resumed, which makes the server mix it
// in at once. Where the server cannot take back, the new sound is merely later.
// On PipeWire's pulse server the stream is kept, paused, between sounds: making
// and linking a new stream's node there takes tens of milliseconds, resuming a
// paused one a step of the graph.
class PulseOutput : private BufferedDevice {
  public:
    // How far ahead of playing the stream is handed sound: the game wakes about
    // four times a second while a sound plays.
    static constexpr std::chrono::milliseconds heldAhead{250};

    // What the waits of every output of one player watch: once `cancelled`, no
    // wait goes on, so the program's end never waits for a server.
    struct Cancel {
        std::mutex mutex;
        std::condition_variable changed;
        bool cancelled = false;
        // Ends every wait at once, now and later.
        void cancel();
    };

    enum class Server {
        ready,  // connected
        none,   // nothing listens: another output may serve
        silent, // something listens and does not answer within a short wait
    };

    // Connected to the server, or null when there is none; `found` tells which.
    // The sounds are read from `channel` on the client library's thread.
    static std::unique_ptr<PulseOutput> connect(SoundChannel& channel, Cancel& cancel,
                                                Server* found = nullptr);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Opens the stream when it is not open; whether it is.
    bool open();
    // Makes `sound`, of the channel's call `called`, the channel's and plays it from
    // its start, cutting off what was playing, unless a later call has come.
    void play(std::unique_ptr<SoundBuffer> sound, unsigned called);
    // From any thread, once the channel has been cut off: takes back at once what
    // the server holds of the sound, without waiting for the sound thread.
    void cut();
    // Closes the stream, or pauses it where it rests paused; called once what it
    // holds has been heard, or at the program's end.
    void close();
    // Whether the stream is kept, paused, between sounds (PipeWire): it is then
    // made at once, paused, and there is no grace to wait before the pause.
    bool restsPaused() const { return onPipeWire_; }
    bool isOpen() const { return stream_ != nullptr; }
    // Whether the server is still there: false once it has gone (ended, restarted).
    bool connected();

  private:
    PulseOutput(const PulseLibrary& pulse, SoundChannel& channel, Cancel& cancel);
    bool connectContext();
    void disconnect();
    // Waits, without the client library's lock, until `done`, a few seconds passed
    // or the waits are cancelled.
    bool waitFor(const std::function<bool()>& done);
    // Client library's thread: notes what changed and wakes a waiting call.
    void changed(const std::function<void()>& note);

    std::size_t writable() override;
    void append(const Uint8* data, std::size_t length) override;
    void takeBackUnplayed() override;
    void resume() override;
    // Pauses or resumes the stream, unless it is so already.
    void cork(bool paused);

    const PulseLibrary& pulse_;
    SoundChannel& channel_;
    StreamFeeder feeder_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool restarted_ = false; // the next bytes go where playing has got to
    bool corked_ = true;
    Cancel& cancel_; // its mutex guards what the client library's thread writes
    // Written by the client library's thread, under cancel_.mutex.
    pa_context_state_t contextState_ = PA_CONTEXT_UNCONNECTED;
    pa_stream_state_t streamState_ = PA_STREAM_UNCONNECTED;
    bool serverKnown_ = false;
    bool onPipeWire_ = false; // PipeWire's pulse server, not PulseAudio
};

} // namespace quillbay
