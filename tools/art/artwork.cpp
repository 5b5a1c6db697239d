#include "artwork.h"

namespace quillbay::art {

// A function-local list, so registrations in other files' static initialisers
// never run before it exists.
std::vector<Artwork>& registry() {
    static std::vector<Artwork> artworks;
    return artworks;
}

} // namespace quillbay::art
