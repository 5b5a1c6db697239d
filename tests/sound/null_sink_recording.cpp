/*
 * Drives PulseAudio or PipeWire through command-line programs, so that a test can play into a null
 * sink and read back what was heard. Long-lived programs go through spawn() and are held by
 * process id, with -1 for none; short pactl queries go through run() or std::system. The process
 * environment is the shared state: OwnSoundServer's constructor sets it, and recordedSink() and
 * the programs started afterwards read it. The order is therefore OwnSoundServer, its start(),
 * NullSink, then NullSinkRecording, whose start() must have found the first sample's time before
 * holdsUntil() can succeed.
 */
#include "null_sink_recording.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quillbay::test {
namespace {

// Returns the child's process id, or -1 when it could not be started. The arguments are taken by
// value because argv needs writable pointers that stay valid until the call. Whoever keeps the id
// must signal and reap the child.
pid_t spawn(std::vector<std::string> arguments, bool quiet = false) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // Looks the program up in PATH and hands it the current environment, including what
    // OwnSoundServer has set.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Returns what the command wrote to standard output. Its exit status is dropped, so callers judge
// failure by empty or unmatched text.
std::string run(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            out += buffer;
        }
        pclose(pipe);
    }
    return out;
}

// What `pactl list sinks` says of the null sink's current latency.
long sinkLatencyMicroseconds() {
    const std::string sinks = run("pactl list sinks 2>/dev/null");
    // The newline makes the whole name match, so `nullsink` does not find `nullsink2`. The latency
    // is then searched from that point on, past the sinks listed before it.
    const auto name = sinks.find("Name: " + recordedSink() + "\n");
    const auto latency = sinks.find("Latency: ", name == std::string::npos ? 0 : name);
    if (name == std::string::npos || latency == std::string::npos) {
        return -1;
    }
    // The 9 skips "Latency: " itself, and strtol stops at the first non-digit: "Latency: 24310
    // usec" gives 24310.
    return std::strtol(sinks.c_str() + latency + 9, nullptr, 10);
}

// Tests `done` before the clock, so a condition that already holds costs no sleep. The limit is
// checked only between calls, so a slow `done` can run past the 30 seconds.
bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reaps the child, so it has really ended on return, and resets the caller's id so that a second
// call does nothing. The guard matters: kill() with -1 would signal every process this one may
// signal.
void end(pid_t& pid, int signal) {
    if (pid > 0) {
        ::kill(pid, signal);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

} // namespace

OwnSoundServer::OwnSoundServer() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillbay-sound-XXXXXX").string();
    // mkdtemp writes the final name into `pattern`. If it fails, folder_ stays empty and start()
    // refuses to run.
    if (mkdtemp(pattern.data()) != nullptr) {
        folder_ = pattern;
    }
    const std::pair<const char*, std::string> environment[] = {
        {"XDG_RUNTIME_DIR", folder_},
        {"HOME", folder_},
        {"PULSE_SERVER", "unix:" + folder_ + "/pulse/native"},
        {"PULSE_SINK", "nullsink"},
        {"QUILLBAY_RECORDED_SINK", "nullsink"},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder_ + "/bus"},
    };
    for (const auto& [name, value] : environment) {
        const char* before = std::getenv(name);
        // An unset variable is kept apart from an empty one, so that the destructor can unset it
        // again.
        saved_.emplace_back(name,
                            before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
}

OwnSoundServer::~OwnSoundServer() {
    // The processes end before their folder is removed, and the bus goes after the servers that
    // use it.
    kill();
    end(bus_, SIGTERM);
    for (const auto& [name, value] : saved_) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool OwnSoundServer::pipewireWanted() {
    const char* wanted = std::getenv("QUILLBAY_TEST_SOUND_SERVER");
    return wanted != nullptr && std::string(wanted) == "pipewire";
}

// Can be called again after kill(): the folder, the environment and a running bus are kept, and
// only the servers are spawned anew.
bool OwnSoundServer::start() {
    if (folder_.empty()) {
        return false;
    }
    auto answers = [] { return pulseServerReachable(); };
    if (!pipewireWanted()) {
        // With -n the default startup script is not loaded, so the server begins with just the two
        // modules named here.
        servers_.push_back(spawn(
            {"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
             "--load=module-null-sink sink_name=nullsink", "--load=module-native-protocol-unix"},
            true));
        return waitUntil(answers) && std::system("pactl set-default-sink nullsink") == 0;
    }
    // WirePlumber ends without a session bus.
    if (bus_ < 0) {
        bus_ = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                      "--address=unix:path=" + folder_ + "/bus"},
                     true);
    }
    const std::filesystem::path bus = folder_ + "/bus";
    const std::filesystem::path graph = folder_ + "/pipewire-0";
    if (!waitUntil([&] { return std::filesystem::exists(bus); })) {
        return false;
    }
    // Left in place, the old socket would satisfy the wait below before the new server had made
    // its own.
    std::filesystem::remove(graph); // a killed server's socket
    servers_.push_back(spawn({"pipewire"}, true));
    if (!waitUntil([&] { return std::filesystem::exists(graph); })) {
        return false;
    }
    servers_.push_back(spawn({"wireplumber"}, true));
    servers_.push_back(spawn({"pipewire-pulse"}, true));
    // The pulse server answers before WirePlumber has joined the graph, and
    // refuses the sink ("Not supported") until it has.
    return waitUntil(answers) && waitUntil([] {
               return std::system("pactl load-module module-null-sink sink_name=nullsink "
                                  ">/dev/null 2>&1") == 0;
           }) &&
           std::system("pactl set-default-sink nullsink") == 0;
}

