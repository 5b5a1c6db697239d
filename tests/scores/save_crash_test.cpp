// A save killed at any moment leaves Data whole, the old table or the new one,
// and the next start removes what the killed save left beside it.
#include "file_fixture.h"
#include "line_file.h"
#include "save_crash_tables.h"
#include "score_store.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the helper and returns once it says it is saving; 0 if it could not.
pid_t startSaving(const QString& folder) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return 0;
    }
    const QByteArray argument = QFile::encodeName(folder);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl(SAVE_CRASH_HELPER, SAVE_CRASH_HELPER, argument.constData(), nullptr);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    char said[7] = {};
    const bool saving = pid > 0 && ::read(pipeEnds[0], said, 6) == 6;
    ::close(pipeEnds[0]);
    return saving ? pid : 0;
}

TEST(SaveCrash, AKilledSaveLeavesTheOldTableOrTheNewOneWhole) {
    FileFixture files;
    const quillbay::ScoreStore store(files.folder.path());
    // The two tables the helper writes in turn, as a whole save leaves them.
    FileFixture elsewhere;
    const quillbay::ScoreStore other(elsewhere.folder.path());
    QByteArray tables[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(other.writeTable(saveCrashTable(i == 0 ? "old" : "new")));
        tables[i] = elsewhere.read("Data");
    }
    ASSERT_TRUE(store.writeTable(saveCrashTable("old")));

    std::mt19937 random(20251218);
    std::uniform_int_distribution<int> moment(0, 3000); // microseconds into the saving
    int killed = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t pid = startSaving(files.folder.path());
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        killed += WIFSIGNALED(status) ? 1 : 0;

        const QByteArray data = files.read("Data");
        ASSERT_TRUE(data == tables[0] || data == tables[1])
            << "round " << round << ": " << data.size() << " bytes, "
            << data.left(40).toStdString();
    }
    EXPECT_EQ(killed, 300);

    // The next start clears what the killed saves left, once they are old
    // enough not to be another copy's save in flight.
    const QStringList leftovers =
        QDir(files.folder.path()).entryList({".*.quillbay-save-*"}, QDir::Files | QDir::Hidden);
    ASSERT_TRUE(store.ensureFiles());
    for (const QString& leftover : leftovers) {
        EXPECT_TRUE(files.age(leftover, quillbay::line_file::StaleTemporarySeconds + 60));
    }
    ASSERT_TRUE(store.ensureFiles());
    QStringList left = QDir(files.folder.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, QStringList({"Data", "List"}));
}

} // namespace
