/*
 * Answers the browser's requests from memory, in the event loop of the test's own thread, so the
 * test must keep that loop running while a page loads. Each connection gathers its request until
 * the headers are complete, gets one answer and is closed. The path is recorded before the answer
 * is chosen, so requests that end in 404 are counted too. start() must have succeeded before the
 * URLs are of use, since the port is known only then.
 */
#include "local_page_server.h"

#include <QHostAddress>
#include <QTcpSocket>

LocalPageServer::LocalPageServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool LocalPageServer::start() {
    // Port 0 lets the system pick a free one.
    return server_.listen(QHostAddress::LocalHost, 0);
}

QUrl LocalPageServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()));
}

QUrl LocalPageServer::pageUrl(const QString& name) const {
    return baseUrl().resolved(QUrl(name + QStringLiteral(".html")));
}

void LocalPageServer::serve(QTcpSocket* socket) {
    // Headers can arrive in pieces; what came earlier waits in a property of the socket until the
    // blank line is there.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("request", request);
        return;
    }
    // "GET /onward.html HTTP/1.1" splits into three, the path second. A line without a space gives
    // an empty path and a 404.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    requests_ << path;

    QByteArray status = "404 Not Found";
    QByteArray body;
    // Must come before the general case, which its ".html" would match too.
    if (path == QLatin1String("/status-500.html")) {
        status = "500 Internal Server Error";
        body = "<html><head><title>server's error</title></head><body>"
               "<h1>The server's own error page</h1></body></html>";
    } else if (path.endsWith(QLatin1String(".html"))) {
        // The 6 is the slash and ".html": "/onward.html" has 12 characters, leaving "onward".
        const QByteArray name = path.mid(1, path.size() - 6).toLatin1();
        status = "200 OK";
        // The whole page is a link on to /onward.html, or out of the web.
        const QByteArray link =
            name == "foreign-link" ? QByteArray(ForeignLink) : QByteArray("/onward.html");
        // "/moving-on.html" goes on to the next page by itself after a while.
        const QByteArray refresh =
            name == "moving-on" ? "<meta http-equiv=\"refresh\" content=\"2;url=/onward.html\">"
                                : "";
        body = "<html><head><title>" + name + "</title>" + refresh + "</head><body><h1>" + name +
               "</h1><a href=\"" + link + "\" style=\"position:fixed;inset:0\">onward</a>" +
               (script_.isEmpty() ? QByteArray() : "<script>" + script_ + "</script>") +
               "</body></html>";
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}
