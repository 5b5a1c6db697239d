// How soon a sound is heard after its call, on the test session's null sink.
// The sink's monitor is recorded here. On PulseAudio every read of it is timed:
// the lower edge of read time against frames read maps a frame to the moment it
// could first be heard, without the drift of the sink's clock against ours. On
// PipeWire, whose pulse server hands a monitor's frames out in bursts, the
// recording is PipeWire's own stream, and each cycle's frames carry the graph's
// own time of that cycle (the monotonic clock, as ours). Calls come
// at random moments, so they meet the output in every phase of its cycle:
//   after a silence   the output closed, opened by the call
//   output open       a while after the sound before ended, the output still open
//   cutting a sound   while another sound plays
// and the card reveal's 25 starts 75 ms apart are timed from one to the next.
// It prints min/median/p90/max; it fails only if nothing can be recorded.
// Usage: quillbay-bench-sound-onset [sounds of each kind, default 50]
#include "sound_peek.h"
#include "wav_data.h"

#include <pipewire/pipewire.h>
#include <pulse/simple.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int rate = 44100;
constexpr double loud = 0.1; // a sample above this is the sound being looked for

// `seconds` of 880 Hz, loud for the first `loudSeconds` and soft after.
QByteArray tone(double seconds, double loudSeconds, double softLevel) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    const std::string image = quillbay::test::makeWav(2, rate, 16, frames, [=](std::size_t f, int) {
        const double t = static_cast<double>(f) / rate;
        return (t < loudSeconds ? 0.5 : softLevel) * std::cos(2 * M_PI * 880 * t);
    });
    return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

pa_sample_spec recordedFormat() {
    return {PA_SAMPLE_S16LE, rate, 2};
}

// What the sink played, frame by frame, and when each frame could first be heard.
class Recording {
  public:
    virtual ~Recording() = default;
    virtual bool ready() const = 0;
    // Stops recording and places the frames in time.
    virtual void finish() = 0;
    // How the frames were placed, and how far the placing can be off.
    virtual std::string clockNote() const = 0;
    // Checks the placing against sound of a known time, before the calls; what
    // it found, or nothing where there is no such check.
    virtual std::string checkClock() { return {}; }

    // The first loud frame after `from`, and its time, in seconds of Clock from
    // the recording's own start; none when there is none within `within` seconds,
    // NaN when frames before it were not recorded.
    std::optional<double> firstLoud(double from, double within = 1.0, double level = loud) const {
        for (std::size_t f = frameAt(from); f < left_.size() && timeOf(f) < from + within; ++f) {
            if (std::isnan(left_[f])) {
                return NAN;
            }
            if (std::abs(left_[f]) > level) {
                return timeOf(f);
            }
        }
        return std::nullopt;
    }
    // Whether every frame between two times was recorded.
    bool recordedBetween(double from, double to) const {
        const std::size_t last = std::min(left_.size(), frameAt(to));
        for (std::size_t f = frameAt(from); f < last; ++f) {
            if (std::isnan(left_[f])) {
                return false;
            }
        }
        return true;
    }
    // Loud starts after at least 10 ms below half the loud level, between two times.
    std::vector<double> loudStarts(double from, double to) const {
        std::vector<double> starts;
        const std::size_t first = frameAt(from);
        const std::size_t last = std::min(left_.size(), frameAt(to));
        const auto quietFrames = static_cast<std::size_t>(rate_ / 100);
        std::size_t quietSince = first;
        // The window opens in a silence (on PipeWire one the sink may have spent
        // stopped, with no frames to show for it).
        bool quiet = true;
        for (std::size_t f = first; f < last; ++f) {
            const double level = std::abs(left_[f]);
            if (level > loud) {
                if (quiet) {
                    starts.push_back(timeOf(f));
                }
                quiet = false;
                quietSince = f;
            } else if (level < loud / 2 && f - quietSince > quietFrames) {
                quiet = true;
            } else if (level >= loud / 2) {
                quietSince = f;
            }
        }
        return starts;
    }

    double seconds(Clock::time_point at) const {
        return std::chrono::duration<double>(at - origin_).count();
    }

  protected:
    explicit Recording(int frameRate) : rate_(frameRate) {}
    // When frame `f` could first be heard, and the first frame heard at `t` or later.
    virtual double timeOf(std::size_t f) const = 0;
    virtual std::size_t frameAt(double t) const = 0;

    const Clock::time_point origin_ = Clock::now();
    const int rate_;
    std::mutex mutex_;
    std::vector<double> left_;
};

