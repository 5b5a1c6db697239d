#pragma once

#include <QByteArrayView>
#include <QString>

namespace quillbay {

// One line of Data or List as text. We write UTF-8; tables written on Windows
// are in its ANSI code page, so a line that is not valid UTF-8 is read as
// Windows-1252 and an old table keeps its accented names.
QString decodeLine(QByteArrayView bytes);

} // namespace quillbay
