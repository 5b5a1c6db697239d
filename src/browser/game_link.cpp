#include "game_link.h"

#include "browser_frame.h"
#include "browser_protocol.h"
#include "browser_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QWebEngineView>

namespace quillbay::browser {

GameLink::GameLink(const QString& serverName, BrowserFrame& frame, QObject* parent)
    : QObject(parent), frame_(frame), socket_(new QLocalSocket(this)) {
    // Queued: a failed connection reports at once, before the event loop runs,
    // and an exit then would be lost.
    const auto quit = [] { QCoreApplication::exit(0); };
    connect(socket_, &QLocalSocket::disconnected, this, quit, Qt::QueuedConnection);
    connect(socket_, &QLocalSocket::errorOccurred, this, quit, Qt::QueuedConnection);
    connect(socket_, &QLocalSocket::readyRead, this, &GameLink::readMessages);
    socket_->connectToServer(serverName);
}

void GameLink::readMessages() {
    while (socket_->canReadLine()) {
        const QByteArray message = socket_->readLine().trimmed();
        if (message == protocol::Raise) {
            frame_.bringToFront();
        } else if (message == protocol::Quit) {
            QCoreApplication::exit(0);
        } else if (message == protocol::Status) {
            socket_->write(protocol::StatusReply.toByteArray() + status() + '\n');
        }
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
    };
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

} // namespace quillbay::browser
