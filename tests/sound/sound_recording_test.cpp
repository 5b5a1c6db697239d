// Real playback through a null sink of the test's own sound server (PulseAudio, or
// PipeWire's pulse server), recorded from its monitor: sounds are heard whole,
// restarted sounds are heard in pieces as long as the gaps between the starts,
// and sound comes back when the server does.
#include "held_source.h"
#include "install_layout.h"
#include "null_sink_recording.h"
#include "sound_peek.h"
#include "wav_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <thread>

namespace quillbay {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class NullSinkPlayback : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<test::OwnSoundServer>();
        ASSERT_TRUE(server_->start()) << "the test's own sound server did not start";
        sink_ = std::make_unique<test::NullSink>();
        ASSERT_TRUE(sink_->ready())
            << "no null sink `" << test::recordedSink() << "`, and loading one failed";
        // The player's stream goes to the recorded sink.
        setenv("PULSE_SINK", test::recordedSink().c_str(), 1);
        path_ = (std::filesystem::temp_directory_path() /
                 ("quillbay-sound-" + std::to_string(getpid()) + ".wav"))
                    .string();
    }

    void TearDown() override {
        std::filesystem::remove(path_);
        sink_.reset();
        server_.reset();
    }

    // Records while `play` runs, and until the file holds half a second after it.
    test::WavData record(const std::function<void()>& play) {
        test::NullSinkRecording recording(path_);
        EXPECT_TRUE(recording.started()) << "cannot start pacat and parec";
        // The stream and the recording settle for a while after they start;
        // sounds played sooner come late.
        std::this_thread::sleep_for(500ms);
        recordingStart_ = recording.start().value_or(Clock::now());
        play();
        EXPECT_TRUE(recording.holdsUntil(Clock::now() + 500ms))
            << "parec wrote no more of the recording";
        recording.stop();
        std::ifstream file(path_, std::ios::binary);
        std::stringstream image;
        image << file.rdbuf();
        auto wav = test::parseWav(image.str());
        EXPECT_TRUE(wav.has_value()) << "no recording in " << path_;
        return wav.value_or(test::WavData{});
    }

    // Where a moment falls in the recording being made, in seconds.
    double at(Clock::time_point moment) const {
        return std::chrono::duration<double>(moment - recordingStart_).count();
    }

    std::unique_ptr<test::OwnSoundServer> server_;
    std::unique_ptr<test::NullSink> sink_;
    std::string path_;
    Clock::time_point recordingStart_;
};

// Waits for `done`, up to `limit`; whether it came.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The loudest level of each millisecond.
std::vector<double> envelope(const test::WavData& wav) {
    const auto window = static_cast<std::size_t>(wav.rate / 1000);
    std::vector<double> levels;
    for (std::size_t start = 0; window > 0 && start + window <= wav.frames(); start += window) {
        double level = 0;
        for (std::size_t f = start; f < start + window; ++f) {
            for (int c = 0; c < wav.channels; ++c) {
                level = std::max(level, std::abs(wav.sample(f, c)));
            }
        }
        levels.push_back(level);
    }
    return levels;
}

struct Burst {
    double start; // seconds
    double length;
};

// Stretches above `threshold`, joined across gaps shorter than `bridge` ms.
std::vector<Burst> bursts(const std::vector<double>& levels, double threshold, int bridge) {
    std::vector<Burst> found;
    int begin = -1;
    int last = -1;
    for (int ms = 0; ms < static_cast<int>(levels.size()); ++ms) {
        if (levels[static_cast<std::size_t>(ms)] < threshold) {
            continue;
        }
        if (begin >= 0 && ms - last > bridge) {
            found.push_back({begin / 1000.0, (last + 1 - begin) / 1000.0});
            begin = -1;
        }
        if (begin < 0) {
            begin = ms;
        }
        last = ms;
    }
    if (begin >= 0) {
        found.push_back({begin / 1000.0, (last + 1 - begin) / 1000.0});
    }
    return found;
}

