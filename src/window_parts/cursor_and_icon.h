#pragma once

#include <QCursor>
#include <QIcon>
#include <QStringList>

namespace quillbay {

// The custom pointer "HAND", with its hot spot on the fingertip.
QCursor handCursor();

// The icon group "BINGO".
QIcon bingoIcon();
// The sizes of it a window manager draws, 16 to 128: what a window's own icon
// needs, without the cost of sending the larger ones.
QIcon bingoWindowIcon();

// The resource paths of those sizes.
QStringList windowIconPaths();

} // namespace quillbay
