/*
 * Puts off work until a widget's first paint, through a one-shot event filter that queues the
 * callback and then deletes itself.
 */
#include "icon_after_first_paint.h"

#include "cursor_and_icon.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace quillbay {
namespace {

class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(QWidget& painted, std::function<void()> then)
        : QObject(&painted), then_(std::move(then)) {
        painted.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so another paint before the queued call runs cannot queue it twice.
            watched->removeEventFilter(this);
            // The filter sees the event before the widget paints, so running `then_` here would
            // still delay the picture. The watch is the widget's child: destroyed with it, it
            // takes the pending call along.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget& painted, std::function<void()> then) {
    new FirstPaintWatch(painted, std::move(then));
}

void takeIconAfterFirstPaint(QWidget& window, QWidget& painted) {
    // The window may be destroyed before the paint; the QPointer then reads null.
    afterFirstPaint(painted, [window = QPointer<QWidget>(&window)] {
        if (window != nullptr) {
            window->setWindowIcon(bingoWindowIcon());
        }
    });
}

} // namespace quillbay
