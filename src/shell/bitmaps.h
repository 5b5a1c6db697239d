#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quillbay {

// A bitmap of the game by its name or number ("MAP", "CHEST", "17", "117"),
// taken from the resources compiled into the program. On a high-DPI screen the
// @2x variant is used, so pictures stay crisp. Pixmaps are cached after the
// first load. An unknown name gives a null pixmap.
QPixmap loadBitmap(const QString& name, qreal devicePixelRatio = 0);

// The custom pointer "HAND", with its hot spot on the fingertip.
QCursor handCursor();

// The icon group "BINGO".
QIcon bingoIcon();

// Makes the bundled fonts known to Qt; call once after the application exists.
void registerBundledFonts();

// The label font: Times New Roman metrics, from the bundled Liberation Serif.
inline constexpr const char* SerifFamily = "Liberation Serif";

} // namespace quillbay
