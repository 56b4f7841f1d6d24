#pragma once

// Memory that the program keeps for use again instead of freeing it (the place of a keyed list's
// destroyed node, the unused tail of a node slab) is marked unusable under AddressSanitizer, so
// that a read or write of it through a stale pointer is reported like a use of freed memory.
// Without AddressSanitizer the marks do nothing and cost nothing.

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LISVERT_ADDRESS_SANITIZER 1
#endif
#endif
#if !defined(LISVERT_ADDRESS_SANITIZER) && defined(__SANITIZE_ADDRESS__)
#define LISVERT_ADDRESS_SANITIZER 1
#endif

#ifdef LISVERT_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace lisvert {

#ifdef LISVERT_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;

// Marks bytes at begin unusable until UnpoisonMemory; begin should be 8-byte aligned.
inline void PoisonMemory(const void* begin, std::size_t bytes) noexcept {
    ASAN_POISON_MEMORY_REGION(begin, bytes);
}
// Makes bytes at begin usable again; memory handed back to where it came from must be usable.
inline void UnpoisonMemory(const void* begin, std::size_t bytes) noexcept {
    ASAN_UNPOISON_MEMORY_REGION(begin, bytes);
}
#else
inline constexpr bool kAddressSanitizer = false;

inline void PoisonMemory(const void*, std::size_t) noexcept {}
inline void UnpoisonMemory(const void*, std::size_t) noexcept {}
#endif

} // namespace lisvert
