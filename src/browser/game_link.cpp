#include "game_link.h"

#include "browser_frame.h"
#include "browser_protocol.h"
#include "browser_window.h"
#include "descriptor_write.h"
#include "link_command.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QWebEngineView>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace quillbay::browser {

namespace {

// A copy of `fd` above the standard three, closed on exec.
int privateCopy(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

void quitSoon() {
    // Queued: the event loop may not run yet, and an exit now would be lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace

GameLink::Streams GameLink::takeStandardStreams() {
    const Streams streams{privateCopy(STDIN_FILENO), privateCopy(STDOUT_FILENO)};
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::close(nothing);
    }
    return streams;
}

GameLink::GameLink(Streams streams, BrowserFrame& frame, QObject* parent)
    : QObject(parent), frame_(frame), input_(streams.input), output_(streams.output),
      notifier_(new QSocketNotifier(streams.input, QSocketNotifier::Read, this)),
      writable_(new QSocketNotifier(streams.output, QSocketNotifier::Write, this)) {
    writable_->setEnabled(false);
    // A game gone while a reply is written must end the write, not the browser.
    std::signal(SIGPIPE, SIG_IGN);
    if (input_ < 0 || output_ < 0) {
        quitSoon();
        return;
    }
    // Neither end ever waits on the game: a reply the pipe cannot take yet
    // waits here, and goes once the game has read some.
    for (const int fd : {input_, output_}) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    connect(notifier_, &QSocketNotifier::activated, this, &GameLink::readMessages);
    connect(writable_, &QSocketNotifier::activated, this, &GameLink::sendUnsent);
}

GameLink::~GameLink() {
    notifier_->setEnabled(false);
    writable_->setEnabled(false);
    for (const int fd : {input_, output_}) {
        if (fd >= 0) {
            ::close(fd);
        }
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
        case LinkCommand::Status:
            write(protocol::StatusReply.toByteArray() + status() + '\n');
            break;
        case LinkCommand::Ignore:
            break;
        }
    }
}

void GameLink::write(const QByteArray& bytes) {
    // A game that does not read its replies gets no more of them, so what
    // waits here stays bounded; it asks again once it reads.
    if (unsent_.size() + bytes.size() > MaxUnsentBytes) {
        return;
    }
    unsent_ += bytes;
    sendUnsent();
}

void GameLink::sendUnsent() {
    const ssize_t sent =
        writeAvailable(output_, unsent_.constData(), static_cast<std::size_t>(unsent_.size()));
    if (sent < 0) {
        unsent_.clear(); // the game has gone; its input's end says so next
    } else {
        unsent_.remove(0, sent);
    }
    writable_->setEnabled(!unsent_.isEmpty());
}

QByteArray GameLink::status() const {
    const BrowserWindow* window = frame_.browserWindow();
    const QJsonObject state{
        {QStringLiteral("address"), window->addressBox()->currentText()},
        {QStringLiteral("url"), window->webView()->url().toString()},
        {QStringLiteral("title"), window->webView()->title()},
        {QStringLiteral("listCount"), window->addressBox()->count()},
        {QStringLiteral("maximized"), frame_.isMaximized()},
        {QStringLiteral("active"), frame_.isActiveWindow()},
        {QStringLiteral("desktopId"), QGuiApplication::desktopFileName()},
    };
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

} // namespace quillbay::browser
