/*
 * Keeps objects under case-insensitive codes in sorted blocks, with new ones first gathered
 * unsorted. A code becomes a probe (folded prefix, length, hash); FindOrAddProbe searches the
 * blocks, then the hash table over Added_, and appends an entry there when both miss. Operations
 * that need the order call SortAdded first, which moves Added_ into the blocks by single inserts
 * or by Rebuild. Blocks_, LastEntries_, Sizes_ and Count_ describe the same entries and must
 * change together. Entries only point at their nodes, which stay put in the slabs, so sorting
 * moves no objects.
 */
#pragma once

// The member definitions of TKeyedList. The lists are instantiated explicitly, once, in the
// source file of their object types (DeclModel.cpp: the declarations and their detail lines),
// which includes this file; every other one includes KeyedList.h and uses those instantiations.

#include "model/Errors.h"
#include "model/KeyedList.h"
#include "model/Text.h"
#include "model/Tr.h"
#include "model/Tuning.h"

#include <algorithm>
#include <memory>
#include <new>

namespace lisvert {

namespace keyed_list {

using tuning::kMaxSlabBytes;
// The most entries a block keeps; Insert splits a block that grows past it.
inline constexpr std::size_t kMaxBlock = tuning::kMaxListBlock;

// Throws EListError "List index out of bounds (index)".
[[noreturn]] void RaiseIndexError(int index);

} // namespace keyed_list

// Uses the place of a deleted node first, then the next place in the newest slab. A full slab is
// left where it is and another is added, so a node's address holds until the node is deleted.
template <class T>
typename TKeyedList<T>::TNode* TKeyedList<T>::TNodeStore::New(std::string_view code) {
    void* slot = nullptr;
    if (!Free_.empty()) {
        slot = Free_.back();
        Free_.pop_back();
    } else {
        // Both are 0 in a new or released store, so the first node also allocates here. Slabs then
        // hold 4, 8, 16 places and so on, up to the limit.
        if (LastUsed_ == LastSize_) {
            // Small lists stay small; large ones take few, large slabs.
            std::size_t size =
                LastSize_ == 0 ? 4
                               : std::min<std::size_t>(LastSize_ * 2,
                                                       keyed_list::kMaxSlabBytes / sizeof(TSlot));
            const std::size_t bytes = size * sizeof(TSlot);
            Slabs_.emplace_back(static_cast<TSlot*>(AllocateLarge(bytes)), TSlabFree{bytes});
            PoisonMemory(Slabs_.back().get(), bytes);
            LastSize_ = size;
            LastUsed_ = 0;
        }
        slot = &Slabs_.back()[LastUsed_++];
    }
    // The place must be unpoisoned before the constructor writes to it.
    UnpoisonMemory(slot, sizeof(TSlot));
    try {
        return new (slot) TNode(code);
    } catch (...) {
        // When the constructor throws, the place holds no node: it is poisoned again and kept for
        // the next call.
        PoisonMemory(slot, sizeof(TSlot));
        Free_.push_back(slot);
        throw;
    }
}

// The memory stays with the list: the place goes on Free_, and the one freed last is used first.
template <class T> void TKeyedList<T>::TNodeStore::Delete(TNode* node) {
    node->~TNode();
    PoisonMemory(node, sizeof(TSlot));
    Free_.push_back(node);
}

// Freeing a slab runs no node destructors, so Clear runs them before it calls this.
template <class T> void TKeyedList<T>::TNodeStore::Release() {
    Slabs_.clear();
    Free_.clear();
    LastSize_ = LastUsed_ = 0;
}

// Code stays a view of the caller's text, which must outlive the probe. Codes that differ only in
// case, such as ab1 and AB1, get the same prefix, length and hash.
template <class T> TKeyedList<T>::TProbe::TProbe(std::string_view code) : Code(code) {
    // One pass over the folded code gives its prefix, its length and its hash (FNV-1a).
    unsigned char prefix[16] = {};
    std::size_t length = 0;
    std::uint64_t hash = 14695981039346656037u;
    auto put = [&](unsigned char byte) {
        // Bytes after the sixteenth count only towards the length and the hash.
        if (length < sizeof prefix)
            prefix[length] = byte;
        ++length;
        hash = (hash ^ byte) * 1099511628211u;
    };
    // Plain ASCII codes are folded here without calling FoldCase. Both ways must fold ASCII
    // letters alike, or codes with and without other characters would not sort consistently. The
    // length counts folded bytes, not code.size().
    if (std::all_of(code.begin(), code.end(), [](char ch) { return (ch & 0x80) == 0; })) {
        for (char ch : code)
            put(static_cast<unsigned char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch));
    } else {
        for (char ch : FoldCase(code))
            put(static_cast<unsigned char>(ch));
    }
    // The first byte ends up highest, so comparing the numbers compares the bytes in order: AB1
    // gives 0x4142310000000000 and 0. Unused bytes stay zero, and the length then tells a short
    // code from one that really ends in zero bytes.
    auto word = [&](std::size_t from) {
        std::uint64_t value = 0;
        for (std::size_t i = from; i < from + 8; ++i)
            value = value << 8 | prefix[i];
        return value;
    };
    Prefix = {word(0), word(8)};
    Length = static_cast<std::uint32_t>(length);
    Hash = hash;
}

