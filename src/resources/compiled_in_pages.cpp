#include "compiled_in_pages.h"

#include <QResource>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace quillbay {
namespace {

// A read of one page of a file maps its neighbours too: the kernel maps the
// piece of the file held in memory together (up to 64 KiB, aligned in the
// file) and, around it, up to 64 KiB of the address space (aligned there).
constexpr std::uintptr_t FaultAround = 64 * 1024;

struct Span {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

// The read-only segments of the program and the libraries it started with:
// their pages are the files' own, never written (relocations are written to
// other pages), so dropping them loses nothing. Found before main, while one
// thread runs: the search takes the lock a library's loading holds, and the
// sound thread loads its libraries while the first pictures are decoded.
std::vector<Span> findReadOnlySegments() {
    std::vector<Span> found;
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* data) {
            auto& segments = *static_cast<std::vector<Span>*>(data);
            const auto relocatedIn = [object](Span segment) {
                for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& header = object->dlpi_phdr[i];
                    const std::uintptr_t start = object->dlpi_addr + header.p_vaddr;
                    if (header.p_type == PT_GNU_RELRO && start < segment.end &&
                        start + header.p_memsz > segment.start) {
                        return true;
                    }
                }
                return false;
            };
            for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = object->dlpi_phdr[i];
                const std::uintptr_t start = object->dlpi_addr + header.p_vaddr;
                const Span segment{start, start + header.p_filesz};
                if (header.p_type == PT_LOAD && header.p_flags == PF_R && !relocatedIn(segment)) {
                    segments.push_back(segment);
                }
            }
            return 0;
        },
        &found);
    return found;
}

const std::vector<Span> readOnlySegments = findReadOnlySegments();

// The read-only segment that holds `address`; empty anywhere else, as for
// memory the program made.
Span readOnlySegment(std::uintptr_t address) {
    const auto found =
        std::find_if(readOnlySegments.begin(), readOnlySegments.end(), [address](Span segment) {
            return address >= segment.start && address < segment.end;
        });
    return found != readOnlySegments.end() ? *found : Span{};
}

} // namespace

void giveBackCompiledInPages(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr || resource.size() <= 0) {
        return;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(resource.data());
    const Span segment = readOnlySegment(first);
    if (segment.end == 0) {
        return;
    }
    // The file's pages and the neighbours its reading mapped, within the segment.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t last = first + static_cast<std::uintptr_t>(resource.size());
    const std::uintptr_t start =
        std::max((first & ~(FaultAround - 1)) - std::min(first, FaultAround),
                 (segment.start + page - 1) & ~(page - 1));
    const std::uintptr_t end = std::min(
        ((last + FaultAround - 1) & ~(FaultAround - 1)) + FaultAround, segment.end & ~(page - 1));
    if (end > start) {
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

} // namespace quillbay
