/*
 * Makes one shortcut per key, each running the same action; the window is the shortcuts' parent
 * and the connections' context, so both end with it.
 */
#include "window_keys.h"

#include <QShortcut>
#include <QWidget>

namespace quillbay {

void answerKeys(QWidget* window, std::initializer_list<QKeyCombination> keys,
                const std::function<void()>& action) {
    for (QKeyCombination key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        // A held key turns one page, continues once.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, window, action);
    }
}

} // namespace quillbay