void OwnSoundServer::kill() {
    // Last started, first ended, each one reaped before the next is signalled. The bus is left
    // running for a later start().
    for (auto it = servers_.rbegin(); it != servers_.rend(); ++it) {
        end(*it, SIGKILL);
    }
    servers_.clear();
}

std::string recordedSink() {
    const char* named = std::getenv("QUILLBAY_RECORDED_SINK");
    return named != nullptr && *named != '\0' ? named : "nullsink";
}

bool pulseServerReachable() {
    return std::system("pactl info >/dev/null 2>&1") == 0;
}

NullSink::NullSink() {
    // The tabs on both sides match the whole name column. A sink found here leaves loadedModule_
    // empty, so the destructor does not unload it.
    if (run("pactl list short sinks 2>/dev/null").find("\t" + recordedSink() + "\t") !=
        std::string::npos) {
        ready_ = true;
        return;
    }
    loadedModule_ =
        run("pactl load-module module-null-sink sink_name=" + recordedSink() + " 2>/dev/null");
    // pactl prints the new module's index and a newline; "23\n" becomes "23", fit to go into the
    // unload command.
    while (!loadedModule_.empty() && loadedModule_.back() == '\n') {
        loadedModule_.pop_back();
    }
    ready_ = !loadedModule_.empty();
}

NullSink::~NullSink() {
    if (!loadedModule_.empty()) {
        run("pactl unload-module " + loadedModule_ + " 2>/dev/null");
    }
}

NullSinkRecording::NullSinkRecording(std::string path) : path_(std::move(path)) {
    // An idle null sink has rendered up to two seconds ahead, and holds every new
    // stream back until that has passed. A silent stream asking for a low latency
    // brings it down; recording starts once it has. PipeWire runs its whole graph
    // at the lowest latency any stream asks, so there the recording asks for a
    // long one and the game's stream alone sets the steps it is heard in.
    const std::string latency =
        "--latency-msec=" + std::string(OwnSoundServer::pipewireWanted() ? "100" : "10");
    silence_ = spawn({"pacat", "--playback", "-d", recordedSink(), latency, "/dev/zero"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    // Goes on at 50 ms or less, or after four seconds whatever the latency. An unreadable latency
    // is -1, which also ends the wait.
    while (sinkLatencyMicroseconds() > 50000 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    recorder_ = spawn({"parec", "-d", recordedSink() + ".monitor", latency, "--format=s16le",
                       "--rate=44100", "--channels=2", "--file-format=wav", path_});
}

namespace {
// Frames per second × channels × bytes per sample, 176400 in all. It must agree with the rate,
// channels and format given to parec above.
constexpr double bytesPerSecond = 44100.0 * 2 * 2;
constexpr std::uintmax_t header = 44;
} // namespace

// Gives false at once unless start() has found a start. For a moment 0.5 s after it, the file must
// hold 44 + 88200 = 88244 bytes.
bool NullSinkRecording::holdsUntil(std::chrono::steady_clock::time_point moment) {
    if (!start_) {
        return false;
    }
    const double seconds = std::chrono::duration<double>(moment - *start_).count();
    const auto needed = header + static_cast<std::uintmax_t>(seconds * bytesPerSecond);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        // On failure file_size returns the largest value, which would pass the comparison, hence
        // the test of `error` after it.
        if (std::filesystem::file_size(path_, error) >= needed && !error) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::optional<std::chrono::steady_clock::time_point> NullSinkRecording::start() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!start_ && recorder_ > 0 && std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path_, error);
        if (!error && size > 4096) {
            // Counts back by the length of sound already written: 35324 bytes hold 35280 of
            // samples, 0.2 s, so the start lies 200 ms before now. The short poll keeps that
            // estimate close, and the result is kept for later calls.
            start_ = std::chrono::steady_clock::now() -
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(double(size - header) / bytesPerSecond));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return start_;
}

std::string sinkInputs() {
    // The sink's index, from `pactl list short sinks`: "index<TAB>name<TAB>...".
    const std::string sinks = run("pactl list short sinks 2>/dev/null");
    const auto named = sinks.find("\t" + recordedSink() + "\t");
    if (named == std::string::npos) {
        return {};
    }
    // Takes the text between the line's beginning and the tab before the name; on the first line
    // there is no newline to find, so it begins at 0.
    const auto lineStart = sinks.rfind('\n', named);
    const std::string index =
        sinks.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                     named - (lineStart == std::string::npos ? 0 : lineStart + 1));
    // Each stream's block starts with "Sink Input #" and names its sink by index.
    const std::string all = run("pactl list sink-inputs 2>/dev/null");
    std::string onSink;
    std::size_t at = all.find("Sink Input #");
    while (at != std::string::npos) {
        const std::size_t next = all.find("Sink Input #", at + 1);
        const std::string block = all.substr(at, next == std::string::npos ? next : next - at);
        // The newline keeps index 1 from matching a stream on sink 12.
        if (block.find("\tSink: " + index + "\n") != std::string::npos) {
            onSink += block;
        }
        at = next;
    }
    return onSink;
}

NullSinkRecording::~NullSinkRecording() {
    stop();
}

// The recorder ends first, while the silent stream still keeps the sink running. Once parec is
// reaped its file can be read. Resetting the ids makes the destructor's own call harmless after an
// explicit one.
void NullSinkRecording::stop() {
    if (recorder_ > 0) {
        kill(recorder_, SIGINT);
        waitpid(recorder_, nullptr, 0);
        recorder_ = -1;
    }
    if (silence_ > 0) {
        kill(silence_, SIGTERM);
        waitpid(silence_, nullptr, 0);
        silence_ = -1;
    }
}

} // namespace quillbay::test