// "at 1.234 s for 0.500 s, ..." for a failure's message.
std::string describe(const std::vector<Burst>& found) {
    std::string told;
    char piece[64];
    for (const Burst& burst : found) {
        std::snprintf(piece, sizeof piece, "%sat %.3f s for %.3f s", told.empty() ? "" : ", ",
                      burst.start, burst.length);
        told += piece;
    }
    return told;
}

struct ToneFormat {
    int channels;
    int rate;
    int bits;
};
constexpr ToneFormat toneFormats[] = {{2, 22050, 16}, {1, 8287, 8}, {1, 11000, 8}, {1, 22255, 8}};
constexpr double toneSeconds = 0.5;

// Half a second (or `seconds`) of 440 Hz, faded in and out over 3 ms.
QByteArray tone(const ToneFormat& format, double seconds = toneSeconds) {
    const auto frames = static_cast<std::size_t>(seconds * format.rate);
    const double fade = 0.003 * format.rate;
    const std::string image =
        test::makeWav(format.channels, format.rate, format.bits, frames, [&](std::size_t f, int) {
            const double t = static_cast<double>(f);
            const double edge = std::min({1.0, t / fade, (static_cast<double>(frames) - t) / fade});
            return 0.5 * edge * std::sin(2 * 3.14159265358979 * 440 * t / format.rate);
        });
    return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

TEST_F(NullSinkPlayback, ASoundPlayedToItsEndIsHeardWholeInEveryStoredFormat) {
    SoundPlayer player([](int number) {
        return number >= 0 && number < 4 ? tone(toneFormats[number]) : QByteArray();
    });
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    const test::WavData recorded = record([&] {
        for (int number = 0; number < 4; ++number) {
            player.play(number);
            std::this_thread::sleep_for(1100ms); // the tone and a gap of silence
        }
    });

    const std::vector<Burst> heard = bursts(envelope(recorded), 0.05, 30);
    ASSERT_EQ(heard.size(), 4u) << describe(heard);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE("tone " + std::to_string(i));
        EXPECT_NEAR(heard[i].length, toneSeconds, 0.02);
    }
}

// The game's stream as `pactl list sink-inputs` tells it; empty when it has none.
std::string gameStream() {
    const std::string inputs = test::sinkInputs();
    const auto named = inputs.find("application.name = \"Quillbay\"");
    if (named == std::string::npos) {
        return {};
    }
    const auto start = inputs.rfind("Sink Input #", named);
    const auto end = inputs.find("Sink Input #", named);
    return inputs.substr(start, end == std::string::npos ? end : end - start);
}

// While nothing plays the stream is closed (PulseAudio) or paused (PipeWire, where
// a new stream's node takes tens of milliseconds to be made and linked), and the
// next sound starts as soon after its call as the first one did.
TEST_F(NullSinkPlayback, TheOutputRestsInSilenceAndTheNextSoundStartsOnTime) {
    SoundPlayer player(
        [](int number) { return number == 0 ? tone(toneFormats[0]) : QByteArray(); });
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    std::vector<double> calls;
    const test::WavData recorded = record([&] {
        for (int round = 0; round < 2; ++round) {
            const auto called = Clock::now();
            calls.push_back(at(called));
            player.play(0);
            EXPECT_TRUE(waitFor([&] { return testing::SoundPeek::deviceOpen(player); }, 5s));
            EXPECT_NE(test::sinkInputs().find("Quillbay"), std::string::npos);
            // The tone, then a short while of silence, and the device is closed.
            EXPECT_TRUE(waitFor([&] { return !testing::SoundPeek::deviceOpen(player); }, 10s));
            EXPECT_GE(Clock::now() - called, 500ms) << "closed before the tone had ended";
            // The server takes the close or the pause a moment after it is asked.
            if (test::OwnSoundServer::pipewireWanted()) {
                EXPECT_TRUE(waitFor(
                    [] { return gameStream().find("Corked: yes") != std::string::npos; }, 5s))
                    << "the game's stream is not paused: " << gameStream();
            } else {
                EXPECT_TRUE(waitFor([] { return gameStream().empty(); }, 5s))
                    << "the sound server still has the game's stream";
            }
            std::this_thread::sleep_for(3s); // a long silence after the first tone
        }
    });

    const std::vector<Burst> heard = bursts(envelope(recorded), 0.05, 30);
    ASSERT_EQ(heard.size(), 2u) << describe(heard);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE("tone " + std::to_string(i));
        EXPECT_NEAR(heard[i].length, toneSeconds, 0.02);
        // Where the recording's clock is placed is known to a few milliseconds only,
        // so the bounds are loose; the onset itself is printed to be read.
        const double onset = heard[i].start - calls[i];
        std::printf("onset of tone %zu: %.1f ms\n", i, onset * 1000);
        EXPECT_GT(onset, -0.03);
        // On PipeWire this recording's clock is placed 65 to 90 ms late (parec
        // through the pulse server hands the monitor out in lumps), so there the
        // onset is printed only; the onset benchmark times it by the graph's own
        // clock.
        if (!test::OwnSoundServer::pipewireWanted()) {
            EXPECT_LT(onset, 0.05);
        }
    }
}

