/*
 * Repeats write on the unsent rest until the whole buffer is out, leaving errno set on failure.
 */
#include "descriptor_write.h"

#include <cerrno>

#include <unistd.h>

namespace quillbay {

bool writeAll(int fd, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t done = ::write(fd, data + written, size - written);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            // A zero return sets no errno, so the caller would read a stale one.
            if (done == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return true;
}

} // namespace quillbay
