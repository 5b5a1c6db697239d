#pragma once

#include <QString>
#include <QStringList>

namespace quillbay::line_file {

// No line of Data or List needs more: the longest name the entry field takes
// (32767 UTF-16 units) is at most 98301 bytes of UTF-8. Longer lines are cut.
inline constexpr qsizetype MaxLineBytes = 128 * 1024;

// The first `count` lines of the file, decoded; fewer when the file is shorter
// or cannot be read. Any line end is accepted: CR LF, LF or CR alone. At most
// `count` lines of MaxLineBytes are read, however big the file is.
QStringList readLines(const QString& path, int count);

// Replaces the file with the lines, in UTF-8, each ending with CR LF. The
// replacement is atomic: on any failure the old file is left whole and the
// result is false.
bool writeLines(const QString& path, const QStringList& lines);

} // namespace quillbay::line_file
