/*
 * Answers the program's arguments: an empty optional for a plain start, 0 once help or the version
 * is printed, and 2 after an error message on stderr.
 */
#include "command_line.h"

#include "install_layout.h"

#include <cstdio>
#include <cstring>

namespace quillbay {

namespace {

// -h is the short form every command-line program answers.
bool asksForHelp(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const char* argument = argv[1];
    if (argc == 2 && asksForHelp(argument)) {
        std::printf("Usage: quillbay [-h | --help | --version]\n"
                    "Quillbay is a bingo slot game for one player on a pirate's treasure map.\n"
                    "It takes no other arguments; quillbay(6) tells its keys and files.\n");
        return 0;
    }
    if (argc == 2 && std::strcmp(argument, "--version") == 0) {
        std::printf("Quillbay %s\n", install_layout::Version);
        return 0;
    }
    // Name the first argument that is not understood.
    if (asksForHelp(argument) || std::strcmp(argument, "--version") == 0) {
        // A known option gets this far only with more arguments behind it, so argv[2] exists:
        // "--help foo" is reported as unknown argument 'foo', and "foo --help" also names foo.
        argument = argv[2];
    }
    std::fprintf(stderr, "quillbay: unknown argument '%s' (see quillbay --help)\n", argument);
    return 2;
}

} // namespace quillbay
