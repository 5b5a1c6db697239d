// The locks beside Data and List between players. A lock file the player
// cannot write, or cannot even open (left by a save killed under a strict
// umask, or another player's in a shared folder), never makes a save fail
// while no copy holds it; and two copies, one of which cannot open the lock
// file, still shut each other out. The player's saves run in another copy's
// program (score_copy_helper), as a player who is not root: root opens any file.

#include "file_lock.h"
#include "score_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The player when the tests run as root: nobody, who owns nothing here.
constexpr uid_t PlayerId = 65534;

enum class Owner { Player, Other };

bool asRoot() {
    return ::geteuid() == 0;
}

QString setpriv() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// Whether every folder from the root down to `path` lets other players through.
bool passable(const QString& path) {
    for (QDir folder(path);;) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder.absolutePath()).constData(), &status) != 0 ||
            (status.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (folder.isRoot() || !folder.cdUp()) {
            return true;
        }
    }
}

// Why these tests cannot run here, or empty.
QString noPlayer() {
    if (asRoot() && setpriv().isEmpty()) {
        return QStringLiteral("running as root without setpriv to become a player");
    }
    if (asRoot() && !passable(QDir::tempPath())) {
        return QStringLiteral("the temporary folder is closed to other players");
    }
    return {};
}

// Starts `helper` as the player: itself, or nobody under setpriv when root.
void startAsPlayer(QProcess& process, const QString& helper, const QStringList& arguments) {
    if (asRoot()) {
        process.start(setpriv(), QStringList{QStringLiteral("--reuid=%1").arg(PlayerId),
                                             QStringLiteral("--regid=%1").arg(PlayerId),
                                             QStringLiteral("--clear-groups"), helper} +
                                     arguments);
    } else {
        process.start(helper, arguments);
    }
}

// The first line the helper says, run as the player.
QString firstWord(QProcess& process) {
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    return QString::fromLatin1(process.readLine()).trimmed();
}

struct PlayersFolder {
    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("scores"));
    // A copy of the helper the player can reach, wherever the build stands.
    QString helper = base.filePath(QStringLiteral("score_copy_helper"));

    // `folder`, owned by `owner` with `mode`; false when this machine cannot
    // make a file of another player.
    bool make(Owner owner, mode_t mode) {
        // The base, root's and private, is only passed through.
        return base.isValid() && ::chmod(QFile::encodeName(base.path()).constData(), 0711) == 0 &&
               QFile::copy(QStringLiteral(SCORE_COPY_HELPER), helper) &&
               ::chmod(QFile::encodeName(helper).constData(), 0755) == 0 && QDir().mkdir(folder) &&
               give(folder, owner, mode);
    }

    QString saveAsPlayer(const QString& name) const {
        QProcess process;
        startAsPlayer(process, helper, {QStringLiteral("save"), folder, name});
        const QString said = firstWord(process);
        process.waitForFinished(30000);
        return said;
    }

    QString lockPath() const {
        return QDir(folder).filePath(quillbay::FileLock::lockName(QStringLiteral("Data")));
    }

    // An empty file at `path`, as a lock file left behind.
    static bool leave(const QString& path, Owner owner, mode_t mode) {
        if (QFile file(path); !file.open(QIODevice::WriteOnly)) {
            return false;
        }
        return give(path, owner, mode);
    }

    static bool give(const QString& path, Owner owner, mode_t mode) {
        const QByteArray name = QFile::encodeName(path);
        if (owner == Owner::Other && !asRoot()) {
            return false; // only root makes another player's file
        }
        if (owner == Owner::Player && asRoot() &&
            ::chown(name.constData(), PlayerId, PlayerId) != 0) {
            return false;
        }
        return ::chmod(name.constData(), mode) == 0;
    }
};

struct LeftLock {
    const char* name;
    Owner folderOwner;
    mode_t folderMode;
    Owner lockOwner;
    mode_t lockMode;
    bool removable; // the folder lets the player remove it
};

void PrintTo(const LeftLock& left, std::ostream* out) {
    *out << left.name;
}

class LeftLockTest : public testing::TestWithParam<LeftLock> {};

