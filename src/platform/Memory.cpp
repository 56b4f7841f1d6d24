#include "platform/Memory.h"

#include <cstdint>
#include <new>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <sys/mman.h>
#endif

namespace lisvert::platform {

#if defined(_WIN32)

void* AllocateHugePages(std::size_t bytes) {
    // Committed memory is zero-filled and costs no physical page until it is touched. (Windows'
    // large pages need a privilege that users do not hold.)
    void* block = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void FreeHugePages(void* block, std::size_t) noexcept {
    VirtualFree(block, 0, MEM_RELEASE);
}

#elif defined(__linux__)

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t WholeHugePages(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* AllocateHugePages(std::size_t bytes) {
    // Mapped with a huge page to spare, then cut to the aligned part: only an aligned range of
    // whole huge pages can be backed by them.
    const std::size_t size = WholeHugePages(bytes);
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + size + kHugePage; end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    // Only advice: without it (or with huge pages switched off) the block is plain memory.
    (void)madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeHugePages(void* block, std::size_t bytes) noexcept {
    munmap(block, WholeHugePages(bytes));
}

#else

void* AllocateHugePages(std::size_t bytes) {
    return ::operator new(bytes);
}

void FreeHugePages(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

#endif

} // namespace lisvert::platform
