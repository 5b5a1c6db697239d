#pragma once

#include <QString>
#include <QStringList>

namespace quillbay::line_file {

// No line of Data or List needs more: the longest name the entry field takes
// (32767 UTF-16 units) is at most 98301 bytes of UTF-8.
inline constexpr qsizetype MaxLineBytes = 128 * 1024;

// No file of the game comes near this (30 lines of MaxLineBytes are under 4 MiB);
// reading stops here, so a damaged or enormous file costs a few milliseconds.
inline constexpr qint64 MaxReadBytes = 16 * 1024 * 1024;

// What a line that is not text reads as: "0", the files' empty value.
inline const QString NotText = QStringLiteral("0");

// The first `count` lines of the file, decoded; fewer when the file is shorter
// or cannot be read. Any line end is accepted: CR LF, LF or CR alone. A UTF-8
// byte-order mark is dropped at the start of the file only. A line longer than
// MaxLineBytes, or with a NUL byte in it (a file zero-filled by a crash, a
// link to a device), is not text and reads as NotText. Only a regular file,
// or a link to one, is read; anything else (a device, a FIFO, a folder) reads
// as no lines, so reading never blocks and never runs on without end.
QStringList readLines(const QString& path, int count);

// Replaces the file with the lines, in UTF-8, each ending with CR LF. The
// replacement is atomic: the lines go to a temporary beside the file (named
// TemporaryName plus six letters or digits, a name no player would choose),
// which then takes the file's place; on any failure the old file is left whole,
// the temporary is removed and the result is false. Only a regular file is
// ever replaced: a link to one is followed, but a device, a FIFO, a socket or a
// folder in the file's place (or at the end of its link) is left alone and the
// write fails.
bool writeLines(const QString& path, const QStringList& lines);

// Whether `path` may be written by writeLines: nothing is there yet, or a
// regular file is, directly or at the end of a link.
bool isReplaceable(const QString& path);

// The name of writeLines' temporary for the file `fileName`, without its six
// letters or digits: ".Data.quillbay-save-".
QString temporaryPrefix(const QString& fileName);

// A temporary younger than this may be a save in flight, of this copy of the
// game or of another; a save takes milliseconds.
inline constexpr int StaleTemporarySeconds = 10 * 60;

// Removes what a writeLines of `path` cut short by a crash left beside it: its
// temporaries only, regular files only, and only those older than
// StaleTemporarySeconds. Nothing a player named is ever touched.
void removeStaleTemporaries(const QString& path);

} // namespace quillbay::line_file
