#pragma once

#include "artwork.h"

#include <QImage>
#include <QString>
#include <QStringList>

// A bitmap is built without its words and lettered when the game shows it,
// in the player's language (the translators installed then), so one copy of
// each picture serves every language.
namespace quillbay::art {

// The artwork of this folder and name ("bitmaps", "MAP"), or null.
const Artwork* findArtwork(const QString& folder, const QString& name);

// Draws the artwork at this scale: a bitmap without its words (and tells in
// `withWords` whether it left any out), any other picture whole.
QImage drawPicture(const Artwork& artwork, int scale, bool* withWords = nullptr);

// Draws the artwork's words into its picture as built, at the picture's
// device pixel ratio. Where words do not fit their places, all of them are
// drawn again a step smaller, down to a floor; returns what still does not
// fit. The same in whatever order pictures are lettered.
QStringList letterPicture(const Artwork& artwork, QImage& picture);

} // namespace quillbay::art
