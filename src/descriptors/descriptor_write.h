#pragma once

#include <cstddef>

#include <sys/types.h>

namespace quillbay {

// Writes `size` bytes of `data` to `fd`: all of them, as far as the
// descriptor takes them without waiting. A write cut short by a signal goes
// on; a descriptor that would block (a full pipe set non-blocking) ends the
// writing there. Returns how many bytes were written, or -1 when the writing
// failed (errno says why), so a blocking descriptor has had all or failed.
// The score files write through it, and the browser its replies to the game.
ssize_t writeAvailable(int fd, const char* data, std::size_t size);

} // namespace quillbay