// The monitor of `nullsink`, read in pieces of 2 ms, each read timed; a silent
// stream plays beside it, so that the sink keeps time while nothing else plays.
class PulseRecorder : public Recording {
  public:
    PulseRecorder() : Recording(rate) {
        const pa_sample_spec spec = recordedFormat();
        pa_buffer_attr silent{};
        silent.maxlength = static_cast<uint32_t>(-1);
        silent.tlength = rate / 100 * 4;
        silent.prebuf = static_cast<uint32_t>(-1);
        silent.minreq = static_cast<uint32_t>(-1);
        silence_ = pa_simple_new(nullptr, "quillbay-bench-sound-onset", PA_STREAM_PLAYBACK,
                                 "nullsink", "silence", &spec, nullptr, &silent, nullptr);
        pa_buffer_attr recorded{};
        recorded.maxlength = static_cast<uint32_t>(-1);
        recorded.fragsize = readFrames * 4;
        monitor_ = pa_simple_new(nullptr, "quillbay-bench-sound-onset", PA_STREAM_RECORD,
                                 "nullsink.monitor", "monitor", &spec, nullptr, &recorded, nullptr);
        if (silence_ == nullptr || monitor_ == nullptr) {
            return;
        }
        silencer_ = std::thread([this] {
            std::vector<int16_t> zeros(rate / 100 * 2, 0);
            while (!done_) {
                pa_simple_write(silence_, zeros.data(), zeros.size() * 2, nullptr);
            }
        });
        reader_ = std::thread([this] {
            std::vector<int16_t> piece(readFrames * 2);
            while (!done_) {
                if (pa_simple_read(monitor_, piece.data(), piece.size() * 2, nullptr) < 0) {
                    return;
                }
                const auto now = Clock::now();
                std::lock_guard lock(mutex_);
                for (std::size_t f = 0; f < readFrames; ++f) {
                    left_.push_back(piece[2 * f] / 32768.0);
                }
                reads_.push_back({now, left_.size()});
            }
        });
    }
    ~PulseRecorder() override {
        done_ = true;
        if (reader_.joinable()) {
            reader_.join();
        }
        if (silencer_.joinable()) {
            silencer_.join();
        }
        if (monitor_ != nullptr) {
            pa_simple_free(monitor_);
        }
        if (silence_ != nullptr) {
            pa_simple_free(silence_);
        }
    }
    bool ready() const override { return monitor_ != nullptr && silence_ != nullptr; }

    // Stops reading and fits the frames' time: the lowest read time less the
    // frames' nominal time in each half second, and a straight line through those.
    void finish() override {
        done_ = true;
        reader_.join();
        std::vector<std::pair<double, double>> lows; // frames, seconds
        std::size_t i = 0;
        while (i < reads_.size()) {
            const auto windowEnd = reads_[i].at + 500ms;
            std::size_t best = i;
            for (; i < reads_.size() && reads_[i].at < windowEnd; ++i) {
                if (lag(reads_[i]) < lag(reads_[best])) {
                    best = i;
                }
            }
            lows.emplace_back(static_cast<double>(reads_[best].frames), seconds(reads_[best].at));
        }
        double sf = 0, st = 0, sff = 0, sft = 0;
        for (const auto& [f, t] : lows) {
            sf += f;
            st += t;
            sff += f * f;
            sft += f * t;
        }
        const double n = static_cast<double>(lows.size());
        perFrame_ = (n * sft - sf * st) / (n * sff - sf * sf);
        start_ = (st - perFrame_ * sf) / n;
        for (const auto& [f, t] : lows) {
            spread_ = std::max(spread_, std::abs(start_ + perFrame_ * f - t));
        }
    }
    std::string clockNote() const override {
        char note[160];
        std::snprintf(note, sizeof note,
                      "the monitor's reads timed: the sink's clock %+.0f ppm against ours, the "
                      "frames' times within %.1f ms",
                      (1.0 / (perFrame_ * rate) - 1) * 1e6, 1000 * spread_);
        return note;
    }

  protected:
    double timeOf(std::size_t f) const override {
        return start_ + perFrame_ * static_cast<double>(f);
    }
    std::size_t frameAt(double t) const override {
        return static_cast<std::size_t>(std::max(0.0, std::ceil((t - start_) / perFrame_)));
    }

