#include "browser_launcher.h"

#include "browser_program.h"
#include "browser_protocol.h"

#include <QCoreApplication>
#include <QProcess>

namespace quillbay {

namespace {

// How long the browser gets to quit when asked, and then when terminated. The
// game's end waits for it, and Exit ends the game four seconds after the key:
// a browser slow to answer (a web engine still starting, a screen reader
// walking its pages) must not hold the game's end by seconds.
constexpr int QuitWaitMs = 150;
constexpr int TerminateWaitMs = 50;
constexpr int WriteWaitMs = 50;
// A killed process cannot linger, but the system may take a moment to end a
// large one on a busy machine; the wait ends as soon as it has.
constexpr int KillWaitMs = 1000;

QString browserProgram() {
    return findBrowserProgram(QCoreApplication::applicationDirPath());
}

} // namespace

BrowserLauncher::BrowserLauncher(QObject* parent) : QObject(parent) {}

BrowserLauncher::~BrowserLauncher() {
    blockSignals(true);
    closeBrowser();
}

void BrowserLauncher::show(browser::protocol::View View) {
    if (isRunning()) {
        // Its input holds the message until it reads it, also while it starts.
        send(browser::protocol::Raise);
        return;
    }

    const auto option = [](const char* name) {
        return QStringLiteral("--%1").arg(QLatin1String(name));
    };
    const QStringList arguments{option(browser::protocol::ViewOption),
                                QString::number(static_cast<int>(View)),
                                option(browser::protocol::GameLinkOption)};
    process_ = new QProcess(this);
    // The browser says nothing to the game: its output and errors go nowhere.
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
    send(browser::protocol::Quit);
    process->waitForBytesWritten(WriteWaitMs);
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

void BrowserLauncher::send(QByteArrayView message) {
    if (process_ != nullptr) {
        process_->write(message.toByteArray() + '\n');
    }
}

void BrowserLauncher::forgetBrowser() {
    if (process_ != nullptr) {
        process_->disconnect(this);
        process_->deleteLater();
        process_ = nullptr;
    }
    emit browserFinished();
}

} // namespace quillbay
