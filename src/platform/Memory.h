#pragma once

#include <cstddef>

namespace lisvert::platform {

// A large block of memory that the system may back with huge pages (2 MiB on
// x86-64 Linux) when it first touches them: one page fault instead of hundreds for a block that
// is filled from start to end. On Linux the block is aligned to a huge page and rounded up to
// whole ones, which memory that is merely advised cannot be; elsewhere it is plain memory from
// the system. Throws std::bad_alloc when there is none. FreeHugePages takes the size given to
// AllocateHugePages. On Linux a few freed blocks are kept, with their pages, and handed out again
// (a larger one cut to size): a block's contents are therefore whatever they happen to be.
void* AllocateHugePages(std::size_t bytes);
void FreeHugePages(void* block, std::size_t bytes) noexcept;

// Freed memory at the top of the heap is kept for what is asked for next, up to
// tuning::kKeptHeapBytes, instead of being handed back to the system at once, and blocks below
// tuning::kHeapBlockBytes come from the heap: a reader that parses a large file in pieces, and a
// writer that formats runs of clients, free and ask for the same few megabytes again and again,
// and each time the system would clear the pages anew. Called once, at the program's start. Does
// nothing where the C library has no such setting.
void KeepFreedHeap() noexcept;

} // namespace lisvert::platform
