#include "icon_after_first_paint.h"

#include "cursor_and_icon.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quillbay {
namespace {

class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(QWidget& window, QWidget& painted) : QObject(&painted), window_(&window) {
        painted.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (window_ != nullptr) {
                        window_->setWindowIcon(bingoWindowIcon());
                    }
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QPointer<QWidget> window_;
};

} // namespace

void takeIconAfterFirstPaint(QWidget& window, QWidget& painted) {
    new FirstPaintWatch(window, painted);
}

} // namespace quillbay