template <class T>
int TKeyedList<T>::Compare(const TPrefix& prefixA, std::uint32_t lengthA, std::string_view codeA,
                           const TPrefix& prefixB, std::uint32_t lengthB, std::string_view codeB) {
    if (prefixA != prefixB)
        return prefixA < prefixB ? -1 : 1;
    // Equal prefixes of folded codes that fit in them: the shorter code is the other's start.
    if (lengthA <= 16 && lengthB <= 16)
        return lengthA == lengthB ? 0 : lengthA < lengthB ? -1 : 1;
    // At least one code runs past its prefix, so the texts decide. CompareText must order codes as
    // their folded bytes do, or it would contradict the prefixes.
    return CompareText(codeA, codeB);
}

// The prefixes are tested before Compare is called, because fetching the argument Code.View()
// already reads the node. Most steps of a search on differing prefixes thus stay inside the entry
// array.
template <class T> bool TKeyedList<T>::Less(const TEntry& entry, const TProbe& probe) {
    if (entry.Prefix != probe.Prefix)
        return entry.Prefix < probe.Prefix;
    return Compare(entry.Prefix, entry.Length, entry.Node->Code.View(), probe.Prefix, probe.Length,
                   probe.Code) < 0;
}

// The order of Less, between two entries. Blocks are sorted with this one and searched with the
// other, so the two must agree.
template <class T> bool TKeyedList<T>::EntryLess(const TEntry& a, const TEntry& b) {
    if (a.Prefix != b.Prefix)
        return a.Prefix < b.Prefix;
    return Compare(a.Prefix, a.Length, a.Node->Code.View(), b.Prefix, b.Length,
                   b.Node->Code.View()) < 0;
}

// Reads the node only for codes of more than sixteen folded bytes; up to that length, prefix and
// length settle it.
template <class T> bool TKeyedList<T>::Same(const TEntry& entry, const TProbe& probe) {
    return entry.Prefix == probe.Prefix && entry.Length == probe.Length &&
           (probe.Length <= 16 || CompareText(entry.Node->Code.View(), probe.Code) == 0);
}

template <class T>
typename TKeyedList<T>::TPos TKeyedList<T>::LowerBound(const TEntry& entry) const {
    // The first block whose last key is not below the entry's, then the place inside it.
    auto block = std::lower_bound(LastEntries_.begin(), LastEntries_.end(), entry, EntryLess);
    // A key above all entries belongs at the end of the last block. An empty list gives {0, 0},
    // where Insert makes the first block.
    if (block == LastEntries_.end())
        return LastEntries_.empty() ? TPos{0, 0}
                                    : TPos{LastEntries_.size() - 1, Blocks_.back().size()};
    auto b = static_cast<std::size_t>(block - LastEntries_.begin());
    const TBlock& entries = Blocks_[b];
    auto at = std::lower_bound(entries.begin(), entries.end(), entry, EntryLess);
    return {b, static_cast<std::size_t>(at - entries.begin())};
}

