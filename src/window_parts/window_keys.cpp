#include "window_keys.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace quillbay {

namespace {

class TypingKeys final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool functionKey = key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35;
            if (functionKey || key->modifiers().testFlag(Qt::ControlModifier)) {
                // Accepted, the key comes to the box as a key press, and a
                // key the box has no use for does nothing.
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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

void keepTypingKeys(QWidget* box) {
    box->installEventFilter(new TypingKeys(box));
}

} // namespace quillbay
