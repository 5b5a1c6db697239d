// Saves Data through the game's own save code, two tables in turn, for ever:
// the save-crash test kills it at random moments. Says "saving" once started.
#include "save_crash_tables.h"
#include "score_store.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_crash_helper FOLDER\n");
        return 2;
    }
    const quillbay::ScoreStore store(QString::fromLocal8Bit(argv[1]));
    const quillbay::ScoreTable tables[] = {saveCrashTable(QStringLiteral("old")),
                                           saveCrashTable(QStringLiteral("new"))};
    std::printf("saving\n");
    std::fflush(stdout);
    for (unsigned turn = 0;; ++turn) {
        store.writeTable(tables[turn % 2]);
    }
}
