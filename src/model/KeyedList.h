#pragma once

#include "model/MemoryPoison.h"
#include "model/Tuning.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace lisvert {

// Where the keyed lists take their blocks of 2 MiB and more: the node slabs of a large list, its
// table of new codes and their hash table. The program installs the platform's huge-page memory
// (platform/Memory.h), so that filling a list of a million objects takes few page faults; by
// default the blocks come from operator new. Install it before any list exists: a block goes
// back to the source it came from. A throwing Allocate throws std::bad_alloc.
struct TLargeBlockSource {
    void* (*Allocate)(std::size_t bytes);
    void (*Free)(void* block, std::size_t bytes) noexcept;
};
void SetLargeBlockSource(const TLargeBlockSource& source);

// A block for a keyed list: of 2 MiB and more from the installed source, smaller ones from
// operator new. FreeLarge takes the size given to AllocateLarge.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes) noexcept;

// An allocator for the keyed lists' large arrays, through AllocateLarge.
template <class T> struct TLargeAllocator {
    using value_type = T;
    TLargeAllocator() = default;
    template <class U> TLargeAllocator(const TLargeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }
    friend bool operator==(const TLargeAllocator&, const TLargeAllocator&) { return true; }
};

// A sorted keyed list that owns its objects. Codes compare without regard to letter case and
// are unique. The entries are kept in sorted blocks of bounded size with a Fenwick tree over
// the block sizes, so search, insertion, deletion and access by index cost O(log n) plus a
// bounded shift inside one block. FindOrAddCode does not place a new code at once: it collects
// new codes unsorted (found again through a hash table) and sorts them into the blocks in one
// go at the next operation that needs the order, so a million codes read from a file cost one
// sort. The objects live in slabs of the list's own, not in an allocation each.
//
// The const operations may do that sorting too. They do it under a lock, so that threads that
// only read may share a list that was filled without a final SortAdded; readers of files call
// SortAdded when their file is read, which leaves the list settled.
template <class T> class TKeyedList {
public:
    TKeyedList() = default;
    TKeyedList(const TKeyedList&) = delete;
    TKeyedList& operator=(const TKeyedList&) = delete;
    virtual ~TKeyedList() { Clear(); }

    // Another thread may be sorting the new codes in (see SortAdded): then under its lock.
    int Count() const {
        if (!HasAdded_.load(std::memory_order_acquire))
            return Count_;
        std::lock_guard lock(SortMutex_);
        return Count_ + static_cast<int>(Added_.size());
    }

    // The code stored at index; throws EListError when the index is out of bounds. It stays
    // valid as long as its entry.
    std::string_view Code(int index) const { return At(index).Node->Code.View(); }

    // Binary search: true when present; index is then the entry's index, otherwise the
    // index at which code would be inserted.
    bool Find(std::string_view code, int& index) const;

    // Index of code, or -1.
    int IndexOf(std::string_view code) const;

    // Inserts a new empty object under an absent code; gives its index. A present code throws
    // EListError "String list does not allow duplicates" and adds nothing.
    int AddCode(std::string_view code);

    // The object stored under code; a new empty one is added when the code is absent.
    T& FindOrAddCode(std::string_view code);

    // Sorts the codes added by FindOrAddCode into their places.
    void SortAdded() const;

    // Frees every object, then empties the list.
    virtual void Clear();
    // Exchanges the entries and objects of two lists. Neither may be in use on another thread.
    void Swap(TKeyedList& other) noexcept;

    // Frees the object at index and removes its entry; out of bounds throws EListError.
    virtual void Delete(int index);

    // Frees the objects at the given indexes, which increase strictly, and removes their entries
    // in one pass over the list. An index out of bounds or out of order throws EListError and
    // deletes nothing.
    void DeleteSorted(const std::vector<int>& indexes);

    // Deletes the entry of code; false (and nothing changed) when absent.
    bool DeleteByCode(std::string_view code);

    // Calls f(code, object) for every entry in index order; code is a std::string_view.
    template <class F> void ForEach(F&& f) const {
        SortAdded();
        ForEachIn(0, Count_, std::forward<F>(f));
    }

    // Calls f(code, object) for the entries from index from up to, not including, to, in index
    // order; an index out of bounds throws EListError. Threads may walk parts of a settled
    // list at the same time.
    template <class F> void ForEachIn(int from, int to, F&& f) const {
        SortAdded();
        if (from >= to)
            return;
        CheckRange(from, to);
        // The objects lie in the order they were added, not in index order: asking for the
        // next ones early hides most of the wait for memory on a large list. A node spans
        // several cache lines, and a long code lies outside it: the node is asked for first,
        // its code's text when the node has arrived.
        constexpr std::size_t ahead = tuning::kWalkAhead, codeAhead = tuning::kWalkCodeAhead;
        auto nodeAt = [this](std::size_t b, std::size_t i) -> const TNode* {
            for (; b < Blocks_.size(); ++b) {
                if (i < Blocks_[b].size())
                    return Blocks_[b][i].Node;
                i -= Blocks_[b].size();
            }
            return nullptr;
        };
        auto left = static_cast<std::size_t>(to - from);
        TPos start = PosOf(from);
        for (std::size_t b = start.first; left > 0; ++b) {
            const TBlock& block = Blocks_[b];
            for (std::size_t i = b == start.first ? start.second : 0; i < block.size() && left > 0;
                 ++i, --left) {
                if (const TNode* next = nodeAt(b, i + ahead)) {
                    const char* bytes = reinterpret_cast<const char*>(next);
                    for (std::size_t at = 0; at < sizeof(TNode); at += 64)
                        __builtin_prefetch(bytes + at);
                    __builtin_prefetch(bytes + sizeof(TNode) - 1);
                }
                if (const TNode* next = nodeAt(b, i + codeAhead))
                    __builtin_prefetch(next->Code.View().data());
                f(block[i].Node->Code.View(), block[i].Node->Object);
            }
        }
    }

protected:
    using TPrefix = std::pair<std::uint64_t, std::uint64_t>;
    // A code being searched for: its prefix and length as in TEntry, and a hash of the folded
    // code.
    struct TProbe {
        explicit TProbe(std::string_view code);
        // A probe measured before, for the same code.
        TProbe(std::string_view code, const TPrefix& prefix, std::uint32_t length,
               std::uint64_t hash)
            : Code(code), Prefix(prefix), Length(length), Hash(hash) {}
        std::string_view Code;
        TPrefix Prefix;
        std::uint32_t Length;
        std::uint64_t Hash;
    };

    T& ObjectAt(int index) const { return At(index).Node->Object; }
    // FindOrAddCode with the probe made already.
    T& FindOrAddProbe(const TProbe& probe);
    // Asks for the memory that FindOrAddProbe(probe) will look at first; FindOrAddProbe on a
    // run of codes with each next probe asked for a few codes ahead waits less for memory.
    void Prefetch(const TProbe& probe) const;

private:
    // A code kept in its node: up to 24 bytes in place (every client code of a listing), a
    // longer one in an allocation of its own.
    class TNodeCode {
    public:
        explicit TNodeCode(std::string_view code) : Size_(code.size()) {
            char* to = Size_ <= sizeof Inline_ ? Inline_ : (Heap_ = new char[Size_]);
            code.copy(to, Size_);
        }
        ~TNodeCode() {
            if (Size_ > sizeof Inline_)
                delete[] Heap_;
        }
        TNodeCode(const TNodeCode&) = delete;
        TNodeCode& operator=(const TNodeCode&) = delete;
        std::string_view View() const { return {Size_ <= sizeof Inline_ ? Inline_ : Heap_, Size_}; }

    private:
        union {
            char Inline_[24];
            char* Heap_;
        };
        std::size_t Size_;
    };
    // An object with its code.
    struct TNode {
        explicit TNode(std::string_view code) : Code(code) {}
        TNodeCode Code;
        T Object;
    };
    // Codes order by their folded form (letters upper-cased) compared byte by byte: the
    // case-insensitive order. The first sixteen bytes of the folded code, read as two
    // big-endian numbers, and its length decide most comparisons without touching the node: a
    // whole client code fits in them.
    struct TEntry {
        TPrefix Prefix;
        std::uint32_t Length;
        TNode* Node;
    };
    // Slabs of node storage, growing in size, with the places of deleted nodes used again. A
    // place without a node is poisoned for AddressSanitizer (model/MemoryPoison.h).
    class TNodeStore {
    public:
        TNode* New(std::string_view code);
        void Delete(TNode* node);
        // Forgets every node; they must have been destroyed.
        void Release();

    private:
        struct alignas(TNode) TSlot {
            unsigned char Bytes[sizeof(TNode)];
        };
        struct TSlabFree {
            std::size_t Bytes;
            void operator()(TSlot* slab) const noexcept {
                UnpoisonMemory(slab, Bytes);
                FreeLarge(slab, Bytes);
            }
        };
        friend class TKeyedList;
        std::vector<std::unique_ptr<TSlot[], TSlabFree>> Slabs_;
        std::size_t LastSize_ = 0, LastUsed_ = 0;
        std::vector<void*> Free_;
    };

    // Compares two codes given with their prefixes and lengths.
    static int Compare(const TPrefix& prefixA, std::uint32_t lengthA, std::string_view codeA,
                       const TPrefix& prefixB, std::uint32_t lengthB, std::string_view codeB);
    static bool Less(const TEntry& entry, const TProbe& probe);
    static bool EntryLess(const TEntry& a, const TEntry& b);
    static bool Same(const TEntry& entry, const TProbe& probe);
    using TBlock = std::vector<TEntry>;
    // Position of an entry: block number and offset inside the block.
    using TPos = std::pair<std::size_t, std::size_t>;

    // Where the key is or would be inserted.
    TPos LowerBound(const TEntry& entry) const;
    TPos LowerBound(const TProbe& probe) const;
    bool IsAt(TPos pos, const TProbe& probe) const;
    int IndexOf(TPos pos) const;
    TPos PosOf(int index) const;
    const TEntry& At(int index) const;
    // Throws EListError unless 0 <= from < to <= Count_.
    void CheckRange(int from, int to) const;
    // Inserts the entry at pos; gives where the entry ended up.
    TPos Insert(TPos pos, TEntry entry) const;
    void Erase(TPos pos);
    void RebuildSizes() const;
    // The added entry under the probe's code, or null.
    TNode* FindAdded(const TProbe& probe) const;
    void IndexAdded(std::uint32_t hash, std::size_t index) const;
    // Sorts every entry, the added ones among them, into new blocks.
    void Rebuild() const;

    // The sorted entries and their index; see SortAdded for why they may change in const
    // operations.
    mutable std::vector<TBlock> Blocks_;
    mutable std::vector<TEntry> LastEntries_; // the last entry of each block, for the block search
    mutable std::vector<int> Sizes_;          // Fenwick tree over the block sizes, 1-based
    mutable int Count_ = 0;                   // entries in the blocks
    // Entries added since the last sort, and a hash table over them: in each slot the upper half
    // of the code's hash and the entry's index + 1 (0: a free slot).
    using TEntries = std::vector<TEntry, TLargeAllocator<TEntry>>;
    using TSlots = std::vector<std::uint64_t, TLargeAllocator<std::uint64_t>>;
    mutable TEntries Added_;
    mutable TSlots AddedSlots_;
    mutable std::atomic<bool> HasAdded_{false}; // Added_ is not empty
    mutable std::mutex SortMutex_;
    TNodeStore Nodes_;
};

} // namespace lisvert
