#pragma once

#include "ports.h"

namespace quillbay {

// No sound at all: what the game plays when there is no sound device.
class SilentSound : public SoundOutput {
  public:
    void play(int) override {}
    void stop() override {}
};

} // namespace quillbay
