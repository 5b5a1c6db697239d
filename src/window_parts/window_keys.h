#pragma once

#include <QKeySequence>

#include <functional>
#include <initializer_list>

class QWidget;

namespace quillbay {

// Keys a window answers while it is active, wherever its focus rests: they
// come before the focused control sees them, so picture buttons that hold the
// focus do not swallow the arrows.
void answerKeys(QWidget* window, std::initializer_list<QKeyCombination> keys,
                const std::function<void()>& action);

// A text box keeps the keys typed into it: while it has the focus, no Ctrl or
// function key reaches the game's menu shortcuts, so Ctrl+H or F1 cannot throw
// away a name being typed. Return, Escape and Tab still reach the window.
void keepTypingKeys(QWidget* box);

} // namespace quillbay