// No copy holds the lock file: the player's saves go through, one after the
// other, and the leftover is gone wherever the player may remove it.
TEST_P(LeftLockTest, NeverStopsASave) {
    if (const QString reason = noPlayer(); !reason.isEmpty()) {
        GTEST_SKIP() << reason.toStdString();
    }
    const LeftLock& left = GetParam();
    PlayersFolder players;
    if (!players.make(left.folderOwner, left.folderMode) ||
        !PlayersFolder::leave(players.lockPath(), left.lockOwner, left.lockMode)) {
        GTEST_SKIP() << "only root makes another player's files";
    }
    EXPECT_EQ(players.saveAsPlayer(QStringLiteral("Pat")), "saved");
    EXPECT_EQ(players.saveAsPlayer(QStringLiteral("Quinn")), "saved");
    const quillbay::ScoreTable table = quillbay::ScoreStore(players.folder).readTable();
    EXPECT_EQ(table(1).Name, "Pat");
    EXPECT_EQ(table(2).Name, "Quinn");
    EXPECT_EQ(QFileInfo::exists(players.lockPath()), !left.removable);
}

INSTANTIATE_TEST_SUITE_P(
    Lock, LeftLockTest,
    testing::Values(
        LeftLock{"ownLeftReadOnly", Owner::Player, 0700, Owner::Player, 0400, true},
        LeftLock{"ownLeftWithoutAccess", Owner::Player, 0700, Owner::Player, 0000, true},
        LeftLock{"othersReadableInASharedFolder", Owner::Other, 0777, Owner::Other, 0644, true},
        LeftLock{"othersPrivateInASharedFolder", Owner::Other, 0777, Owner::Other, 0600, true},
        LeftLock{"othersPrivateInAStickyFolder", Owner::Other, 01777, Owner::Other, 0600, false}),
    [](const testing::TestParamInfo<LeftLock>& param) { return std::string(param.param.name); });

// The lock file another copy holds, and this player cannot open: the save
// waits its turn, and does not take a lock of its own beside the holder's.
TEST(LockBetweenPlayers, ALockTheSaverCannotOpenStillShutsItOutWhileHeld) {
    if (const QString reason = noPlayer(); !reason.isEmpty()) {
        GTEST_SKIP() << reason.toStdString();
    }
    PlayersFolder players;
    ASSERT_TRUE(players.make(Owner::Player, 0777));
    const QString data = QDir(players.folder).filePath(QStringLiteral("Data"));
    {
        const quillbay::FileLock otherCopy(data);
        ASSERT_TRUE(otherCopy.locked());
        ASSERT_EQ(::chmod(QFile::encodeName(players.lockPath()).constData(), 0), 0);
        EXPECT_EQ(players.saveAsPlayer(QStringLiteral("Pat")), "busy");
        EXPECT_FALSE(QFileInfo::exists(data));
    }
    EXPECT_EQ(players.saveAsPlayer(QStringLiteral("Pat")), "saved");
    EXPECT_EQ(quillbay::ScoreStore(players.folder).readTable()(1).Name, "Pat");
}

// A player who holds the folder in place of a lock file it cannot open shuts
// out every other copy's save in the folder, of Data and of List alike.
TEST(LockBetweenPlayers, AFolderHeldInALockFilesPlaceShutsOutTheOtherCopies) {
    if (const QString reason = noPlayer(); !reason.isEmpty()) {
        GTEST_SKIP() << reason.toStdString();
    }
    PlayersFolder players;
    ASSERT_TRUE(players.make(Owner::Player, 0700));
    ASSERT_TRUE(PlayersFolder::leave(players.lockPath(), Owner::Player, 0000));
    const QString data = QDir(players.folder).filePath(QStringLiteral("Data"));
    const QString list = QDir(players.folder).filePath(QStringLiteral("List"));

    QProcess holder;
    startAsPlayer(holder, players.helper, {QStringLiteral("hold"), data});
    ASSERT_EQ(firstWord(holder), "held");
    EXPECT_EQ(quillbay::FileLock(data).state(), quillbay::FileLock::State::Busy);
    EXPECT_EQ(quillbay::FileLock(list).state(), quillbay::FileLock::State::Busy);

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_TRUE(quillbay::FileLock(data).locked());
    EXPECT_TRUE(quillbay::FileLock(list).locked());
}

} // namespace
