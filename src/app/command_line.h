#pragma once

#include <optional>

namespace quillbay {

// The game takes no arguments but -h or --help, and --version. Answers those, refuses
// anything else on stderr, and gives the exit status; nothing when the game is
// to start.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

} // namespace quillbay
