/*
 * Fills one table of SDL functions on first use; a failed load's null is kept for later calls.
 */
#include "sdl_library.h"

#include "run_time_library.h"

namespace quillbay {

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* const loaded = run_time_library::load<SdlLibrary>(
        "SDL2-2.0", 0, [](QLibrary& library, SdlLibrary& functions) {
            return true QUILLBAY_SDL_FUNCTIONS(QUILLBAY_LOOK_UP);
        });
    return loaded;
}

} // namespace quillbay
