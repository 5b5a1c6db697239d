#include "browser_launcher.h"

#include "browser_program.h"
#include "browser_protocol.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>

#include <unistd.h>

namespace quillbay {

namespace {

// How long the browser gets to quit when asked, and then when terminated.
constexpr int QuitWaitMs = 3000;
constexpr int TerminateWaitMs = 2000;
constexpr int KillWaitMs = 1000;

QString browserProgram() {
    return findBrowserProgram(QCoreApplication::applicationDirPath());
}

} // namespace

BrowserLauncher::BrowserLauncher(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    // Only this user may connect to the game's socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &BrowserLauncher::acceptConnection);
}

BrowserLauncher::~BrowserLauncher() {
    blockSignals(true);
    closeBrowser();
}

void BrowserLauncher::show(int View) {
    if (isRunning()) {
        if (link_ != nullptr) {
            send(browser::protocol::Raise);
        } else {
            // Still starting: its window comes up in front anyway, but say it
            // once it connects in case something was opened meanwhile.
            raisePending_ = true;
        }
        return;
    }

    const auto option = [](const char* name) {
        return QStringLiteral("--%1").arg(QLatin1String(name));
    };
    QStringList arguments{option(browser::protocol::ViewOption), QString::number(View)};
    // Without the socket the browser still works; it only cannot be raised or
    // asked to quit, and is terminated at the end instead.
    if (listen()) {
        arguments << option(browser::protocol::GameSocketOption) << server_->fullServerName();
    }
    process_ = new QProcess(this);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::finished, this, &BrowserLauncher::forgetBrowser);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            forgetBrowser();
        }
    });
    process_->start(browserProgram(), arguments);
}

void BrowserLauncher::closeBrowser() {
    QProcess* process = process_;
    if (process == nullptr) {
        return;
    }
    if (link_ != nullptr) {
        send(browser::protocol::Quit);
        link_->waitForBytesWritten(KillWaitMs);
    } else {
        process->terminate();
    }
    if (!process->waitForFinished(QuitWaitMs)) {
        process->terminate();
        if (!process->waitForFinished(TerminateWaitMs)) {
            process->kill();
            process->waitForFinished(KillWaitMs);
        }
    }
    if (process_ == process) {
        forgetBrowser();
    }
}

bool BrowserLauncher::isRunning() const {
    return process_ != nullptr && process_->state() != QProcess::NotRunning;
}

qint64 BrowserLauncher::processId() const {
    return process_ != nullptr ? process_->processId() : 0;
}

void BrowserLauncher::requestStatus() {
    if (link_ != nullptr) {
        send(browser::protocol::Status);
    } else if (isRunning()) {
        statusPending_ = true;
    }
}

bool BrowserLauncher::listen() {
    if (server_->isListening()) {
        return true;
    }
    // Unique to this user and this game process, and not guessable.
    const QString name =
        QStringLiteral("quillbay-browser-%1-%2-%3")
            .arg(getuid())
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return server_->listen(name);
}

void BrowserLauncher::acceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // One browser, one connection; anything else is turned away.
        if (link_ != nullptr || !isRunning()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        link_ = socket;
        connect(link_, &QLocalSocket::readyRead, this, &BrowserLauncher::readMessages);
        if (raisePending_) {
            send(browser::protocol::Raise);
        }
        if (statusPending_) {
            send(browser::protocol::Status);
        }
        raisePending_ = false;
        statusPending_ = false;
    }
}

void BrowserLauncher::readMessages() {
    while (link_ != nullptr && link_->canReadLine()) {
        const QByteArray message = link_->readLine().trimmed();
        if (message.startsWith(browser::protocol::StatusReply)) {
            const QByteArray json = message.mid(browser::protocol::StatusReply.size());
            emit statusReceived(QJsonDocument::fromJson(json).object());
        }
    }
}

void BrowserLauncher::send(QByteArrayView message) {
    if (link_ != nullptr) {
        link_->write(message.toByteArray() + '\n');
    }
}

void BrowserLauncher::forgetBrowser() {
    if (link_ != nullptr) {
        link_->disconnect(this);
        link_->abort();
        link_->deleteLater();
        link_ = nullptr;
    }
    if (process_ != nullptr) {
        process_->disconnect(this);
        process_->deleteLater();
        process_ = nullptr;
    }
    raisePending_ = false;
    statusPending_ = false;
    emit browserFinished();
}

} // namespace quillbay
