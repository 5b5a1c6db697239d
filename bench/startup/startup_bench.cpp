// Starts a bare Qt window and the game in each language in turn, round after
// round, and prints, as medians with their spread, the time to the splash's
// first paint, to the main window's first paint (the splash continued as soon
// as it is drawn) and the memory then, beside the bare window's first paint;
// ratios are taken round by round, against that round's bare window.
// Usage: quillbay-bench-startup [rounds [language...]] (11 rounds, en, de, fr and es)
// Figures and what is left of the start-up: README.md beside this file.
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

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs `program` in `folder` with its start time as its argument, in `language`
// if one is given; what it printed.
std::string run(const std::string& program, const std::string& folder,
                const std::string& language = {}) {
    int output[2];
    if (pipe(output) != 0) {
        return {};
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
        if (!language.empty()) {
            setenv("LANGUAGE", language.c_str(), 1);
        }
        execl(program.c_str(), program.c_str(), start.c_str(), static_cast<char*>(nullptr));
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
    return text;
}

struct Bare {
    double paint;
    long kibibytes;
};

std::optional<Bare> measureBare(const std::string& program, const std::string& folder) {
    const std::string text = run(program, folder);
    Bare sample{};
    const auto at = text.find("first-paint-ms:");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "first-paint-ms: %lf rss-kib: %ld", &sample.paint,
                    &sample.kibibytes) != 2) {
        return std::nullopt;
    }
    return sample;
}

struct Game {
    double splash;
    double main;
    double continued;
    long kibibytes;
};

std::optional<Game> measureGame(const std::string& program, const std::string& folder,
                                const std::string& language) {
    const std::string text = run(program, folder, language);
    Game sample{};
    const auto at = text.find("splash-ms:");
    if (at == std::string::npos ||
        std::sscanf(text.c_str() + at, "splash-ms: %lf main-ms: %lf continued-ms: %lf rss-kib: %ld",
                    &sample.splash, &sample.main, &sample.continued, &sample.kibibytes) != 4) {
        return std::nullopt;
    }
    return sample;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "1.01 x (0.95-1.08)": the median of the ratios, and the lowest and highest.
std::string ratioWithSpread(std::vector<double> ratios) {
    std::sort(ratios.begin(), ratios.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.2f x (%.2f-%.2f)", median(ratios), ratios.front(),
                  ratios.back());
    return text;
}

constexpr double Goal = 1.05;     // each first paint against the bare window's
constexpr double MemoryGoal = 15; // MiB over the bare window

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::vector<std::string> languages(argv + std::min(argc, 2), argv + argc);
    if (languages.empty()) {
        languages = {"en", "de", "fr", "es"};
    }

    // The game keeps its scores beside itself when it can: a folder of its own.
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quillbay-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path game = folder / "quillbay";
    fs::copy_file(QUILLBAY_GAME, game, fs::copy_options::overwrite_existing);

    // One warm-up each, so the first round does not pay for a cold file cache alone.
    measureBare(QUILLBAY_MINIMAL_WINDOW, folder.string());
    for (const std::string& language : languages) {
        measureGame(game.string(), folder.string(), language);
    }
    // Interleaved: each round starts the bare window and then the game in every
    // language, so a machine that slows down slows them all.
    std::vector<Bare> bare;
    std::vector<std::vector<Game>> played(languages.size());
    for (int round = 0; round < rounds; ++round) {
        const auto b = measureBare(QUILLBAY_MINIMAL_WINDOW, folder.string());
        if (!b) {
            std::fprintf(stderr, "the bare window did not report its first paint\n");
            fs::remove_all(folder);
            return 1;
        }
        bare.push_back(*b);
        for (std::size_t l = 0; l < languages.size(); ++l) {
            const auto g = measureGame(game.string(), folder.string(), languages[l]);
            if (!g) {
                std::fprintf(stderr, "quillbay in %s did not report its first paint\n",
                             languages[l].c_str());
                fs::remove_all(folder);
                return 1;
            }
            played[l].push_back(*g);
        }
    }
    fs::remove_all(folder);

    std::vector<double> bareMs;
    std::vector<double> bareKiB;
    for (const Bare& sample : bare) {
        bareMs.push_back(sample.paint);
        bareKiB.push_back(double(sample.kibibytes));
    }
    std::printf("%d interleaved rounds; medians, and in brackets the lowest and highest of the "
                "round-by-round ratios\n",
                rounds);
    std::printf("bare Qt window        first paint %6.1f ms   rss %7.0f KiB\n", median(bareMs),
                median(bareKiB));
    for (std::size_t l = 0; l < languages.size(); ++l) {
        const std::vector<Game>& samples = played[l];
        std::vector<double> splash, shown, continued, splashRatio, shownRatio, continuedRatio, kib;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            splash.push_back(samples[i].splash);
            shown.push_back(samples[i].main);
            continued.push_back(samples[i].main - samples[i].continued);
            splashRatio.push_back(splash.back() / bare[i].paint);
            shownRatio.push_back(shown.back() / bare[i].paint);
            continuedRatio.push_back(continued.back() / bare[i].paint);
            kib.push_back(double(samples[i].kibibytes));
        }
        const char* name = languages[l].c_str();
        std::printf(
            "quillbay %-3s splash   first paint %6.1f ms   %s the bare window (goal %.2f)\n", name,
            median(splash), ratioWithSpread(splashRatio).c_str(), Goal);
        std::printf("quillbay %-3s main     first paint %6.1f ms   %s, the splash's included\n",
                    name, median(shown), ratioWithSpread(shownRatio).c_str());
        std::printf("  after the splash was continued %6.1f ms   %s (goal %.2f)\n",
                    median(continued), ratioWithSpread(continuedRatio).c_str(), Goal);
        std::printf("quillbay %-3s memory then  %+6.1f MiB over the bare window (goal %.0f)\n",
                    name, (median(kib) - median(bareKiB)) / 1024.0, MemoryGoal);
    }
    return 0;
}
