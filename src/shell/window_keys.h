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

} // namespace quillbay
