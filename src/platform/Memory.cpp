#include "platform/Memory.h"

#include "model/MemoryPoison.h"
#include "model/Tuning.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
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

// Freed blocks kept for the next ones. A fresh page costs a fault and the system's clearing of
// it, the larger part of what filling a new block costs; and the blocks come in the same sizes
// again and again (a list's growing arrays, once per declaration read). A few are kept, up to
// a total, each with its pages as they were.
class TFreedBlocks {
public:
    // A kept block of at least size bytes, cut to size; null when none is kept.
    void* Take(std::size_t size) {
        std::lock_guard lock(Mutex_);
        std::size_t best = kSlots;
        for (std::size_t i = 0; i < kSlots; ++i)
            if (Kept_[i].Block && Kept_[i].Size >= size &&
                (best == kSlots || Kept_[i].Size < Kept_[best].Size))
                best = i;
        if (best == kSlots)
            return nullptr;
        TKept kept = std::exchange(Kept_[best], TKept{});
        KeptBytes_ -= kept.Size;
        // Usable again, and no mark left behind on what goes back to the system.
        UnpoisonMemory(kept.Block, kept.Size);
        if (kept.Size > size)
            munmap(static_cast<char*>(kept.Block) + size, kept.Size - size);
        return kept.Block;
    }
    // Keeps a block of size bytes, unless that would keep too much.
    bool Keep(void* block, std::size_t size) noexcept {
        std::lock_guard lock(Mutex_);
        if (KeptBytes_ + size > kMaxBytes)
            return false;
        for (TKept& kept : Kept_)
            if (!kept.Block) {
                kept = {block, size};
                KeptBytes_ += size;
                // Nothing may use a kept block until it is handed out again.
                PoisonMemory(block, size);
                return true;
            }
        return false;
    }

private:
    static constexpr std::size_t kSlots = tuning::kKeptLargeBlocks;
    static constexpr std::size_t kMaxBytes = tuning::kKeptLargeBytes;
    struct TKept {
        void* Block = nullptr;
        std::size_t Size = 0;
    };
    std::mutex Mutex_;
    TKept Kept_[kSlots];
    std::size_t KeptBytes_ = 0;
};

TFreedBlocks FreedBlocks;

} // namespace

void* AllocateHugePages(std::size_t bytes) {
    const std::size_t size = WholeHugePages(bytes);
    if (void* kept = FreedBlocks.Take(size))
        return kept;
    // Mapped with a huge page to spare, then cut to the aligned part: only an aligned range of
    // whole huge pages can be backed by them.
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
    const std::size_t size = WholeHugePages(bytes);
    if (!FreedBlocks.Keep(block, size))
        munmap(block, size);
}

#else

void* AllocateHugePages(std::size_t bytes) {
    return ::operator new(bytes);
}

void FreeHugePages(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

#endif

void KeepFreedHeap() noexcept {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(tuning::kKeptHeapBytes));
    // Setting the one fixes the other too, where it would have grown with the blocks freed:
    // blocks of up to a few megabytes (a piece's text, a run of formatted clients) come from
    // the heap, and use its kept pages again.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(tuning::kHeapBlockBytes));
#endif
}

} // namespace lisvert::platform