// The same search for a code that has no node yet. The position may lie past the end of a block,
// so callers test it with IsAt before reading the entry.
template <class T>
typename TKeyedList<T>::TPos TKeyedList<T>::LowerBound(const TProbe& probe) const {
    auto block = std::lower_bound(LastEntries_.begin(), LastEntries_.end(), probe, Less);
    if (block == LastEntries_.end())
        return LastEntries_.empty() ? TPos{0, 0}
                                    : TPos{LastEntries_.size() - 1, Blocks_.back().size()};
    auto b = static_cast<std::size_t>(block - LastEntries_.begin());
    const TBlock& entries = Blocks_[b];
    auto at = std::lower_bound(entries.begin(), entries.end(), probe, Less);
    return {b, static_cast<std::size_t>(at - entries.begin())};
}

template <class T> bool TKeyedList<T>::IsAt(TPos pos, const TProbe& probe) const {
    if (pos.first >= Blocks_.size() || pos.second >= Blocks_[pos.first].size())
        return false;
    return Same(Blocks_[pos.first][pos.second], probe);
}

// Adds the sizes of the blocks before pos.first to the offset. i & (~i + 1) is the lowest set bit
// of i, so for block 6 the loop adds Sizes_[6] (blocks 4 and 5) and Sizes_[4] (blocks 0 to 3).
template <class T> int TKeyedList<T>::IndexOf(TPos pos) const {
    int index = static_cast<int>(pos.second);
    for (std::size_t i = pos.first; i > 0; i -= i & (~i + 1))
        index += Sizes_[i];
    return index;
}

// The index must be from 0 to Count_ - 1. With block sizes 3, 2 and 4 the tree holds 3, 5, 4; for
// index 6 step 2 passes five entries and leaves 1, step 1 does not fit, and the result is {2, 1}.
template <class T> typename TKeyedList<T>::TPos TKeyedList<T>::PosOf(int index) const {
    // Descend the Fenwick tree to the block that holds the entry.
    std::size_t block = 0;
    std::size_t step = 1;
    while (step * 2 <= Blocks_.size())
        step *= 2;
    for (; step > 0; step /= 2) {
        std::size_t next = block + step;
        if (next <= Blocks_.size() && Sizes_[next] <= index) {
            block = next;
            index -= Sizes_[next];
        }
    }
    return {block, static_cast<std::size_t>(index)};
}

// SortAdded comes before the check because Count_ leaves out the added entries.
template <class T> const typename TKeyedList<T>::TEntry& TKeyedList<T>::At(int index) const {
    SortAdded();
    if (index < 0 || index >= Count_)
        keyed_list::RaiseIndexError(index);
    TPos pos = PosOf(index);
    return Blocks_[pos.first][pos.second];
}

// ForEachIn returns earlier when from >= to, so to needs no lower bound here.
template <class T> void TKeyedList<T>::CheckRange(int from, int to) const {
    if (from < 0 || from >= Count_)
        keyed_list::RaiseIndexError(from);
    if (to > Count_)
        keyed_list::RaiseIndexError(to);
}

// Builds the tree in one pass: each slot is complete when reached and hands its sum to its parent.
// Block sizes 3, 2 and 4 give 3, 5 and 4. Needed whenever the number of blocks changes, since
// later blocks then move to other slots.
template <class T> void TKeyedList<T>::RebuildSizes() const {
    Sizes_.assign(Blocks_.size() + 1, 0);
    for (std::size_t i = 1; i <= Blocks_.size(); ++i) {
        Sizes_[i] += static_cast<int>(Blocks_[i - 1].size());
        if (std::size_t parent = i + (i & (~i + 1)); parent <= Blocks_.size())
            Sizes_[parent] += Sizes_[i];
    }
}

// pos must come from LowerBound for this same entry, with no change to the blocks in between, or
// the order is lost.
template <class T>
typename TKeyedList<T>::TPos TKeyedList<T>::Insert(TPos pos, TEntry entry) const {
    if (Blocks_.empty()) {
        Blocks_.emplace_back();
        LastEntries_.emplace_back();
        RebuildSizes();
    }
    TBlock& block = Blocks_[pos.first];
    // Taken before the insertion, which makes the block longer.
    bool last = pos.second == block.size();
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(pos.second), entry);
    ++Count_;
    if (last)
        LastEntries_[pos.first] = block.back();
    if (block.size() <= keyed_list::kMaxBlock) {
        // Adds one to each slot whose sum includes this block: for block 4 of 8 these are slots 5,
        // 6 and 8.
        for (std::size_t i = pos.first + 1; i <= Blocks_.size(); i += i & (~i + 1))
            ++Sizes_[i];
        return pos;
    }
    // Split the full block in two halves.
    constexpr std::size_t half = keyed_list::kMaxBlock / 2;
    TBlock upper(block.begin() + half, block.end());
    block.resize(half);
    const auto at = static_cast<std::ptrdiff_t>(pos.first);
    // The old last entry now closes the upper half, so the lower half's last goes in before it.
    // This must precede the insertion into Blocks_, which may leave the reference block dangling.
    LastEntries_.insert(LastEntries_.begin() + at, block.back());
    Blocks_.insert(Blocks_.begin() + at + 1, std::move(upper));
    RebuildSizes();
    // An entry at offset half has become the first of the upper block.
    return pos.second < half ? pos : TPos{pos.first + 1, pos.second - half};
}

