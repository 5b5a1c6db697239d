#pragma once

#include <QByteArray>
#include <QString>

namespace quillbay {

// An advisory lock beside a file of the game (".Data.quillbay-lock" beside
// Data), held for one read, change and write of the file, so that two copies
// of the game saving at once both keep what they saved. The system lets it go
// when its holder ends, however it ends; the holder removes the lock file as
// it lets go, so nothing stays beside Data and List.
//
// Every holder also holds the folder shared, from before it opens the lock
// file until after it has let go. A lock file this player cannot open (another
// player's in a shared folder) can then still be got past: a copy holding the
// folder exclusive knows that no other copy holds any lock file there, so the
// one it cannot open is a leftover; it removes it where the folder lets it,
// and the folder's exclusive hold is its lock.
//
// Taking never waits: another copy's save takes milliseconds, and whoever
// saves tries again from the event loop (SaveRetry), so the windows go on.
class FileLock {
  public:
    enum class State {
        Held,
        Busy,   // another copy of the game holds it
        Failed, // no lock can be had here
    };

    // Tries once to take the lock of `path`.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    bool locked() const { return state_ == State::Held; }

    // The lock file's name for `fileName`.
    static QString lockName(const QString& fileName);

  private:
    State take();
    State takeFolder();

    QByteArray path_;
    int folder_ = -1;
    int fd_ = -1;
    State state_;
};

} // namespace quillbay
