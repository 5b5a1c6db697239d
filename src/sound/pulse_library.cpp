#include "pulse_library.h"

#include <dlfcn.h>

namespace quillbay {
namespace {

const PulseLibrary* load() {
    void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    static PulseLibrary library;
    bool complete = true;
#define QUILLBAY_PULSE_LOOKUP(name)                                                                \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                      \
    complete = complete && library.name != nullptr;
    QUILLBAY_PULSE_FUNCTIONS(QUILLBAY_PULSE_LOOKUP)
#undef QUILLBAY_PULSE_LOOKUP
    return complete ? &library : nullptr;
}

} // namespace

const PulseLibrary* pulseLibrary() {
    static const PulseLibrary* const library = load();
    return library;
}

} // namespace quillbay
