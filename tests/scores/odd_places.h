#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>
#include <ostream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What may stand where Data or List should be, made inside a test's own folder:
// never a link to a real device of the machine, so a save that wrongly
// replaced its target could only harm the test's folder.
namespace odd_places {

// What stands at the file's place.
enum class Kind {
    Folder,
    Fifo,
    Socket,
    Device,       // a character device node like /dev/zero (needs root to make)
    LinkToFile,   // a link to a regular file elsewhere: a notes file, a synced folder
    LinkToFifo,   // a link to a FIFO
    LinkToDevice, // a link to a device node
    DanglingLink, // a link to nothing
};

inline const char* name(Kind kind) {
    switch (kind) {
    case Kind::Folder:
        return "folder";
    case Kind::Fifo:
        return "fifo";
    case Kind::Socket:
        return "socket";
    case Kind::Device:
        return "device";
    case Kind::LinkToFile:
        return "linkToFile";
    case Kind::LinkToFifo:
        return "linkToFifo";
    case Kind::LinkToDevice:
        return "linkToDevice";
    case Kind::DanglingLink:
        return "danglingLink";
    }
    return "?";
}

inline void PrintTo(Kind kind, std::ostream* out) {
    *out << name(kind);
}

inline bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A bound socket file; the socket itself is closed at once, the file stays.
inline bool makeSocket(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    if (bytes.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return bound;
}

// The zero device's numbers, on a node of our own.
inline bool makeZeroDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
}

inline bool makeLink(const QString& target, const QString& path) {
    return QFile::link(target, path);
}

// Puts a `kind` at `path`; the targets of links go to `elsewhere`, a folder.
// False when this machine cannot make it (a device node without root).
inline bool make(Kind kind, const QString& path, const QString& elsewhere) {
    const QDir other(elsewhere);
    switch (kind) {
    case Kind::Folder:
        return QDir().mkdir(path);
    case Kind::Fifo:
        return makeFifo(path);
    case Kind::Socket:
        return makeSocket(path);
    case Kind::Device:
        return makeZeroDevice(path);
    case Kind::LinkToFile: {
        QFile notes(other.filePath(QStringLiteral("notes")));
        if (!notes.open(QIODevice::WriteOnly) || notes.write("my notes\n") <= 0) {
            return false;
        }
        notes.close();
        return makeLink(notes.fileName(), path);
    }
    case Kind::LinkToFifo:
        return makeFifo(other.filePath(QStringLiteral("fifo"))) &&
               makeLink(other.filePath(QStringLiteral("fifo")), path);
    case Kind::LinkToDevice:
        return makeZeroDevice(other.filePath(QStringLiteral("zero"))) &&
               makeLink(other.filePath(QStringLiteral("zero")), path);
    case Kind::DanglingLink:
        return makeLink(other.filePath(QStringLiteral("nothing")), path);
    }
    return false;
}

// The file type at the end of `path`'s links (S_IFREG, S_IFIFO, ...), 0 if none.
inline mode_t typeAt(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT)
                                                                     : 0;
}

// The file type of `path` itself, a link not followed.
inline mode_t ownTypeAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT)
                                                                      : 0;
}

} // namespace odd_places