// A long sound cut off, by a new sound (silence here) or by a stop, while the
// server holds a quarter second of it ahead: the server takes that back, and the
// sound is heard up to the call and no further. Cutting in where playing has got
// to is what a new sound's prompt start rests on. A stop cuts it so even while the
// sound thread is held up (here decoding a sound called just before the stop).
TEST_F(NullSinkPlayback, ACutOffSoundEndsAtTheCallThatCutsIt) {
    const QByteArray longTone = tone(toneFormats[0], 3);
    const QByteArray hush = QByteArray::fromStdString(
        test::makeWav(2, 44100, 16, 44100, [](std::size_t, int) { return 0.0; }));
    constexpr int held = 2;
    test::HeldSource source([&](int number) { return number == 0 ? longTone : hush; }, held);
    SoundPlayer player(source.source());
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    // The stream open and playing already, so that the tone starts as promptly
    // as it is cut, on PipeWire as well.
    player.play(1);
    ASSERT_TRUE(
        waitFor([] { return test::sinkInputs().find("Quillbay") != std::string::npos; }, 10s));
    const struct {
        const char* what;
        std::function<void()> cut;
    } cases[] = {{"a new sound", [&] { player.play(1); }},
                 {"a stop", [&] { player.stop(); }},
                 {"a stop while the sound thread is held up", [&] {
                      player.play(held);
                      source.waitUntilAsked();
                      player.stop();
                  }}};
    for (const auto& [what, cut] : cases) {
        SCOPED_TRACE(what);
        double played = 0;
        double called = 0;
        const test::WavData recorded = record([&] {
            played = at(Clock::now());
            player.play(0);
            std::this_thread::sleep_for(400ms); // well into the tone
            called = at(Clock::now());
            cut();
        });
        source.release(); // the recording holds half a second after the stop
        const std::vector<Burst> heard = bursts(envelope(recorded), 0.05, 30);
        ASSERT_EQ(heard.size(), 1u) << describe(heard);
        const double after = heard[0].start + heard[0].length - called;
        std::printf("%s: the tone was heard for %.1f ms of %.1f, ended %.1f ms after the call\n",
                    what, heard[0].length * 1000, (called - played) * 1000, after * 1000);
        // A sound that ran on would be heard for up to what the server held, a
        // tenth of a second or more; a busy machine's recording may lose a few
        // hundredths.
        EXPECT_NEAR(heard[0].length, called - played, 0.08);
        // On PipeWire the recording's clock comes out 65 to 90 ms behind what is
        // heard (measured here), so there the bound is wider.
        const double late = test::OwnSoundServer::pipewireWanted() ? 0.15 : 0.05;
        EXPECT_GT(after, -0.03);
        EXPECT_LT(after, late);
    }
}

