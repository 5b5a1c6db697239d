#include "compiled_in_pages.h"

#include <QByteArray>
#include <QFile>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include <unistd.h>

namespace {

const std::uintptr_t Page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));

// Whether the page at `address` is in this process's memory, from the kernel's
// page map (bit 63: present).
bool present(std::uintptr_t address) {
    std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
    if (map == nullptr) {
        return false;
    }
    std::uint64_t entry = 0;
    const bool read =
        std::fseek(map, static_cast<long>(address / Page * sizeof entry), SEEK_SET) == 0 &&
        std::fread(&entry, sizeof entry, 1, map) == 1;
    std::fclose(map);
    return read && (entry >> 63) != 0;
}

struct Span {
    std::uintptr_t first;
    std::uintptr_t size;
};

// Where a compiled-in file lies, found before its pages are looked at: the
// lookup reads the resources' index, whose pages lie near.
Span span(const QResource& resource) {
    return {reinterpret_cast<std::uintptr_t>(resource.data()),
            static_cast<std::uintptr_t>(resource.size())};
}

// The pages a file fills alone that are in memory.
int presentPages(Span file) {
    int count = 0;
    for (std::uintptr_t page = (file.first + Page - 1) & ~(Page - 1);
         page + Page <= file.first + file.size; page += Page) {
        count += present(page) ? 1 : 0;
    }
    return count;
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CompiledInPages, ASoundOnceReadLeavesMemoryAndReadsTheSameAgain) {
    const QString path = QStringLiteral(":/sounds/103.wav");
    const QResource resource(path);
    ASSERT_TRUE(resource.isValid());
    const Span file = span(resource);
    ASSERT_GT(file.size, 16 * Page);
    const QByteArray first = readWhole(path);
    const int pages = static_cast<int>(file.size / Page) - 1;
    ASSERT_GE(presentPages(file), pages);

    // Pages at its ends can share a piece of the file held in memory with the
    // program's other read-only data, which the kernel maps whole as that is
    // read; the rest are gone.
    quillbay::giveBackCompiledInPages(path);
    EXPECT_LE(presentPages(file), pages / 2);
    EXPECT_EQ(readWhole(path), first);
    EXPECT_GE(presentPages(file), pages);
}

TEST(CompiledInPages, AResourceInTheProgramsOwnMemoryIsLeftAlone) {
    QFile rcc(QStringLiteral(MADE_RCC));
    ASSERT_TRUE(rcc.open(QIODevice::ReadOnly));
    const QByteArray made = rcc.readAll();
    ASSERT_TRUE(QResource::registerResource(reinterpret_cast<const uchar*>(made.constData())));
    const QString path = QStringLiteral(":/made/made.txt");
    const QByteArray before = readWhole(path);
    ASSERT_GT(before.size(), qsizetype(8 * Page));

    quillbay::giveBackCompiledInPages(path);
    EXPECT_EQ(readWhole(path), before);
    EXPECT_TRUE(QResource::unregisterResource(reinterpret_cast<const uchar*>(made.constData())));
}

TEST(CompiledInPages, APathOutsideTheResourcesIsNothing) {
    quillbay::giveBackCompiledInPages(QStringLiteral(":/no/such.png"));
    quillbay::giveBackCompiledInPages(QStringLiteral("/etc/hostname"));
}

} // namespace