template <class T> void TKeyedList<T>::Erase(TPos pos) {
    TBlock& block = Blocks_[pos.first];
    TNode* node = block[pos.second].Node;
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(pos.second));
    --Count_;
    // An empty block cannot stay, because each block needs a last entry in LastEntries_.
    if (block.empty()) {
        Blocks_.erase(Blocks_.begin() + static_cast<std::ptrdiff_t>(pos.first));
        LastEntries_.erase(LastEntries_.begin() + static_cast<std::ptrdiff_t>(pos.first));
        RebuildSizes();
    } else {
        // After the removal the offset equals the size only if the last entry went.
        if (pos.second == block.size())
            LastEntries_[pos.first] = block.back();
        for (std::size_t i = pos.first + 1; i <= Blocks_.size(); i += i & (~i + 1))
            --Sizes_[i];
    }
    Nodes_.Delete(node);
}

// Walks from the code's slot to the next ones until a free slot ends the search. IndexAdded keeps
// at least half the slots free, so one is always met.
template <class T>
typename TKeyedList<T>::TNode* TKeyedList<T>::FindAdded(const TProbe& probe) const {
    if (Added_.empty())
        return nullptr;
    const auto hash = static_cast<std::uint32_t>(probe.Hash >> 32);
    const std::size_t mask = AddedSlots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        std::uint64_t at = AddedSlots_[slot];
        if (at == 0)
            return nullptr;
        // The stored half of the hash rules out most other codes without reading the entry; equal
        // halves may still belong to different codes, so Same decides.
        if (at >> 32 == hash) {
            const TEntry& entry = Added_[static_cast<std::uint32_t>(at) - 1];
            if (Same(entry, probe))
                return entry.Node;
        }
    }
}

template <class T> void TKeyedList<T>::IndexAdded(std::uint32_t hash, std::size_t index) const {
    // At most half full, so that probe sequences stay short.
    if ((index + 1) * 2 > AddedSlots_.size()) {
        // Sizes run 64, 128, 256 and so on: the masks need powers of two. The 33rd entry, index
        // 32, gives 66 > 64 and doubles the table. Slots carry hash and index, so moving them
        // reads no entries.
        TSlots old(std::max<std::size_t>(64, AddedSlots_.size() * 2), 0);
        old.swap(AddedSlots_);
        for (std::uint64_t at : old)
            if (at != 0)
                IndexAdded(static_cast<std::uint32_t>(at >> 32),
                           static_cast<std::uint32_t>(at) - 1);
    }
    const std::size_t mask = AddedSlots_.size() - 1;
    std::size_t slot = hash & mask;
    while (AddedSlots_[slot] != 0)
        slot = (slot + 1) & mask;
    AddedSlots_[slot] = std::uint64_t{hash} << 32 | (index + 1);
}