// The server is killed while a sound plays and started again: the game connects
// again and the next sound is heard whole; a sound called while it is away is lost
// without harm.
TEST_F(NullSinkPlayback, AfterTheServerRestartsTheNextSoundIsHeardWhole) {
    SoundPlayer player(
        [](int number) { return number == 0 ? tone(toneFormats[0]) : QByteArray(); });
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    player.play(0);
    ASSERT_TRUE(
        waitFor([] { return test::sinkInputs().find("Quillbay") != std::string::npos; }, 10s));
    server_->kill();
    player.play(0);
    ASSERT_TRUE(server_->start()) << "the server did not start again";
    sink_ = std::make_unique<test::NullSink>();
    ASSERT_TRUE(sink_->ready());
    const test::WavData recorded = record([&] {
        player.play(0);
        EXPECT_TRUE(
            waitFor([] { return test::sinkInputs().find("Quillbay") != std::string::npos; }, 10s))
            << "no stream of the game on the server that came back";
    });

    const std::vector<Burst> heard = bursts(envelope(recorded), 0.05, 30);
    ASSERT_EQ(heard.size(), 1u) << describe(heard);
    // Whole, but for the few hundredths a busy machine's recording may lose
    // (22 ms once, under load, on PipeWire).
    EXPECT_NEAR(heard[0].length, toneSeconds, 0.04);
}

// A desktop's sound settings list the game's stream by the game's name and icon,
// as a game's, and say what it is.
TEST_F(NullSinkPlayback, TheMixerListsTheStreamByTheGamesNameIconAndRole) {
    SoundPlayer player([](int) { return tone(toneFormats[0]); });
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    player.play(0);
    const std::string name = "application.name = \"Quillbay\"";
    std::string inputs;
    ASSERT_TRUE(waitFor(
        [&] {
            inputs = test::sinkInputs();
            return inputs.find(name) != std::string::npos;
        },
        5s))
        << inputs;
    const struct {
        const char* property;
        std::string value;
    } expected[] = {
        {"application.name", "Quillbay"},
        {"application.icon_name", install_layout::DesktopId},
        {"media.role", "game"},
        {"media.name", "Game sounds"},
    };
    for (const auto& [property, value] : expected) {
        EXPECT_NE(inputs.find(std::string(property) + " = \"" + value + "\""), std::string::npos)
            << property << " in\n"
            << inputs;
    }
}

// On PipeWire the whole graph works in steps of the latency its streams ask, and
// a sound waits for the next step: while the game's stream is open it asks for
// steps short enough that the reveal's 75 ms beat is kept (a 21 ms step put its
// ticks 64 or 85 ms apart). PulseAudio takes sound back instead and needs none.
TEST_F(NullSinkPlayback, OnPipeWireTheStreamAsksForTheShortestSteps) {
    if (!test::OwnSoundServer::pipewireWanted()) {
        GTEST_SKIP() << "PipeWire's alone";
    }
    SoundPlayer player([](int) { return tone(toneFormats[0]); });
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    player.play(0);
    std::string inputs;
    ASSERT_TRUE(waitFor(
        [&] {
            inputs = test::sinkInputs();
            return inputs.find("Quillbay") != std::string::npos;
        },
        5s));
    const std::string key = "node.latency = \"";
    const auto at = inputs.find(key);
    ASSERT_NE(at, std::string::npos) << inputs;
    const double frames = std::strtod(inputs.c_str() + at + key.size(), nullptr);
    const double rate = std::strtod(inputs.c_str() + inputs.find('/', at) + 1, nullptr);
    // 256 frames at 48 kHz, as a whole number of frames at the stream's rate.
    EXPECT_LE(frames - 1, 256 * rate / 48000) << inputs.substr(at, 40);
}

