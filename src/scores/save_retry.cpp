/*
 * A save runs through tryOnce, called first by start and then by the timer, whose running state is
 * the only mark of a waiting save.
 */
#include "save_retry.h"

#include <utility>

namespace quillbay {

SaveRetry::SaveRetry(QObject* parent) : QObject(parent) {
    timer_.setInterval(RetryMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &SaveRetry::tryOnce);
}

void SaveRetry::start(Attempt attempt, Done done) {
    if (waiting()) {
        timer_.stop();
        std::exchange(done_, {})(SaveOutcome::Busy);
    }
    attempt_ = std::move(attempt);
    done_ = std::move(done);
    // Set before the first try, so the time that try takes counts towards the limit.
    deadline_.setRemainingTime(WaitMilliseconds);
    tryOnce();
}

void SaveRetry::cancel() {
    timer_.stop();
    attempt_ = {};
    done_ = {};
}

void SaveRetry::tryOnce() {
    const SaveOutcome outcome = attempt_();
    // Past the deadline Busy is final too, and goes to done_.
    if (outcome == SaveOutcome::Busy && !deadline_.hasExpired()) {
        timer_.start();
        return;
    }
    timer_.stop();
    attempt_ = {};
    // Called last: it may start the next save.
    std::exchange(done_, {})(outcome);
}

} // namespace quillbay
