#pragma once

#include <functional>

namespace quillbay {

class Board;

// The one way into the board from the shell: every click, tick, new game and
// exit goes through here, so that whoever delivers it can bring the timers and
// the display up to date afterwards.
class BoardEvents {
  public:
    virtual ~BoardEvents() = default;
    virtual void deliver(const std::function<void(Board&)>& event) = 0;
};

} // namespace quillbay
