#pragma once

#include <QString>

namespace quillbay {

// The name a window of the game goes by, on screen and for a screen reader:
// "Quillbay High Scores"; the product alone for an empty `part`, which
// is English, marked QT_TRANSLATE_NOOP("WindowTitles", ...) and translated here.
QString windowName(const char* part);

} // namespace quillbay
