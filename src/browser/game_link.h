#pragma once

#include <QObject>

class QLocalSocket;

namespace quillbay::browser {

class BrowserFrame;

// The browser's end of its connection to the game. The browser quits when the
// game says so and also when the connection fails or drops, which is what
// happens when the game ends without saying so.
class GameLink : public QObject {
    Q_OBJECT
  public:
    GameLink(const QString& serverName, BrowserFrame& frame, QObject* parent = nullptr);

  private:
    void readMessages();
    QByteArray status() const;

    BrowserFrame& frame_;
    QLocalSocket* socket_;
};

} // namespace quillbay::browser
