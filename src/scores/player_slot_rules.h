#pragma once

#include "player_slots.h"

#include <QString>

namespace quillbay {

// The slots after a game is started under `name`. A name equal to a slot,
// exactly and case-sensitively, keeps the order; a new one enters slot 1, the
// others move down and slot 7 is lost. "0" equals an empty slot.
PlayerSlots rememberPlayer(const PlayerSlots& KnownPlayers, const QString& name);

} // namespace quillbay
