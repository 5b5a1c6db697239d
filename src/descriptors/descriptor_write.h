#pragma once

#include <cstddef>

namespace quillbay {

// Writes all `size` bytes of `data` to `fd`: a write that takes only some of
// them (cut short by a signal, a disk nearly full) is followed by one for the
// rest. False when the writing failed (errno says why). The score files save
// through it.
bool writeAll(int fd, const char* data, std::size_t size);

} // namespace quillbay
