#pragma once

#include "message_reader.h"

#include <QObject>

class QSocketNotifier;

namespace quillbay::browser {

class BrowserFrame;

// The browser's end of its link to the game: the standard input the game gave
// it. The browser quits when the game says so and also when its input ends,
// which is what happens when the game ends without saying so.
class GameLink : public QObject {
    Q_OBJECT
  public:
    // Takes the link off standard input onto a descriptor of its own, closed
    // on exec, and puts /dev/null in its place: the web engine's helper
    // processes do not inherit it. Before the web engine starts.
    static int takeStandardInput();

    GameLink(int input, BrowserFrame& frame, QObject* parent = nullptr);
    ~GameLink() override;

  private:
    void readMessages();

    BrowserFrame& frame_;
    int input_;
    QSocketNotifier* notifier_;
    MessageReader reader_;
};

} // namespace quillbay::browser
