#include "game_link.h"

#include "browser_frame.h"
#include "link_command.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace quillbay::browser {

namespace {

void quitSoon() {
    // Queued: the event loop may not run yet, and an exit now would be lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace

int GameLink::takeStandardInput() {
    // A copy above the standard three.
    const int input = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
    return input;
}

GameLink::GameLink(int input, BrowserFrame& frame, QObject* parent)
    : QObject(parent), frame_(frame), input_(input),
      notifier_(new QSocketNotifier(input, QSocketNotifier::Read, this)) {
    if (input_ < 0) {
        quitSoon();
        return;
    }
    // A wake-up with nothing to read must not hold the browser in read().
    ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
    connect(notifier_, &QSocketNotifier::activated, this, &GameLink::readMessages);
}

GameLink::~GameLink() {
    notifier_->setEnabled(false);
    if (input_ >= 0) {
        ::close(input_);
    }
}

void GameLink::readMessages() {
    std::array<char, 16 * 1024> buffer{};
    const ssize_t got = ::read(input_, buffer.data(), buffer.size());
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
        notifier_->setEnabled(false);
        quitSoon(); // the game has gone
        return;
    }
    if (got < 0) {
        return;
    }
    reader_.append(QByteArrayView(buffer.data(), got));
    while (const std::optional<QByteArray> message = reader_.next()) {
        switch (commandFor(*message)) {
        case LinkCommand::Raise:
            frame_.bringToFront();
            break;
        case LinkCommand::Quit:
            QCoreApplication::exit(0);
            break;
        case LinkCommand::Ignore:
            break;
        }
    }
}

} // namespace quillbay::browser
