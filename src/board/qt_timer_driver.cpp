#include "qt_timer_driver.h"

#include "board.h"

#include <QTimer>

namespace quillbay {

QtTimerDriver::QtTimerDriver(Board& board, QObject* parent) : QObject(parent), board_(board) {
    for (const TimerSpec& spec : TimerTable) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(spec.name.data(), qsizetype(spec.name.size())));
        // Coarse timers may fire up to 5 % late; the reveal's 75 ms pieces and
        // the one-second reel boxes should keep their rhythm.
        timer->setTimerType(Qt::PreciseTimer);
        const TimerId id = spec.id;
        connect(timer, &QTimer::timeout, this, [this, id] {
            // A timeout already queued when the board switched the timer off.
            if (!board_.timers().enabled(id)) {
                timers_[index(id)]->stop();
                return;
            }
            deliver([id](Board& b) { b.tick(id); });
        });
        timers_[index(id)] = timer;
        seenStarts_[index(id)] = board_.timers().starts(id);
    }
    sync();
}

void QtTimerDriver::deliver(const std::function<void(Board&)>& event) {
    event(board_);
    sync();
    emit eventHandled();
}

void QtTimerDriver::sync() {
    const Timers& timers = board_.timers();
    for (const TimerSpec& spec : TimerTable) {
        const int i = index(spec.id);
        QTimer* timer = timers_[i];
        if (!timers.enabled(spec.id)) {
            timer->stop();
        } else if (!timer->isActive() || seenStarts_[i] != timers.starts(spec.id)) {
            timer->start(timers.interval(spec.id));
        }
        seenStarts_[i] = timers.starts(spec.id);
    }
}

} // namespace quillbay
