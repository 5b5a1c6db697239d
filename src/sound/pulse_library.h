/*
 * Keeps one list of PulseAudio function names and makes from it a table of function pointers,
 * through which PulseOutput calls the library. The list is a macro that applies its argument X to
 * one name after another: here X declares a member, and in pulseLibrary() it looks the name up in
 * the loaded library. A function added to the list so gets its member and its lookup together, but
 * a library that lacks it then yields no table at all. PulseOutput::connect tests the table's
 * pointer once, and the members are called without a check after that.
 */
#pragma once

#include <pulse/pulseaudio.h>

namespace quillbay {

// The PulseAudio client functions the sound player calls.
#define QUILLBAY_PULSE_FUNCTIONS(X)                                                                \
    X(pa_threaded_mainloop_new)                                                                    \
    X(pa_threaded_mainloop_free)                                                                   \
    X(pa_threaded_mainloop_start)                                                                  \
    X(pa_threaded_mainloop_stop)                                                                   \
    X(pa_threaded_mainloop_lock)                                                                   \
    X(pa_threaded_mainloop_unlock)                                                                 \
    X(pa_threaded_mainloop_get_api)                                                                \
    X(pa_proplist_new)                                                                             \
    X(pa_proplist_free)                                                                            \
    X(pa_proplist_sets)                                                                            \
    X(pa_context_new_with_proplist)                                                                \
    X(pa_context_unref)                                                                            \
    X(pa_context_connect)                                                                          \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_get_state)                                                                        \
    X(pa_context_set_state_callback)                                                               \
    X(pa_context_get_server_info)                                                                  \
    X(pa_stream_new_with_proplist)                                                                 \
    X(pa_stream_unref)                                                                             \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_set_state_callback)                                                                \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_writable_size)                                                                     \
    X(pa_stream_write)                                                                             \
    X(pa_stream_cork)                                                                              \
    X(pa_stream_flush)                                                                             \
    X(pa_operation_unref)

// PulseAudio's client library, loaded at run time like SDL: a desktop without a
// PulseAudio-speaking server still runs the game, through SDL's other outputs.
struct PulseLibrary {
// The type comes from PulseAudio's own declaration, so a member takes the same arguments as the
// function it stands for; decltype does not evaluate its operand, so nothing is linked. The
// leading :: picks the global function, as the member has the same name: pa_stream_cork becomes a
// pointer member pa_stream_cork, null until looked up.
#define QUILLBAY_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    // The list puts nothing between its entries, so the semicolon must come from the member macro.
    QUILLBAY_PULSE_FUNCTIONS(QUILLBAY_PULSE_MEMBER)
#undef QUILLBAY_PULSE_MEMBER
};

// Loads libpulse on the first call, from any thread; null when it is not installed
// or lacks one of the functions. It stays loaded.
const PulseLibrary* pulseLibrary();

} // namespace quillbay
