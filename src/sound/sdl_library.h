#pragma once

#include <SDL.h>

namespace quillbay {

// The SDL functions the sound player calls.
#define QUILLBAY_SDL_FUNCTIONS(X)                                                                  \
    X(SDL_SetHint)                                                                                 \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_OpenAudioDevice)                                                                         \
    X(SDL_PauseAudioDevice)                                                                        \
    X(SDL_CloseAudioDevice)                                                                        \
    X(SDL_RWFromConstMem)                                                                          \
    X(SDL_LoadWAV_RW)                                                                              \
    X(SDL_FreeWAV)                                                                                 \
    X(SDL_NewAudioStream)                                                                          \
    X(SDL_FreeAudioStream)                                                                         \
    X(SDL_AudioStreamPut)                                                                          \
    X(SDL_AudioStreamGet)

// SDL2 loaded at run time rather than with the program: it brings PulseAudio's
// client and some thirty other libraries that the first window does not need.
struct SdlLibrary {
#define QUILLBAY_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    QUILLBAY_SDL_FUNCTIONS(QUILLBAY_SDL_MEMBER)
#undef QUILLBAY_SDL_MEMBER
};

// Loads SDL2 on the first call, from any thread; null when it is not installed or
// lacks one of the functions. It stays loaded: its threads may outlive any caller.
const SdlLibrary* sdlLibrary();

} // namespace quillbay
