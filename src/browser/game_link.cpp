#include "game_link.h"

#include "browser_frame.h"
#include "browser_protocol.h"
#include "browser_window.h"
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
      notifier_(new QSocketNotifier(streams.input, QSocketNotifier::Read, this)) {
    // A game gone while a reply is written must end the write, not the browser.
    std::signal(SIGPIPE, SIG_IGN);
    if (input_ < 0 || output_ < 0) {
        quitSoon();
        return;
    }
    ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
    connect(notifier_, &QSocketNotifier::activated, this, &GameLink::readMessages);
}

GameLink::~GameLink() {
    notifier_->setEnabled(false);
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
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(output_, bytes.constData() + written,
                                     static_cast<std::size_t>(bytes.size() - written));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return; // the game has gone; its input's end says so next
        }
        written += done;
    }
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
