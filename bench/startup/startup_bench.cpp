// Starts the game and a bare Qt window in turn and prints, as medians, the time
// to the splash's first paint, to the main window's first paint (the splash
// continued as soon as it is drawn) and the memory then, beside the bare
// window's first paint; ratios are taken run by run, then their median.
// Usage: quillbay-bench-startup [runs]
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

// Runs `program` in `folder` with its start time as its argument; what it printed.
std::string run(const std::string& program, const std::string& folder) {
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

std::optional<Game> measureGame(const std::string& program, const std::string& folder) {
    const std::string text = run(program, folder);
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

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    // The game keeps its scores beside itself when it can: a folder of its own.
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quillbay-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path game = folder / "quillbay";
    fs::copy_file(QUILLBAY_GAME, game, fs::copy_options::overwrite_existing);

    // One warm-up each, so the first run does not pay for a cold file cache alone.
    measureBare(QUILLBAY_MINIMAL_WINDOW, folder.string());
    measureGame(game.string(), folder.string());
    std::vector<Bare> bare;
    std::vector<Game> played;
    for (int run = 0; run < runs; ++run) {
        const auto b = measureBare(QUILLBAY_MINIMAL_WINDOW, folder.string());
        const auto g = measureGame(game.string(), folder.string());
        if (!b || !g) {
            std::fprintf(stderr, "%s did not report its first paint\n",
                         b ? "quillbay" : "bare window");
            fs::remove_all(folder);
            return 1;
        }
        bare.push_back(*b);
        played.push_back(*g);
    }
    fs::remove_all(folder);

    auto of = [](const auto& samples, auto field) {
        std::vector<double> values;
        for (const auto& sample : samples) {
            values.push_back(double(sample.*field));
        }
        return values;
    };
    auto ratio = [&](double Game::*field) {
        std::vector<double> values;
        for (std::size_t i = 0; i < bare.size(); ++i) {
            values.push_back(played[i].*field / bare[i].paint);
        }
        return median(values);
    };
    // The main window on its own: from the continuing key to its first paint.
    std::vector<double> afterContinue;
    std::vector<double> afterContinueRatio;
    for (std::size_t i = 0; i < played.size(); ++i) {
        afterContinue.push_back(played[i].main - played[i].continued);
        afterContinueRatio.push_back(afterContinue.back() / bare[i].paint);
    }
    const double bareMs = median(of(bare, &Bare::paint));
    const double bareKiB = median(of(bare, &Bare::kibibytes));
    const double gameKiB = median(of(played, &Game::kibibytes));
    std::printf("medians of %d runs\n", runs);
    std::printf("bare Qt window   first paint  %7.1f ms   rss %7.0f KiB\n", bareMs, bareKiB);
    std::printf("quillbay splash  first paint  %7.1f ms   %.2f x the bare window (goal 1.15)\n",
                median(of(played, &Game::splash)), ratio(&Game::splash));
    std::printf(
        "quillbay main    first paint  %7.1f ms   %.2f x the bare window, the splash's included\n",
        median(of(played, &Game::main)), ratio(&Game::main));
    std::printf("  after the splash was continued %5.1f ms   %.2f x the bare window (goal 1.15)\n",
                median(afterContinue), median(afterContinueRatio));
    std::printf("quillbay memory then          %+7.1f MiB over the bare window (goal 15)\n",
                (gameKiB - bareKiB) / 1024.0);
    return 0;
}
