#pragma once

#include "one_based.h"
#include "score_entry.h"

#include <QString>

namespace quillbay {

// The seven remembered names of List, slot 1 the most recently added.
// An empty slot holds EmptyMarker.
class PlayerSlots : public OneBased<QString, 7> {
  public:
    PlayerSlots() { fill(EmptyMarker); }
};

} // namespace quillbay