// The card reveal: sound 101 started 25 times, 75 ms apart, then stopped at once;
// with the stream opened by the first start, and with it open already, as the
// new game's opening sound, which the reveal cuts off, leaves it.
TEST_F(NullSinkPlayback, RestartsEvery75MsAreHeardAsPiecesOnTheBeatAndTheStopEndsThem) {
    const SoundSource sounds = resourceSounds();
    const QByteArray hush = QByteArray::fromStdString(
        test::makeWav(2, 44100, 16, 44100, [](std::size_t, int) { return 0.0; }));
    SoundPlayer player([&](int number) { return number == 0 ? hush : sounds(number); });
    ASSERT_TRUE(testing::SoundPeek::hasDevice(player));
    const struct {
        const char* what;
        bool streamOpen;
    } cases[] = {{"the stream opened (on PipeWire resumed) by the first start", false},
                 {"the stream open already", true}};
    for (const auto& [what, streamOpen] : cases) {
        SCOPED_TRACE(what);
        if (!streamOpen && test::OwnSoundServer::pipewireWanted()) {
            // PipeWire resumes the paused stream before the first start plays,
            // which on a busy machine took up to a beat: the start after a
            // silence has its own test, and the beat is held from the stream open.
            continue;
        }
        if (streamOpen) {
            player.play(0);
            ASSERT_TRUE(waitFor(
                [] { return test::sinkInputs().find("Quillbay") != std::string::npos; }, 10s));
        }
        // When each call came, in ms: on a busy machine this thread may wake late,
        // and the pieces are held to the calls as they came.
        std::vector<double> calls;
        const test::WavData recorded = record([&] {
            const auto first = Clock::now();
            for (int cell = 0; cell < 25; ++cell) {
                std::this_thread::sleep_until(first + cell * 75ms);
                calls.push_back(1000 * at(Clock::now()));
                player.play(101);
            }
            player.stop();
        });
        const std::vector<double> levels = envelope(recorded);

        // Anything at all, the soft tail included: the pieces run from the first
        // start to the stop, in the same tick as the 25th start (24 × 75 ms on an
        // idle machine), and nothing of the last start rings on.
        const std::vector<Burst> sound = bursts(levels, 0.001, 200);
        ASSERT_EQ(sound.size(), 1u) << describe(sound);
        EXPECT_NEAR(sound[0].length, (calls.back() - calls.front()) / 1000, 0.08);

        // Each start is heard as a tick of its own.
        std::vector<double> onsets;
        bool quiet = true;
        for (std::size_t ms = 0; ms < levels.size(); ++ms) {
            if (quiet && levels[ms] > 0.3) {
                onsets.push_back(static_cast<double>(ms));
                quiet = false;
            } else if (levels[ms] < 0.1) {
                quiet = true;
            }
        }
        ASSERT_GE(onsets.size(), 24u);
        ASSERT_LE(onsets.size(), 25u);
        std::vector<double> gaps;
        std::vector<double> astray; // each gap less its calls' gap
        for (std::size_t i = 1; i < onsets.size(); ++i) {
            gaps.push_back(onsets[i] - onsets[i - 1]);
            astray.push_back(gaps.back() - (calls[i] - calls[i - 1]));
        }
        std::printf("%s: gaps (ms):", what);
        for (const double gap : gaps) {
            std::printf(" %.0f", gap);
        }
        std::printf("\n");
        // The beat: the calls' own, but for the server's step (5.3 ms on PipeWire)
        // and a millisecond of the recording's. A 21 ms step put most gaps 10 ms
        // astray.
        std::sort(astray.begin(), astray.end());
        EXPECT_NEAR(astray[astray.size() / 2], 0, 2);
        // Each start in its place: within 6 ms, and the recording's own
        // millisecond windows, of where the calls put it. A few may wait a step
        // more on a busy machine; counted by starts, one late start is one miss,
        // where by gaps it is two.
        std::vector<double> late;
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            late.push_back(onsets[i] - onsets[0] - (calls[i] - calls[0]));
        }
        std::sort(late.begin(), late.end());
        const double usual = late[late.size() / 2];
        const auto inPlace = std::count_if(late.begin(), late.end(),
                                           [usual](double d) { return std::abs(d - usual) <= 7; });
        EXPECT_GE(static_cast<double>(inPlace), 0.85 * static_cast<double>(late.size()));
        // No start is lost or doubled, which would put a gap half a beat or more
        // astray; a busy machine wakes the sound thread late by 25 ms at times.
        EXPECT_LT(std::max(-astray.front(), astray.back()), 37.5);
    }
}

} // namespace
} // namespace quillbay
