#pragma once

#include <QStringList>
#include <QTcpServer>
#include <QUrl>

// A web server on 127.0.0.1 for the browser tests. Every "/<name>.html" is a
// page titled <name>, and the whole of it a link to "/onward.html"; but
// "/foreign-link.html" links to ForeignLink, "/moving-on.html" goes on to
// "/onward.html" by itself two seconds after loading, and "/status-500.html" answers
// with status 500 and a page of its own. Anything else is not found. It
// remembers what was asked.
class LocalPageServer : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* ForeignLink = "ssh://player@example.invalid/";

    explicit LocalPageServer(QObject* parent = nullptr);

    bool start();
    // "http://127.0.0.1:<port>/", what servePagesFrom() takes.
    QUrl baseUrl() const;
    QUrl pageUrl(const QString& name) const;

    // A script every page runs, put at the end of its body.
    void setPageScript(const QByteArray& script) { script_ = script; }

    int requestCount(const QString& path) const { return int(requests_.count(path)); }
    const QStringList& requests() const { return requests_; }

  private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QStringList requests_;
    QByteArray script_;
};