  private:
    struct Read {
        Clock::time_point at;
        std::size_t frames; // read so far
    };
    double lag(const Read& read) const {
        return seconds(read.at) - static_cast<double>(read.frames) / rate;
    }
    static constexpr std::size_t readFrames = rate / 500;

    pa_simple* silence_ = nullptr;
    pa_simple* monitor_ = nullptr;
    std::atomic<bool> done_ = false;
    std::thread silencer_;
    std::thread reader_;
    std::vector<Read> reads_;
    double start_ = 0;
    double perFrame_ = 1.0 / rate;
    double spread_ = 0;
};

// The null sink's monitor through PipeWire's own client library: every cycle of
// the graph hands over the frames the sink plays from that cycle's start, and
// with them the cycle's time on the monotonic clock, which is Clock's. The
// recorder is passive, so it does not keep the sink running: between sounds the
// sink idles as it would with no recorder, and a call after a silence meets
// everything a player's would. It asks for long steps, so that the game's
// stream alone sets how short the graph's steps are.
// A stream of PipeWire's own, stereo floats at `rate`, connected to its target.
pw_stream* connectStream(pw_thread_loop* loop, pw_properties* properties,
                         const pw_stream_events& events, void* self, pw_direction direction,
                         int frameRate) {
    pw_stream* stream = pw_stream_new_simple(
        pw_thread_loop_get_loop(loop), "quillbay-bench-sound-onset", properties, &events, self);
    std::uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.rate = static_cast<std::uint32_t>(frameRate);
    info.channels = 2;
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags = static_cast<pw_stream_flags>(
        PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    if (stream != nullptr &&
        pw_stream_connect(stream, direction, PW_ID_ANY, flags, params, 1) != 0) {
        pw_stream_destroy(stream);
        return nullptr;
    }
    return stream;
}

class PipeWireRecorder : public Recording {
  public:
    PipeWireRecorder() : Recording(pipewireRate) {
        pw_init(nullptr, nullptr);
        loop_ = pw_thread_loop_new("recorder", nullptr);
        if (loop_ == nullptr) {
            return;
        }
        pw_properties* properties = pw_properties_new(
            PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE,
            "Production", PW_KEY_TARGET_OBJECT, "nullsink", PW_KEY_STREAM_CAPTURE_SINK, "true",
            PW_KEY_NODE_PASSIVE, "true", PW_KEY_NODE_LATENCY, "2048/48000", nullptr);
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.process = [](void* self) { static_cast<PipeWireRecorder*>(self)->process(); };
            return e;
        }();
        pw_thread_loop_lock(loop_);
        stream_ = connectStream(loop_, properties, events, this, PW_DIRECTION_INPUT, pipewireRate);
        connected_ = stream_ != nullptr;
        pw_thread_loop_unlock(loop_);
        connected_ = connected_ && pw_thread_loop_start(loop_) == 0;
    }
    ~PipeWireRecorder() override {
        finish();
        if (loop_ != nullptr) {
            pw_thread_loop_stop(loop_);
        }
        if (stream_ != nullptr) {
            pw_stream_destroy(stream_);
        }
        if (loop_ != nullptr) {
            pw_thread_loop_destroy(loop_);
        }
    }
    bool ready() const override { return connected_; }

    // A loopback of known delay: a stream of PipeWire's own hands the sink a
    // click at the first frame of a cycle's buffer, every 40 cycles for a second
    // and a half; how long after that cycle's time the recording hears each.
    std::string checkClock() override {
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.process = [](void* self) { static_cast<PipeWireRecorder*>(self)->click(); };
            return e;
        }();
        pw_thread_loop_lock(loop_);
        clicker_ =
            connectStream(loop_,
                          pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY,
                                            "Playback", PW_KEY_TARGET_OBJECT, "nullsink",
                                            PW_KEY_NODE_LATENCY, "256/48000", nullptr),
                          events, this, PW_DIRECTION_OUTPUT, pipewireRate);
        pw_thread_loop_unlock(loop_);
        std::this_thread::sleep_for(1500ms);
        pw_thread_loop_lock(loop_);
        if (clicker_ != nullptr) {
            pw_stream_destroy(clicker_);
            clicker_ = nullptr;
        }
        pw_thread_loop_unlock(loop_);
        std::this_thread::sleep_for(100ms);
        std::vector<double> delays;
        std::lock_guard lock(mutex_);
        for (const double at : clicks_) {
            if (const auto heard = firstLoud(at - 0.001, 0.05, 0.5); heard && !std::isnan(*heard)) {
                delays.push_back(1000 * (*heard - at));
            }
        }
        std::sort(delays.begin(), delays.end());
        char note[160];
        std::snprintf(note, sizeof note,
                      "a loopback: %zu of %zu clicks handed over at a cycle's start heard "
                      "%.3f to %.3f ms after it",
                      delays.size(), clicks_.size(), delays.empty() ? NAN : delays.front(),
                      delays.empty() ? NAN : delays.back());
        return note;
    }

    void finish() override {
        {
            std::lock_guard lock(mutex_);
            finished_ = true; // no cycle is taken after this
        }
        if (loop_ != nullptr && stream_ != nullptr) {
            pw_thread_loop_lock(loop_);
            pw_stream_disconnect(stream_);
            pw_thread_loop_unlock(loop_);
        }
    }
    std::string clockNote() const override {
        char note[240];
        std::snprintf(note, sizeof note,
                      "the graph's own time of each cycle: %zu cycles, their times within %.3f ms "
                      "of the graph's count of frames; the sink stopped %d times; %d cycles "
                      "missed",
                      cycles_.size(), 1000 * stray_, pauses_, missedCycles_);
        return note;
    }

  protected:
    double timeOf(std::size_t f) const override {
        const Cycle& cycle = *cycleOf(f);
        return cycle.at + static_cast<double>(f - cycle.first) / rate_;
    }
    std::size_t frameAt(double t) const override {
        const auto after = std::upper_bound(cycles_.begin(), cycles_.end(), t,
                                            [](double at, const Cycle& c) { return at < c.at; });
        if (after == cycles_.begin()) {
            return 0;
        }
        const Cycle& cycle = *std::prev(after);
        const std::size_t end = after == cycles_.end() ? left_.size() : after->first;
        return std::min(end, cycle.first + static_cast<std::size_t>(
                                               std::max(0.0, std::ceil((t - cycle.at) * rate_))));
    }

  private:
    static constexpr int pipewireRate = 48000;
    // The data thread, once a cycle of the loopback: silence, and now and then a
    // click at the buffer's first frame.
    void click() {
        pw_buffer* buffer = pw_stream_dequeue_buffer(clicker_);
        if (buffer == nullptr) {
            return;
        }
        pw_time time{};
        pw_stream_get_time_n(clicker_, &time, sizeof time);
        spa_data& data = buffer->buffer->datas[0];
        std::uint32_t frames = data.maxsize / (2 * sizeof(float));
        if (buffer->requested > 0 && buffer->requested < frames) {
            frames = static_cast<std::uint32_t>(buffer->requested);
        }
        auto* samples = static_cast<float*>(data.data);
        std::fill(samples, samples + 2 * frames, 0.0f);
        if (++clickerCycles_ % 40 == 20) {
            samples[0] = samples[1] = 0.9f;
            std::lock_guard lock(mutex_);
            clicks_.push_back(seconds(Clock::time_point(std::chrono::nanoseconds(time.now))));
        }
        data.chunk->offset = 0;
        data.chunk->stride = 2 * sizeof(float);
        data.chunk->size = frames * 2 * sizeof(float);
        pw_stream_queue_buffer(clicker_, buffer);
    }

    struct Cycle {
        std::size_t first; // its first frame
        double at;         // when that frame could first be heard, in seconds
        std::uint64_t ticks;
    };
    const Cycle* cycleOf(std::size_t f) const {
        const auto after =
            std::upper_bound(cycles_.begin(), cycles_.end(), f,
                             [](std::size_t frame, const Cycle& c) { return frame < c.first; });
        return &*std::prev(after);
    }
    // The data thread, once a cycle.
    void process() {
        pw_buffer* buffer = pw_stream_dequeue_buffer(stream_);
        if (buffer == nullptr) {
            return;
        }
        pw_time time{};
        pw_stream_get_time_n(stream_, &time, sizeof time);
        const spa_data& data = buffer->buffer->datas[0];
        std::lock_guard lock(mutex_);
        if (!finished_ && data.data != nullptr && data.chunk != nullptr) {
            const auto* samples = reinterpret_cast<const float*>(
                static_cast<const std::uint8_t*>(data.data) + data.chunk->offset);
            const std::size_t frames = data.chunk->size / (2 * sizeof(float));
            const double at = seconds(Clock::time_point(std::chrono::nanoseconds(time.now)));
            if (!cycles_.empty()) {
                const Cycle& last = cycles_.back();
                const std::size_t lastFrames = left_.size() - last.first;
                const std::uint64_t missed = time.ticks - last.ticks - lastFrames;
                // Off from its ticks by less than half a cycle: the cycle's time as
                // placed, how far off it is; by more, the sink had stopped.
                const double off =
                    std::abs(at - last.at - static_cast<double>(time.ticks - last.ticks) / rate_);
                if (off < 0.5 * static_cast<double>(frames) / rate_) {
                    stray_ = std::max(stray_, off);
                } else {
                    ++pauses_;
                }
                if (missed > 0 && missed < 1u << 20) {
                    // Cycles this recorder was too late for: their frames are not
                    // known, and no sound is timed across them.
                    ++missedCycles_;
                    const std::size_t first = left_.size();
                    left_.insert(left_.end(), missed, NAN);
                    cycles_.push_back(
                        {first, at - static_cast<double>(missed) / rate_, last.ticks + lastFrames});
                }
            }
            cycles_.push_back({left_.size(), at, time.ticks});
            for (std::size_t f = 0; f < frames; ++f) {
                left_.push_back(samples[2 * f]);
            }
        }
        pw_stream_queue_buffer(stream_, buffer);
    }

    pw_thread_loop* loop_ = nullptr;
    pw_stream* stream_ = nullptr;
    pw_stream* clicker_ = nullptr;
    int clickerCycles_ = 0;
    std::vector<double> clicks_; // when each click's cycle came, in seconds
    bool connected_ = false;
    bool finished_ = false;
    std::vector<Cycle> cycles_;
    double stray_ = 0;
    int pauses_ = 0;
    int missedCycles_ = 0;
};

