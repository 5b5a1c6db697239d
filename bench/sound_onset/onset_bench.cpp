// How soon a sound is heard after its call, on the test session's null sink:
// tones played after a long silence (the device closed, opened again by the
// call) and tones played 0.3 s after the one before, each one's onset found in
// the sink's recording. Prints the medians; it fails only if nothing can be
// recorded. Usage: quillbay-bench-sound-onset [tones]
#include "null_sink_recording.h"
#include "sdl_sound_player.h"
#include "wav_data.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A tenth of a second of 880 Hz at half scale, starting at full loudness.
QByteArray tone() {
    constexpr int rate = 44100;
    const std::string image =
        quillbay::test::makeWav(2, rate, 16, rate / 10, [](std::size_t f, int) {
            return 0.5 * std::sin(2 * 3.14159265358979 * 880 * static_cast<double>(f) / rate);
        });
    return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

// The first moment from `from` seconds on that the recording is loud.
double firstSound(const quillbay::test::WavData& wav, double from) {
    const auto start = static_cast<std::size_t>(std::max(0.0, from) * wav.rate);
    for (std::size_t f = start; f < wav.frames(); ++f) {
        if (std::abs(wav.sample(f, 0)) > 0.1) {
            return static_cast<double>(f) / wav.rate;
        }
    }
    return NAN;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? NAN : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int tones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    quillbay::test::NullSink sink;
    if (!quillbay::test::pulseServerReachable() || !sink.ready()) {
        std::fprintf(stderr, "no sound server with a null sink: run under the test session\n");
        return 1;
    }
    setenv("PULSE_SINK", "nullsink", 1);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("quillbay-onset-" + std::to_string(getpid()) + ".wav"))
                                 .string();
    quillbay::SdlSoundPlayer player([](int) { return tone(); });
    if (!player.hasDevice()) {
        std::fprintf(stderr, "no sound device\n");
        return 1;
    }

    std::vector<double> afterSilence;
    std::vector<double> soonAfter;
    std::vector<std::pair<double, std::vector<double>*>> calls;
    {
        quillbay::test::NullSinkRecording recording(path);
        const auto start = recording.start();
        if (!recording.started() || !start) {
            std::fprintf(stderr, "cannot record the null sink\n");
            return 1;
        }
        auto call = [&](std::vector<double>* into) {
            calls.emplace_back(std::chrono::duration<double>(Clock::now() - *start).count(), into);
            player.play(0);
        };
        for (int i = 0; i < tones; ++i) {
            while (player.deviceOpen()) {
                std::this_thread::sleep_for(10ms);
            }
            std::this_thread::sleep_for(3s);
            call(&afterSilence);
            std::this_thread::sleep_for(400ms);
            call(&soonAfter);
            std::this_thread::sleep_for(400ms);
        }
        std::this_thread::sleep_for(2500ms); // parec writes nothing of the last two seconds sooner
        recording.stop();
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream image;
    image << file.rdbuf();
    std::filesystem::remove(path);
    const auto wav = quillbay::test::parseWav(image.str());
    if (!wav) {
        std::fprintf(stderr, "no recording\n");
        return 1;
    }
    for (const auto& [at, into] : calls) {
        into->push_back(1000 * (firstSound(*wav, at - 0.03) - at));
    }
    std::printf("sound onset after its call, medians of %d (goal 15 ms)\n", tones);
    std::printf("  after 3 s of silence, the device opened by the call  %6.1f ms\n",
                median(afterSilence));
    std::printf("  0.3 s after the tone before                          %6.1f ms\n",
                median(soonAfter));
    return 0;
}
