#include "file_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillbay {

QString FileLock::lockName(const QString& fileName) {
    return QLatin1Char('.') + fileName + QStringLiteral(".quillbay-lock");
}

FileLock::FileLock(const QString& path, int waitMilliseconds) {
    const QFileInfo file(path);
    path_ = QFile::encodeName(file.dir().filePath(lockName(file.fileName())));
    const QDeadlineTimer deadline(waitMilliseconds);
    while (true) {
        const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            return;
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(fd);
                return;
            }
            QThread::msleep(10);
        }
        // The holder before removed the lock file as it let go: a lock on the
        // removed file locks nothing, so take the one now at the path.
        struct stat held {};
        struct stat there {};
        if (::fstat(fd, &held) == 0 && ::stat(path_.constData(), &there) == 0 &&
            held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
        if (deadline.hasExpired()) {
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        // Removed while still held, so the folder keeps only the game's files.
        ::unlink(path_.constData());
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace quillbay
