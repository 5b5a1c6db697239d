#pragma once

#include <QByteArrayView>
#include <QString>

namespace quillbay {

// One line of Data or List as text. We write UTF-8; the original game wrote its
// files in the Windows ANSI code page, so a line that is not valid UTF-8 is read
// as Windows-1252 and an old table keeps its accented names.
QString decodeLine(QByteArrayView bytes);

} // namespace quillbay
