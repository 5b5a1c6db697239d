// Another copy of the game's saves, run as another player by the tests:
//   score_copy_helper save FOLDER NAME   enters NAME with 100 into FOLDER's Data,
//                                        says "saved", "busy" or "failed"
//   score_copy_helper hold FILE          takes FILE's lock, says "held", "busy" or
//                                        "failed", and holds it until its input ends
#include "file_lock.h"
#include "score_store.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

const char* word(quillbay::SaveOutcome outcome) {
    switch (outcome) {
    case quillbay::SaveOutcome::Saved:
        return "saved";
    case quillbay::SaveOutcome::Busy:
        return "busy";
    case quillbay::SaveOutcome::Failed:
        break;
    }
    return "failed";
}

const char* word(quillbay::FileLock::State state) {
    switch (state) {
    case quillbay::FileLock::State::Held:
        return "held";
    case quillbay::FileLock::State::Busy:
        return "busy";
    case quillbay::FileLock::State::Failed:
        break;
    }
    return "failed";
}

void say(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        const quillbay::ScoreStore store(QString::fromLocal8Bit(argv[2]));
        say(word(store.saveEntry({QStringLiteral("d"), QString::fromLocal8Bit(argv[3]), 100})));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0) {
        const quillbay::FileLock lock(QString::fromLocal8Bit(argv[2]));
        say(word(lock.state()));
        char byte = 0;
        while (lock.locked() && ::read(STDIN_FILENO, &byte, 1) > 0) {
        }
        return 0;
    }
    std::fprintf(stderr, "usage: score_copy_helper save FOLDER NAME | hold FILE\n");
    return 2;
}
