#pragma once

#include <cstddef>

namespace lisvert::platform {

// Asks the system to back the whole pages of a large block of memory with huge pages (2 MiB on
// x86-64 Linux) when it first touches them: one page fault instead of hundreds for a block that
// is filled from start to end. Only advice: it changes nothing the program sees, and does
// nothing where the system has no such request.
void AdviseHugePages(void* block, std::size_t bytes);

} // namespace lisvert::platform
