#include "platform/Memory.h"

#include "model/MemoryPoison.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace lisvert {
namespace {

// A freed large block that is kept for use again cannot be read or written through a stale
// pointer until it is handed out again, and then all of it is the new owner's.
TEST(MemoryDeathTest, AKeptBlockIsPoisonedUntilItIsHandedOutAgain) {
#if !defined(__linux__)
    GTEST_SKIP() << "freed blocks are kept on Linux only";
#endif
    if (!kAddressSanitizer)
        GTEST_SKIP() << "the marks are seen by the address sanitizer only";
    constexpr std::size_t kBytes = std::size_t{4} << 20;
    auto* block = static_cast<char*>(platform::AllocateHugePages(kBytes));
    block[0] = 1;
    platform::FreeHugePages(block, kBytes);
    volatile char* stale = block;
    EXPECT_DEATH(stale[kBytes / 2] = 2, "use-after-poison");

    auto* again = static_cast<char*>(platform::AllocateHugePages(kBytes));
    EXPECT_EQ(again, block) << "the kept block is handed out again";
    again[0] = 3;
    again[kBytes - 1] = 4;
    platform::FreeHugePages(again, kBytes);
}

} // namespace
} // namespace lisvert
