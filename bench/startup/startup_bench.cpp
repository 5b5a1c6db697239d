// Starts the game and a bare Qt window in turn, each with the first-paint report
// switched on, and prints the median time to first paint and memory then.
// Usage: quillbay-bench-startup [runs]
//
// Medians of 15 on Xvfb with a null-sink sound server, yardstick with a menu bar:
//   before: bare 52.6 ms / 29.6 MiB, game 90.4 ms / 40.8 MiB (1.72x, +11.3 MiB)
//   after reading PNGs without plugin probing, decoding the first pictures and
//   opening the sound device on threads, one font: game 80.1 ms / 41.5 MiB
//   (1.52x, +11.9 MiB). Most of the rest: the window icon (~10 ms), the
//   board's widgets and label font (~9 ms), registering the font (~11 ms,
//   fontconfig's start, partly the yardstick's too) and the libraries it does
//   not link (SDL2 with PulseAudio's, Qt Network: ~5 ms and ~4 MiB before main).
//   after setting the window icon once the board is first drawn, in six sizes
//   (not seven), and handing the GUI thread pictures already in the pixmap's
//   format: 1.49x before and 1.31x after in one session, medians of 21 (bare
//   66 ms / 29.5 MiB, game 99 -> 87 ms, 41.5 -> 39.9 MiB, +10.4 MiB; absolute
//   times here wander by 50%, the ratio by 0.02). Left: the libraries before
//   main, above; the sound thread (without it the first paint is ~8 ms sooner;
//   its SDL_InitSubSystem connects to the session bus, and with none libdbus
//   forks dbus-launch); the menu bar and its font (~8 ms, mostly the
//   yardstick's too).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    long kibibytes;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::optional<Sample> measure(const std::string& program, const std::string& folder) {
    int output[2];
    if (pipe(output) != 0) {
        return std::nullopt;
    }
    const std::string start = std::to_string(monotonicNanoseconds());
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        if (chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        setenv("QUILLBAY_BENCH_FIRST_PAINT", "1", 1);
        setenv("QUILLBAY_BENCH_START_NS", start.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Sample sample{};
    const auto at = text.find("first-paint-ms:");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "first-paint-ms: %lf rss-kib: %ld", &sample.milliseconds,
                    &sample.kibibytes) != 2) {
        return std::nullopt;
    }
    return sample;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    // The game writes Data and List beside itself: give it a folder of its own.
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quillbay-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path game = folder / "quillbay";
    fs::copy_file(QUILLBAY_GAME, game, fs::copy_options::overwrite_existing);

    struct Subject {
        const char* name;
        std::string program;
        std::vector<double> times;
        std::vector<long> memory;
    };
    std::vector<Subject> subjects{{"bare Qt window", QUILLBAY_MINIMAL_WINDOW, {}, {}},
                                  {"quillbay", game.string(), {}, {}}};
    // One warm-up each, so the first run does not pay for a cold file cache alone.
    for (Subject& subject : subjects) {
        measure(subject.program, folder.string());
    }
    for (int run = 0; run < runs; ++run) {
        for (Subject& subject : subjects) {
            const auto sample = measure(subject.program, folder.string());
            if (!sample) {
                std::fprintf(stderr, "%s did not report its first paint\n", subject.name);
                fs::remove_all(folder);
                return 1;
            }
            subject.times.push_back(sample->milliseconds);
            subject.memory.push_back(sample->kibibytes);
        }
    }
    fs::remove_all(folder);

    for (const Subject& subject : subjects) {
        std::printf("%-15s first paint %7.1f ms   rss %7ld KiB   (median of %d)\n", subject.name,
                    median(subject.times), median(subject.memory), runs);
    }
    const double timeRatio = median(subjects[1].times) / median(subjects[0].times);
    const double extraMiB =
        double(median(subjects[1].memory) - median(subjects[0].memory)) / 1024.0;
    std::printf("quillbay / bare: %.2f x the time (goal 1.15), %+.1f MiB (goal 15)\n", timeRatio,
                extraMiB);
    return 0;
}
