#include "first_paint_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace quillbay {

namespace {

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// The benchmark passes the monotonic time at which it started this process;
// without it, the kernel's start time (10 ms steps) has to do.
double processStartMilliseconds() {
    bool ok = false;
    const qint64 startNs = qEnvironmentVariable("QUILLBAY_BENCH_START_NS").toLongLong(&ok);
    if (ok) {
        return double(startNs) / 1.0e6;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return monotonicMilliseconds();
    }
    const QByteArray text = stat.readAll();
    // Field 22, counted after the command name in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(19).toDouble();
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceBoot = double(boot.tv_sec) * 1000.0 + double(boot.tv_nsec) / 1.0e6;
    const double startedAgo = sinceBoot - ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return monotonicMilliseconds() - startedAgo;
}

long residentKibibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Files of /proc have no size, so read them whole rather than by atEnd().
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // After the paint itself has run.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                std::printf("first-paint-ms: %.1f rss-kib: %ld\n",
                            monotonicMilliseconds() - processStartMilliseconds(),
                            residentKibibytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};

} // namespace

bool benchFirstPaintRequested() {
    return qEnvironmentVariable("QUILLBAY_BENCH_FIRST_PAINT") == "1";
}

void reportFirstPaint(QWidget* widget) {
    widget->installEventFilter(new FirstPaintWatcher(widget));
}

} // namespace quillbay
