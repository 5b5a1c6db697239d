#pragma once

#include "message_reader.h"

#include <QObject>

class QSocketNotifier;

namespace quillbay::browser {

class BrowserFrame;

// The browser's end of its link to the game: the standard input and output the
// game gave it. The browser quits when the game says so and also when its input
// ends, which is what happens when the game ends without saying so. It never
// waits on the game: replies the game is slow to read wait their turn.
class GameLink : public QObject {
    Q_OBJECT
  public:
    struct Streams {
        int input = -1;
        int output = -1;
    };
    // Takes the link off standard input and output onto descriptors of its
    // own, closed on exec, and puts /dev/null in their place: the web engine's
    // helper processes inherit neither, and nothing the engine prints can reach
    // the game as a message. Before the web engine starts.
    static Streams takeStandardStreams();

    GameLink(Streams streams, BrowserFrame& frame, QObject* parent = nullptr);
    ~GameLink() override;

  private:
    // Replies the game has not read yet are dropped beyond this; a status
    // reply is a few hundred bytes.
    static constexpr qsizetype MaxUnsentBytes = 256 * 1024;

    void readMessages();
    void write(const QByteArray& bytes);
    void sendUnsent();
    QByteArray status() const;

    BrowserFrame& frame_;
    int input_;
    int output_;
    QSocketNotifier* notifier_;
    QSocketNotifier* writable_; // on while replies wait for the game to read
    QByteArray unsent_;
    MessageReader reader_;
};

} // namespace quillbay::browser
