#pragma once

#include "score_store.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace quillbay {

// Runs a save of Data or List now and, while another copy of the game holds
// the file's lock, again from the event loop every RetryMilliseconds, for up
// to WaitMilliseconds; the windows go on answering meanwhile. `done` gets the
// outcome as soon as it is known: at once when the first try decides it.
class SaveRetry : public QObject {
    Q_OBJECT
  public:
    // Another copy's save takes milliseconds; a second means it has hung.
    static constexpr int WaitMilliseconds = 1000;
    static constexpr int RetryMilliseconds = 10;

    using Attempt = std::function<SaveOutcome()>;
    using Done = std::function<void(SaveOutcome)>;

    explicit SaveRetry(QObject* parent = nullptr);

    // A save still waiting is first given up, and told as Busy.
    void start(Attempt attempt, Done done);
    // Gives up a waiting save without telling: nothing has been written.
    void cancel();
    bool waiting() const { return timer_.isActive(); }

  private:
    void tryOnce();

    QTimer timer_;
    QDeadlineTimer deadline_;
    Attempt attempt_;
    Done done_;
};

} // namespace quillbay
