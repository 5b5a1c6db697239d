#pragma once

#include <QString>

namespace quillbay {

// Gives back the pages that hold the compiled-in file at this resource path
// (":/bitmaps/MAP.png") once it has been decoded: they belong to the program's
// own file, so the system reads them again should the file be read again, and
// meanwhile they stay out of the game's memory. Nothing for a path outside the
// resources.
void giveBackCompiledInPages(const QString& path);

} // namespace quillbay
