#pragma once

#include "box_face.h"

#include <QString>

namespace quillbay {

// What a screen reader says for picture box 1 to 30 of the board showing
// `face`: "17", "daubed", "blue wild", "Continue ship", "not open yet"…
QString accessibleNameFor(int box, const BoxFace& face);

// Where the box stands: "card, row 2, column 4" or "box 4 under the card".
QString accessibleDescriptionFor(int box);

} // namespace quillbay
