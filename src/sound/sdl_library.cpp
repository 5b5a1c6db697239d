#include "sdl_library.h"

#include <dlfcn.h>

namespace quillbay {
namespace {

const SdlLibrary* load() {
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    static SdlLibrary library;
    bool complete = true;
#define QUILLBAY_SDL_LOOKUP(name)                                                                  \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                      \
    complete = complete && library.name != nullptr;
    QUILLBAY_SDL_FUNCTIONS(QUILLBAY_SDL_LOOKUP)
#undef QUILLBAY_SDL_LOOKUP
    return complete ? &library : nullptr;
}

} // namespace

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* const library = load();
    return library;
}

} // namespace quillbay
