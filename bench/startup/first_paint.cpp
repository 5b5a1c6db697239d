/*
 * Measures a benchmarked program from the inside: time since its launch, its resident memory, and
 * a one-time callback after a widget's first paint.
 */
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <ctime>
#include <utility>

namespace quillbay::bench {
namespace {

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> then)
        : QObject(widget), then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the event before the widget does, so the callback waits for the event
        // loop; emptying then_ keeps later paints from queuing it again.
        if (event->type() == QEvent::Paint && then_) {
            // After the paint itself has run.
            QTimer::singleShot(0, QCoreApplication::instance(), std::exchange(then_, {}));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> then_;
};

} // namespace

double millisecondsSinceStart(int argc, char* argv[]) {
    // With start 5000000000 and the clock at 5250 ms, the result is 250; without an argument it is
    // the bare clock reading.
    const double startNs = argc > 1 ? std::strtod(argv[argc - 1], nullptr) : 0;
    return monotonicMilliseconds() - startNs / 1.0e6;
}

long residentKibibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Files of /proc have no size, so read them whole rather than by atEnd().
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // "VmRSS:   51200 kB" gives 51200.
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void afterFirstPaint(QWidget* widget, std::function<void()> then) {
    // The widget must not be null; it owns the watcher as its parent.
    widget->installEventFilter(new FirstPaintWatcher(widget, std::move(then)));
}

} // namespace quillbay::bench
