#pragma once

namespace quillbay {

// The slots after a game is started under `name`. A name equal to a slot,
// exactly and case-sensitively, keeps the order; a new one enters slot 1, the
// others move down and the last slot's name is lost. "0" equals an empty slot.
// Any one-based slots of names will do: the file's hold text the core does not know.
template <typename Slots, typename Name>
Slots rememberPlayer(const Slots& KnownPlayers, const Name& name) {
    for (const auto& known : KnownPlayers) {
        if (known == name) {
            return KnownPlayers;
        }
    }
    Slots remembered = KnownPlayers;
    for (int slot = Slots::size(); slot >= 2; --slot) {
        remembered(slot) = remembered(slot - 1);
    }
    remembered(1) = name;
    return remembered;
}

} // namespace quillbay