// PipeWire's own recorder where PipeWire runs, the monitor's timed reads elsewhere.
std::unique_ptr<Recording> recorder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && access((std::string(runtime) + "/pipewire-0").c_str(), F_OK) == 0) {
        return std::make_unique<PipeWireRecorder>();
    }
    return std::make_unique<PulseRecorder>();
}

// What `pactl list sinks` says of the null sink's latency now.
double sinkLatencyMs() {
    std::string sinks;
    if (std::FILE* pipe = popen("pactl list sinks 2>/dev/null", "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            sinks += buffer;
        }
        pclose(pipe);
    }
    const auto name = sinks.find("Name: nullsink");
    const auto latency = sinks.find("Latency: ", name == std::string::npos ? 0 : name);
    if (name == std::string::npos || latency == std::string::npos) {
        return 0;
    }
    return std::strtod(sinks.c_str() + latency + 9, nullptr) / 1000;
}

void report(const char* what, std::vector<double> values, int missing) {
    std::sort(values.begin(), values.end());
    auto at = [&](double q) {
        return values.empty() ? NAN
                              : values[std::min(values.size() - 1,
                                                static_cast<std::size_t>(
                                                    q * static_cast<double>(values.size())))];
    };
    std::printf("  %-24s %4zu   %6.1f %6.1f %6.1f %6.1f ms", what, values.size(), values.front(),
                at(0.5), at(0.9), values.back());
    if (missing > 0) {
        std::printf("   (%d not heard)", missing);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    setenv("PULSE_SINK", "nullsink", 1);
    const QByteArray loudTone = tone(0.1, 0.1, 0);
    const QByteArray softTone = tone(1.0, 0, 0.03);
    const QByteArray tick = tone(0.3, 0.005, 0.03);
    quillbay::SoundPlayer player([&](int number) {
        switch (number) {
        case 0:
            return loudTone;
        case 1:
            return softTone;
        default:
            return tick;
        }
    });
    if (!quillbay::testing::SoundPeek::hasDevice(player)) {
        std::fprintf(stderr, "no sound output\n");
        return 1;
    }
    const std::unique_ptr<Recording> recording = recorder();
    Recording& recorder = *recording;
    if (!recorder.ready()) {
        std::fprintf(stderr, "no null sink to record: run under the test session\n");
        return 1;
    }
    // An idle null sink has mixed up to two seconds ahead; the recording keeps time
    // once that has been played.
    const auto settled = Clock::now() + 5s;
    while (sinkLatencyMs() > 50 && Clock::now() < settled) {
        std::this_thread::sleep_for(100ms);
    }
    const std::string clockChecked = recorder.checkClock();

    std::mt19937 random(std::random_device{}());
    auto pause = [&](int fromMs, int toMs) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(fromMs, toMs)(random)));
    };
    enum Kind { afterSilence, outputOpen, cutting };
    std::vector<std::pair<double, Kind>> calls;
    auto call = [&](int number, std::optional<Kind> kind) {
        const double at = recorder.seconds(Clock::now());
        player.play(number);
        if (kind) {
            calls.emplace_back(at, *kind);
        }
    };
    for (int round = 0; round < rounds; ++round) {
        while (quillbay::testing::SoundPeek::deviceOpen(player)) {
            std::this_thread::sleep_for(5ms);
        }
        pause(50, 150);
        call(0, afterSilence);
        pause(150, 250);
        call(0, outputOpen);
        pause(150, 250);
        call(1, std::nullopt);
        pause(100, 300);
        call(0, cutting);
        std::fprintf(stderr, "\r%d of %d", round + 1, rounds);
    }
    std::fprintf(stderr, "\n");
    std::vector<std::pair<double, double>> reveals;
    std::vector<double> revealCalls;
    for (int reveal = 0; reveal < 4; ++reveal) {
        pause(400, 600);
        const auto first = Clock::now();
        reveals.emplace_back(recorder.seconds(first), 0);
        for (int cell = 0; cell < 25; ++cell) {
            std::this_thread::sleep_until(first + cell * 75ms);
            revealCalls.push_back(recorder.seconds(Clock::now()));
            player.play(2);
        }
        player.stop();
        reveals.back().second = recorder.seconds(Clock::now());
    }
    std::this_thread::sleep_for(500ms);
    recorder.finish();

    std::vector<double> onsets[3];
    int missing[3] = {0, 0, 0};
    int unrecorded = 0;
    for (const auto& [at, kind] : calls) {
        if (const auto heard = recorder.firstLoud(at - 0.01); heard && std::isnan(*heard)) {
            ++unrecorded;
        } else if (heard) {
            onsets[kind].push_back(1000 * (*heard - at));
            if (std::getenv("QUILLBAY_BENCH_EACH") != nullptr) {
                std::fprintf(stderr, "%8.3f s  kind %d  %6.1f ms\n", at, kind, onsets[kind].back());
            }
        } else {
            ++missing[kind];
        }
    }
    std::vector<double> gaps;
    std::vector<double> callGaps;
    std::vector<double> pieceOnsets;
    int pieces = 0;
    int unrecordedPieces = 0;
    for (std::size_t reveal = 0; reveal < reveals.size(); ++reveal) {
        const auto& [from, to] = reveals[reveal];
        const std::vector<double> starts = recorder.loudStarts(from - 0.05, to + 0.05);
        pieces += static_cast<int>(starts.size());
        for (std::size_t i = 1; i < starts.size(); ++i) {
            gaps.push_back(1000 * (starts[i] - starts[i - 1]));
        }
        const double* calls25 = &revealCalls[25 * reveal];
        for (std::size_t i = 0; i < 24; ++i) {
            if (!recorder.recordedBetween(calls25[i] - 0.003, calls25[i + 1])) {
                ++unrecordedPieces;
            }
            if (i > 0) {
                callGaps.push_back(1000 * (calls25[i] - calls25[i - 1]));
            }
            // Each heard start belongs to the call just before it.
            for (const double start : starts) {
                if (start >= calls25[i] - 0.003 && start < calls25[i + 1] - 0.003) {
                    pieceOnsets.push_back(1000 * (start - calls25[i]));
                    break;
                }
            }
        }
    }
    std::printf("sound onset after its call (%s)\n", recorder.clockNote().c_str());
    if (!clockChecked.empty()) {
        std::printf("%s\n", clockChecked.c_str());
    }
    std::printf("  %-24s %4s   %6s %6s %6s %6s\n", "", "n", "min", "median", "p90", "max");
    report("after a silence", onsets[afterSilence], missing[afterSilence]);
    report("output open", onsets[outputOpen], missing[outputOpen]);
    report("cutting a sound", onsets[cutting], missing[cutting]);
    if (unrecorded > 0) {
        std::printf("  (%d sounds not timed: the recorder missed a cycle before them)\n",
                    unrecorded);
    }
    std::printf("card reveal: %d of %d starts heard, from one to the next", pieces,
                4 * 24); // the stop comes with the 25th
    if (unrecordedPieces > 0) {
        std::printf(" (%d fell on cycles the recorder missed)", unrecordedPieces);
    }
    std::printf("\n");
    report("heard, start to start", gaps, 0);
    report("called, start to start", callGaps, 0);
    report("each after its call", pieceOnsets, 0);
    return 0;
}
