#pragma once

#include <QString>
#include <QStringList>

namespace quillbay::line_file {

// No line of Data or List needs more: the longest name the entry field takes
// (32767 UTF-16 units) is at most 98301 bytes of UTF-8. Longer lines are cut.
inline constexpr qsizetype MaxLineBytes = 128 * 1024;

// No file of the game comes near this (30 lines of MaxLineBytes are under 4 MiB);
// reading stops here, so a damaged or enormous file costs a few milliseconds.
inline constexpr qint64 MaxReadBytes = 16 * 1024 * 1024;

// The first `count` lines of the file, decoded; fewer when the file is shorter
// or cannot be read. Any line end is accepted: CR LF, LF or CR alone. A line
// is cut at MaxLineBytes, and nothing beyond MaxReadBytes is read.
QStringList readLines(const QString& path, int count);

// Replaces the file with the lines, in UTF-8, each ending with CR LF. The
// replacement is atomic: on any failure the old file is left whole and the
// result is false.
bool writeLines(const QString& path, const QStringList& lines);

} // namespace quillbay::line_file
