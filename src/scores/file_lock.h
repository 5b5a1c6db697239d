#pragma once

#include <QByteArray>
#include <QString>

namespace quillbay {

// An advisory lock beside a file of the game (".Data.quillbay-lock" beside
// Data), held for one read, change and write of the file, so that two copies
// of the game saving at once both keep what they saved. The system lets it go
// when its holder ends, however it ends; the holder removes the lock file as
// it lets go, so nothing stays beside Data and List.
class FileLock {
  public:
    // How long a save waits for another copy's save before it reports a failure.
    static constexpr int WaitMilliseconds = 1000;

    // Waits up to `waitMilliseconds` for the lock of `path`; locked() says
    // whether it came.
    explicit FileLock(const QString& path, int waitMilliseconds = WaitMilliseconds);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return fd_ >= 0; }

    // The lock file's name for `fileName`.
    static QString lockName(const QString& fileName);

  private:
    QByteArray path_;
    int fd_ = -1;
};

} // namespace quillbay