template <class T> void TKeyedList<T>::Rebuild() const {
    // The added entries sorted, merged with the blocks' entries; each step frees what it no
    // longer needs, so that a million entries are held about twice at most.
    TEntries all;
    // A lambda, not the function's address, so that the comparison is inlined into the sort.
    const auto less = [](const TEntry& a, const TEntry& b) { return EntryLess(a, b); };
    // No code is in both Added_ and the blocks, since FindOrAddProbe looks in both before adding;
    // the merge therefore needs no check for duplicates.
    std::sort(Added_.begin(), Added_.end(), less);
    if (Count_ == 0) {
        all.swap(Added_);
    } else {
        all.reserve(static_cast<std::size_t>(Count_) + Added_.size());
        for (TBlock& block : Blocks_) {
            all.insert(all.end(), block.begin(), block.end());
            // Swapping with an empty vector gives the memory back at once, which clear() would
            // not.
            TBlock().swap(block);
        }
        const auto sorted = static_cast<std::ptrdiff_t>(all.size());
        all.insert(all.end(), Added_.begin(), Added_.end());
        TEntries().swap(Added_);
        std::inplace_merge(all.begin(), all.begin() + sorted, all.end(), less);
    }

    // Blocks three quarters full leave room for later insertions without splits.
    constexpr std::size_t fill = keyed_list::kMaxBlock * 3 / 4;
    Blocks_.clear();
    LastEntries_.clear();
    // Rounds up, so a partly filled last block is counted too: with a fill of 6, 13 entries need
    // 18 / 6 = 3 blocks.
    Blocks_.reserve((all.size() + fill - 1) / fill);
    for (std::size_t from = 0; from < all.size(); from += fill) {
        auto first = all.begin() + static_cast<std::ptrdiff_t>(from);
        auto last = all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), from + fill));
        Blocks_.emplace_back(first, last);
        LastEntries_.push_back(Blocks_.back().back());
    }
    Count_ = static_cast<int>(all.size());
    RebuildSizes();
}

template <class T> void TKeyedList<T>::SortAdded() const {
    // Pairs with the release store at the end: a thread that sees false here also sees the sorted
    // blocks.
    if (!HasAdded_.load(std::memory_order_acquire))
        return;
    std::lock_guard lock(SortMutex_);
    // Another thread may have done the sorting while this one waited for the lock.
    if (Added_.empty())
        return;
    // The slots hold indexes into the unsorted Added_, which mean nothing once its entries are
    // moved.
    TSlots().swap(AddedSlots_);
    // A few codes go in one by one; many are sorted together and merged in one pass.
    if (Added_.size() * 16 < static_cast<std::size_t>(Count_) || Added_.size() < 16) {
        for (const TEntry& entry : Added_)
            Insert(LowerBound(entry), entry);
    } else {
        Rebuild();
    }
    TEntries().swap(Added_);
    // Comes last, so that no thread skips the lock before the blocks are complete.
    HasAdded_.store(false, std::memory_order_release);
}

template <class T> bool TKeyedList<T>::Find(std::string_view code, int& index) const {
    SortAdded();
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    // Holds for an absent code too: one that sorts after all others gets Count_.
    index = IndexOf(pos);
    return IsAt(pos, probe);
}

template <class T> int TKeyedList<T>::IndexOf(std::string_view code) const {
    int index = 0;
    return Find(code, index) ? index : -1;
}

template <class T> int TKeyedList<T>::AddCode(std::string_view code) {
    SortAdded();
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    if (IsAt(pos, probe))
        throw EListError(Tr("DeclModel", "String list does not allow duplicates"));
    TNode* node = Nodes_.New(code);
    // Insert may split the block, so the index comes from the position it returns, not from pos.
    return IndexOf(Insert(pos, TEntry{probe.Prefix, probe.Length, node}));
}

template <class T> T& TKeyedList<T>::FindOrAddCode(std::string_view code) {
    return FindOrAddProbe(TProbe(code));
}

// Asks for the slot where FindAdded starts; without a table there is nothing to fetch.
template <class T> void TKeyedList<T>::Prefetch(const TProbe& probe) const {
    if (!AddedSlots_.empty())
        __builtin_prefetch(
            &AddedSlots_[static_cast<std::uint32_t>(probe.Hash >> 32) & (AddedSlots_.size() - 1)]);
}

// Searches the blocks without SortAdded, so that a run of new codes stays unsorted until the order
// is needed. It changes Added_ without taking the lock, so no other thread may use the list
// meanwhile. The reference returned survives later additions and sorting, because nodes do not
// move.
template <class T> T& TKeyedList<T>::FindOrAddProbe(const TProbe& probe) {
    if (Count_ > 0) {
        TPos pos = LowerBound(probe);
        if (IsAt(pos, probe))
            return Blocks_[pos.first][pos.second].Node->Object;
    }
    if (TNode* added = FindAdded(probe))
        return added->Object;
    TNode* node = Nodes_.New(probe.Code);
    Added_.push_back(TEntry{probe.Prefix, probe.Length, node});
    HasAdded_.store(true, std::memory_order_release);
    IndexAdded(static_cast<std::uint32_t>(probe.Hash >> 32), Added_.size() - 1);
    return node->Object;
}

