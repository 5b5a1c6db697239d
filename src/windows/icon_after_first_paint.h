#pragma once

#include <functional>

class QWidget;

namespace quillbay {

// Runs `then` once `painted` has first been painted, from the event loop, so
// that work the first picture on screen does not need waits behind it. Nothing
// runs if `painted` goes first.
void afterFirstPaint(QWidget& painted, std::function<void()> then);

// Gives `window` the game's icon in the sizes a window manager draws, once
// `painted` (the window or the widget that fills it) has first been painted:
// converting and sending the icon's pixmaps would delay the first picture on
// screen, so the window manager shows it a moment later instead.
void takeIconAfterFirstPaint(QWidget& window, QWidget& painted);

} // namespace quillbay
