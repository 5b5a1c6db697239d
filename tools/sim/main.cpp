// quillbay-sim [--games N] [--seed S] [--jobs J]: plays N whole games on the
// virtual clock and prints what they scored. Each game is seeded by the run's
// seed and its own index, so the output depends on N and S alone, however many
// jobs share the games.
#include "auto_player.h"
#include "standard_random.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

class Silence final : public quillbay::SoundOutput {
  public:
    void play(int) override {}
    void stop() override {}
};

class EmptyTable final : public quillbay::ScoreFiles {
  public:
    void ensureFiles() override {}
    std::string readBestScore() override { return "0"; }
    quillbay::TableScores readTableScores() override { return {}; }
};

class NoWindows final : public quillbay::WindowRequests {
  public:
    void openHighScoresForEntry() override {}
    void endProgram() override {}
};

struct Figures {
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double mean() const {
        double sum = 0;
        for (double v : values) {
            sum += v;
        }
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    }
    double spread() const {
        const double m = mean();
        double sum = 0;
        for (double v : values) {
            sum += (v - m) * (v - m);
        }
        return values.size() < 2 ? 0 : std::sqrt(sum / static_cast<double>(values.size() - 1));
    }
    double max() const {
        double best = 0;
        for (double v : values) {
            best = std::max(best, v);
        }
        return best;
    }
    void print(const char* name) const {
        std::printf("%s_mean: %.1f\n%s_spread: %.1f\n%s_max: %.0f\n", name, mean(), name, spread(),
                    name, max());
    }
};

// Game `index` of a run seeded `seed` gets a seed of its own (splitmix64's mix).
std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed + (index + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// One game on a board of its own, from the start of the program.
quillbay::AutoPlayer::GameResult playOne(std::uint64_t seed, bool impatient) {
    quillbay::StandardRandom random(seed);
    Silence sound;
    EmptyTable files;
    NoWindows windows;
    quillbay::Board board(random, sound, files, windows);
    quillbay::VirtualClock clock(board);
    quillbay::AutoPlayer player(board, clock, ~seed, impatient);
    board.load();
    return player.playGame();
}

// Every game's result, in the order of the games, played by `jobs` threads.
std::vector<quillbay::AutoPlayer::GameResult> playAll(std::uint64_t games, std::uint64_t seed,
                                                      bool impatient, unsigned jobs) {
    std::vector<quillbay::AutoPlayer::GameResult> results(games);
    auto play = [&](unsigned job) {
        // Each job keeps its results to itself until it is done: neighbouring
        // games belong to different jobs, and writing them as they end would
        // have the jobs take the same cache lines from each other.
        std::vector<quillbay::AutoPlayer::GameResult> own;
        own.reserve(games / jobs + 1);
        for (std::uint64_t game = job; game < games; game += jobs) {
            own.push_back(playOne(gameSeed(seed, game), impatient));
        }
        for (std::uint64_t i = 0; i < own.size(); ++i) {
            results[job + i * jobs] = own[i];
        }
    };
    std::vector<std::thread> others;
    for (unsigned job = 1; job < jobs; ++job) {
        others.emplace_back(play, job);
    }
    play(0);
    for (std::thread& other : others) {
        other.join();
    }
    return results;
}

constexpr const char* Usage =
    "usage: quillbay-sim [--games N] [--seed S] [--jobs J] [--impatient]\n";

// One line naming what was wrong, and exit status 2.
int refuse(const char* what, const char* argument) {
    std::fprintf(stderr, "quillbay-sim: %s '%s' (see quillbay-sim --help)\n", what, argument);
    return 2;
}

bool parseNumber(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t games = 1000;
    std::uint64_t seed = 1;
    std::uint64_t jobs = 1;
    constexpr std::uint64_t MaxJobs = 1024;
    bool impatient = false;
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--help") == 0) {
            std::printf("%s"
                        "Plays whole games headless on a virtual clock and prints what they "
                        "scored.\n"
                        "  --games N  how many games (default 1000)\n"
                        "  --seed S   the random seed (default 1)\n"
                        "  --jobs J   how many games at once, each on a core (default 1)\n"
                        "  --impatient  also click anywhere at random moments\n",
                        Usage);
            return 0;
        }
        if (std::strcmp(option, "--impatient") == 0) {
            impatient = true;
            continue;
        }
        const bool isGames = std::strcmp(option, "--games") == 0;
        const bool isJobs = std::strcmp(option, "--jobs") == 0;
        if (!isGames && !isJobs && std::strcmp(option, "--seed") != 0) {
            return refuse("unknown argument", option);
        }
        if (i + 1 == argc) {
            return refuse("a number must follow", option);
        }
        const char* value = argv[++i];
        std::uint64_t& target = isGames ? games : isJobs ? jobs : seed;
        if (!parseNumber(value, target) || (isGames && games == 0) ||
            (isJobs && (jobs == 0 || jobs > MaxJobs))) {
            return refuse(isGames  ? "--games needs a whole number above 0, not"
                          : isJobs ? "--jobs needs a whole number from 1 to 1024, not"
                                   : "--seed needs a whole number, not",
                          value);
        }
    }

    Figures totals;
    Figures sheets;
    Figures spins;
    std::uint64_t unfinished = 0;
    for (const auto& result : playAll(games, seed, impatient, static_cast<unsigned>(jobs))) {
        if (!result.finished) {
            ++unfinished;
            continue;
        }
        totals.add(result.total);
        sheets.add(result.sheets);
        spins.add(result.spins);
    }
    std::printf("games: %llu\n", static_cast<unsigned long long>(games));
    std::printf("unfinished: %llu\n", static_cast<unsigned long long>(unfinished));
    totals.print("total");
    sheets.print("sheets");
    spins.print("spins");
    return 0;
}