// An entry is either in a block or in Added_, so the two loops destroy each node once. They must
// run before Release, which frees the memory the entries point to.
template <class T> void TKeyedList<T>::Clear() {
    for (TBlock& block : Blocks_)
        for (TEntry& entry : block)
            entry.Node->~TNode();
    for (TEntry& entry : Added_)
        entry.Node->~TNode();
    HasAdded_.store(false, std::memory_order_release);
    TEntries().swap(Added_);
    TSlots().swap(AddedSlots_);
    Nodes_.Release();
    Blocks_.clear();
    LastEntries_.clear();
    Sizes_.clear();
    Count_ = 0;
}

// Entries and slabs change hands together, so every pointer still leads into its own list's slabs.
// The mutexes stay with their lists and are not taken.
template <class T> void TKeyedList<T>::Swap(TKeyedList& other) noexcept {
    Blocks_.swap(other.Blocks_);
    LastEntries_.swap(other.LastEntries_);
    Sizes_.swap(other.Sizes_);
    std::swap(Count_, other.Count_);
    Added_.swap(other.Added_);
    AddedSlots_.swap(other.AddedSlots_);
    const bool added = HasAdded_.load(std::memory_order_acquire);
    HasAdded_.store(other.HasAdded_.load(std::memory_order_acquire), std::memory_order_release);
    other.HasAdded_.store(added, std::memory_order_release);
    Nodes_.Slabs_.swap(other.Nodes_.Slabs_);
    std::swap(Nodes_.LastSize_, other.Nodes_.LastSize_);
    std::swap(Nodes_.LastUsed_, other.Nodes_.LastUsed_);
    Nodes_.Free_.swap(other.Nodes_.Free_);
}

template <class T> void TKeyedList<T>::Delete(int index) {
    SortAdded();
    // Checked first, because PosOf would turn a bad index into a position outside the blocks.
    if (index < 0 || index >= Count_)
        keyed_list::RaiseIndexError(index);
    Erase(PosOf(index));
}

template <class T> void TKeyedList<T>::DeleteSorted(const std::vector<int>& indexes) {
    SortAdded();
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i] < 0 || indexes[i] >= Count_ || (i > 0 && indexes[i] <= indexes[i - 1]))
            keyed_list::RaiseIndexError(indexes[i]);
    if (indexes.empty())
        return;
    // The entries go in one pass over the blocks; their nodes, which lie anywhere, after it,
    // each asked for a few ahead.
    std::vector<TNode*> gone;
    gone.reserve(indexes.size());
    // next is the place in indexes of the next entry to drop, index the entry's number across all
    // blocks. Dropping 1 and 3 from a single block of five moves entries 2 and 4 down and leaves
    // kept at 3.
    std::size_t next = 0;
    int index = 0;
    for (TBlock& block : Blocks_) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < block.size(); ++i, ++index) {
            if (next < indexes.size() && indexes[next] == index) {
                gone.push_back(block[i].Node);
                ++next;
            } else {
                block[kept++] = block[i];
            }
        }
        block.resize(kept);
    }
    // Empty blocks must go before LastEntries_ is refilled, since back() needs an entry.
    std::erase_if(Blocks_, [](const TBlock& block) { return block.empty(); });
    LastEntries_.clear();
    for (const TBlock& block : Blocks_)
        LastEntries_.push_back(block.back());
    Count_ -= static_cast<int>(indexes.size());
    RebuildSizes();
    constexpr std::size_t ahead = tuning::kPrefetchAhead;
    for (std::size_t i = 0; i < gone.size(); ++i) {
        if (i + ahead < gone.size())
            __builtin_prefetch(gone[i + ahead]);
        Nodes_.Delete(gone[i]);
    }
}

// One search serves both the test and the removal. Even when the code is absent, codes added
// earlier have been sorted in.
template <class T> bool TKeyedList<T>::DeleteByCode(std::string_view code) {
    SortAdded();
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    if (!IsAt(pos, probe))
        return false;
    Erase(pos);
    return true;
}

} // namespace lisvert
