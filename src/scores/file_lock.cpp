#include "file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillbay {
namespace {

// Each open lets a FIFO in the lock's place answer at once instead of
// waiting for a writer, and never follows a link.
constexpr int OpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// How often a lock file that changed under us is tried again at once; more
// means other copies are taking and letting go of it as fast as they can.
constexpr int ReplacedTries = 8;

bool wouldBlock(int error) {
    return error == EWOULDBLOCK || error == EAGAIN;
}

} // namespace

QString FileLock::lockName(const QString& fileName) {
    return QLatin1Char('.') + fileName + QStringLiteral(".quillbay-lock");
}

// Not QLockFile: its lock is the file's existence with a process number in it,
// judged stale by age and by that process, so a crashed copy on another host
// keeps it for a while; nor does it get past another player's read-only lock
// file, which the folder's lock here does. flock is let go by the system.
FileLock::FileLock(const QString& path) {
    const QFileInfo file(path);
    path_ = QFile::encodeName(file.dir().filePath(lockName(file.fileName())));
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    folder_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0 && ::flock(folder_, LOCK_SH | LOCK_NB) != 0) {
        const bool held = wouldBlock(errno);
        ::close(folder_);
        folder_ = -1;
        if (held) {
            state_ = State::Busy; // a copy holds the folder in a lock file's place
            return;
        }
        // A file system without locks on folders: every copy goes without,
        // and none can hold the folder exclusive either.
    }
    state_ = take();
    if (state_ != State::Held && folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
}

FileLock::State FileLock::take() {
    for (int tries = 0; tries < ReplacedTries; ++tries) {
        // Writing is asked for only because NFS locks a file exclusively only
        // through a descriptor open for writing; the lock itself needs none.
        int fd = ::open(path_.constData(), O_RDWR | O_CREAT | OpenFlags, 0666);
        if (fd < 0 && errno == EACCES) {
            fd = ::open(path_.constData(), O_RDONLY | OpenFlags); // left read-only
        }
        if (fd < 0) {
            return errno == EACCES || errno == EPERM ? takeFolder() : State::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (wouldBlock(error)) {
                return State::Busy;
            }
            if (error == EINTR) {
                continue;
            }
            // Open but not lockable: NFS with a read-only descriptor.
            return error == EBADF ? takeFolder() : State::Failed;
        }
        // The holder before removed the lock file as it let go: a lock on the
        // removed file locks nothing, so take the one now at the path.
        struct stat held {};
        struct stat there {};
        if (::fstat(fd, &held) == 0 && ::lstat(path_.constData(), &there) == 0 &&
            held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
            fd_ = fd;
            return State::Held;
        }
        ::close(fd);
    }
    return State::Busy;
}

// A lock file that cannot be locked: wait until no copy holds any lock file
// in the folder, then hold the folder exclusive in its place.
FileLock::State FileLock::takeFolder() {
    if (folder_ < 0) {
        return State::Failed;
    }
    if (::flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        return wouldBlock(errno) ? State::Busy : State::Failed;
    }
    // No copy holds it now, so it is a leftover: removed where the folder
    // lets this player remove it, the next save takes a lock file again.
    ::unlink(path_.constData());
    return State::Held;
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        // Removed while still held, so the folder keeps only the game's files.
        ::unlink(path_.constData());
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    if (folder_ >= 0) {
        ::close(folder_); // let go after the lock file, which it covered
    }
}

} // namespace quillbay
