/*
 * Fills one shared table of PulseAudio functions on the first call; later calls return the same
 * pointer, null included.
 */
#include "pulse_library.h"

#include "run_time_library.h"

namespace quillbay {

const PulseLibrary* pulseLibrary() {
    static const PulseLibrary* const loaded = run_time_library::load<PulseLibrary>(
        "pulse", 0, [](QLibrary& library, PulseLibrary& functions) {
            return true QUILLBAY_PULSE_FUNCTIONS(QUILLBAY_LOOK_UP);
        });
    return loaded;
}

} // namespace quillbay
