#pragma once

class QWidget;

namespace quillbay {

// Gives `window` the game's icon in the sizes a window manager draws, once
// `painted` (the window or the widget that fills it) has first been painted:
// converting and sending the icon's pixmaps would delay the first picture on
// screen, so the window manager shows it a moment later instead.
void takeIconAfterFirstPaint(QWidget& window, QWidget& painted);

} // namespace quillbay
