/*
 * Returns a copy of the slots, shifted only for an unknown name.
 */
#include "player_slot_rules.h"

namespace quillbay {

PlayerSlots rememberPlayer(const PlayerSlots& KnownPlayers, const QString& name) {
    for (const QString& known : KnownPlayers) {
        if (known.compare(name, Qt::CaseSensitive) == 0) {
            return KnownPlayers;
        }
    }
    PlayerSlots remembered = KnownPlayers;
    // Runs from the last slot down: upwards, slot 1 would be copied into every other.
    for (int slot = PlayerSlots::size(); slot >= 2; --slot) {
        remembered(slot) = remembered(slot - 1);
    }
    remembered(1) = name;
    return remembered;
}

} // namespace quillbay
