#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Recording what a PulseAudio null sink plays, from its monitor.
namespace quillbay::test {

// The sink recorded: QUILLBAY_RECORDED_SINK, else the test session's `nullsink`.
// The sound tests record a sink of their own, so the games of the end-to-end
// tests, which play into the session's, can run beside them.
std::string recordedSink();

bool pulseServerReachable();

// A sound server of one test's own, in a folder of its own, that the test can
// kill and start again: PulseAudio, or PipeWire with WirePlumber and its pulse
// server (on a D-Bus session bus of its own) when QUILLBAY_TEST_SOUND_SERVER is
// "pipewire". While it lives, this process's PULSE_SERVER, XDG_RUNTIME_DIR, HOME,
// PULSE_SINK and QUILLBAY_RECORDED_SINK point at it and its null sink `nullsink`,
// so the player and pactl, pacat and parec all use it.
class OwnSoundServer {
  public:
    OwnSoundServer();
    ~OwnSoundServer();
    OwnSoundServer(const OwnSoundServer&) = delete;
    OwnSoundServer& operator=(const OwnSoundServer&) = delete;

    static bool pipewireWanted();
    // Starts it and waits until it answers with its null sink; whether it did.
    bool start();
    // Kills its processes at once, as a crash would, and waits for them to end.
    void kill();

  private:
    std::string folder_;
    pid_t bus_ = -1;
    std::vector<pid_t> servers_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Makes sure the sink exists, loading it when the running server lacks it; the
// destructor unloads what it loaded.
class NullSink {
  public:
    NullSink();
    ~NullSink();
    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;
    bool ready() const { return ready_; }

  private:
    bool ready_ = false;
    std::string loadedModule_;
};

// parec on the sink's monitor, with a silent stream beside it so that the
// recording keeps real time even while nothing else plays.
class NullSinkRecording {
  public:
    explicit NullSinkRecording(std::string path);
    ~NullSinkRecording();
    NullSinkRecording(const NullSinkRecording&) = delete;
    NullSinkRecording& operator=(const NullSinkRecording&) = delete;

    bool started() const { return recorder_ > 0 && silence_ > 0; }
    // When the recording's first sample was taken: the moment the file first grew,
    // less what it then held. Waits for parec to write; none if it never does.
    std::optional<std::chrono::steady_clock::time_point> start();
    // Waits until the file holds what was played up to `moment`, for up to ten
    // seconds (parec writes in lumps); whether it came.
    bool holdsUntil(std::chrono::steady_clock::time_point moment);
    // Ends the recording (parec writes its file on SIGINT) and the silent stream.
    void stop();
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    pid_t recorder_ = -1;
    pid_t silence_ = -1;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

// The streams the sound server plays into the recorded sink, as `pactl list
// sink-inputs` tells them; streams into other sinks are other programs'.
std::string sinkInputs();

} // namespace quillbay::test
