#pragma once

#include <QString>

namespace quillbay {

// What a screen reader says for a picture box of the board: what the bitmap
// shows ("column 2, 17", "daubed", "blue wild", "Continue ship", "empty"…),
// for box 1 to 30 showing the bitmap of the given name.
QString accessibleNameFor(int box, const QString& picture);

// Where the box stands: "card, row 2, column 4" or "reel, column 4".
QString accessibleDescriptionFor(int box);

} // namespace quillbay
