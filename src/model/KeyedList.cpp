#include "model/KeyedList.h"

#include "model/Errors.h"
#include "model/KeyedListImpl.h"
#include "model/Text.h"
#include "model/Tr.h"

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>

namespace lisvert {

namespace {

using tuning::kLargeBlockBytes;

void* NewBlock(std::size_t bytes) {
    return ::operator new(bytes);
}
void DeleteBlock(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

// The installed source of large blocks, and how many of its blocks are in use.
TLargeBlockSource LargeBlocks{&NewBlock, &DeleteBlock};
std::atomic<long> LargeBlocksInUse{0};

} // namespace

namespace keyed_list {

// The keyed lists' texts keep the context they have in the catalogues.
[[noreturn]] void RaiseIndexError(int index) {
    throw EListError(
        FormatText(Tr("DeclModel", "List index out of bounds (%1)"), {std::to_string(index)}));
}

} // namespace keyed_list

void SetLargeBlockSource(const TLargeBlockSource& source) {
    // A block must go back where it came from.
    if (LargeBlocksInUse.load() != 0)
        throw std::logic_error("SetLargeBlockSource while large blocks are in use");
    LargeBlocks = source;
}

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlockBytes)
        return ::operator new(bytes);
    void* block = LargeBlocks.Allocate(bytes);
    ++LargeBlocksInUse;
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < kLargeBlockBytes) {
        ::operator delete(block);
        return;
    }
    --LargeBlocksInUse;
    LargeBlocks.Free(block, bytes);
}

} // namespace lisvert
