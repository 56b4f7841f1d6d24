#include "model/DeclModel.h"

#include "model/Errors.h"
#include "model/Text.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace lisvert {

namespace {

// A block is split in two when it grows beyond this many entries.
constexpr std::size_t kMaxBlock = 128;

[[noreturn]] void RaiseIndexError(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

template <class T> typename TKeyedList<T>::TPrefix TKeyedList<T>::PrefixOf(std::string_view key) {
    auto word = [&](std::size_t from) {
        std::uint64_t value = 0;
        for (std::size_t i = from; i < from + 8; ++i)
            value = value << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
        return value;
    };
    return {word(0), word(8)};
}

template <class T>
TKeyedList<T>::TProbe::TProbe(std::string_view code) : Key(FoldCase(code)), Prefix(PrefixOf(Key)) {}

template <class T> bool TKeyedList<T>::Less(const TEntry& entry, const TProbe& probe) {
    // Different prefixes order as their keys do; equal ones need the whole keys.
    if (entry.Prefix != probe.Prefix)
        return entry.Prefix < probe.Prefix;
    return entry.Node->Key < probe.Key;
}

template <class T>
typename TKeyedList<T>::TPos TKeyedList<T>::LowerBound(const TProbe& probe) const {
    // The first block whose last key is not below the probe, then the place inside it.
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
    const TEntry& entry = Blocks_[pos.first][pos.second];
    return entry.Prefix == probe.Prefix && entry.Node->Key == probe.Key;
}

template <class T> int TKeyedList<T>::IndexOf(TPos pos) const {
    int index = static_cast<int>(pos.second);
    for (std::size_t i = pos.first; i > 0; i -= i & (~i + 1))
        index += Sizes_[i];
    return index;
}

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

template <class T> const typename TKeyedList<T>::TEntry& TKeyedList<T>::At(int index) const {
    if (index < 0 || index >= Count_)
        RaiseIndexError(index);
    TPos pos = PosOf(index);
    return Blocks_[pos.first][pos.second];
}

template <class T> void TKeyedList<T>::RebuildSizes() {
    Sizes_.assign(Blocks_.size() + 1, 0);
    for (std::size_t i = 1; i <= Blocks_.size(); ++i) {
        Sizes_[i] += static_cast<int>(Blocks_[i - 1].size());
        if (std::size_t parent = i + (i & (~i + 1)); parent <= Blocks_.size())
            Sizes_[parent] += Sizes_[i];
    }
}

template <class T>
typename TKeyedList<T>::TPos TKeyedList<T>::Insert(TPos pos, std::string_view code,
                                                   TProbe&& probe) {
    auto node = std::make_unique<TNode>(code, std::move(probe.Key));
    if (Blocks_.empty()) {
        Blocks_.emplace_back();
        LastEntries_.emplace_back();
        RebuildSizes();
    }
    TBlock& block = Blocks_[pos.first];
    bool last = pos.second == block.size();
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(pos.second),
                 TEntry{probe.Prefix, node.get()});
    node.release();
    ++Count_;
    if (last)
        LastEntries_[pos.first] = block.back();
    if (block.size() <= kMaxBlock) {
        for (std::size_t i = pos.first + 1; i <= Blocks_.size(); i += i & (~i + 1))
            ++Sizes_[i];
        return pos;
    }
    // Split the full block in two halves.
    constexpr std::size_t half = kMaxBlock / 2;
    TBlock upper(block.begin() + half, block.end());
    block.resize(half);
    const auto at = static_cast<std::ptrdiff_t>(pos.first);
    LastEntries_.insert(LastEntries_.begin() + at, block.back());
    Blocks_.insert(Blocks_.begin() + at + 1, std::move(upper));
    RebuildSizes();
    return pos.second < half ? pos : TPos{pos.first + 1, pos.second - half};
}

template <class T> void TKeyedList<T>::Erase(TPos pos) {
    TBlock& block = Blocks_[pos.first];
    TNode* node = block[pos.second].Node;
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(pos.second));
    --Count_;
    if (block.empty()) {
        Blocks_.erase(Blocks_.begin() + static_cast<std::ptrdiff_t>(pos.first));
        LastEntries_.erase(LastEntries_.begin() + static_cast<std::ptrdiff_t>(pos.first));
        RebuildSizes();
    } else {
        if (pos.second == block.size())
            LastEntries_[pos.first] = block.back();
        for (std::size_t i = pos.first + 1; i <= Blocks_.size(); i += i & (~i + 1))
            --Sizes_[i];
    }
    delete node;
}

template <class T> bool TKeyedList<T>::Find(std::string_view code, int& index) const {
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    index = IndexOf(pos);
    return IsAt(pos, probe);
}

template <class T> int TKeyedList<T>::IndexOf(std::string_view code) const {
    int index = 0;
    return Find(code, index) ? index : -1;
}

template <class T> int TKeyedList<T>::AddCode(std::string_view code) {
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    if (IsAt(pos, probe))
        throw EListError("String list does not allow duplicates");
    return IndexOf(Insert(pos, code, std::move(probe)));
}

template <class T> T& TKeyedList<T>::FindOrAddCode(std::string_view code) {
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    if (!IsAt(pos, probe))
        pos = Insert(pos, code, std::move(probe));
    return Blocks_[pos.first][pos.second].Node->Object;
}

template <class T> void TKeyedList<T>::Clear() {
    for (TBlock& block : Blocks_)
        for (TEntry& entry : block)
            delete entry.Node;
    Blocks_.clear();
    LastEntries_.clear();
    Sizes_.clear();
    Count_ = 0;
}

template <class T> void TKeyedList<T>::Delete(int index) {
    if (index < 0 || index >= Count_)
        RaiseIndexError(index);
    Erase(PosOf(index));
}

template <class T> bool TKeyedList<T>::DeleteByCode(std::string_view code) {
    TProbe probe(code);
    TPos pos = LowerBound(probe);
    if (!IsAt(pos, probe))
        return false;
    Erase(pos);
    return true;
}

void TDetlList::UpdateDetail(std::string_view detCtry, std::string_view detVatN,
                             std::string_view detPeri, std::string_view detCode, TMoney trnovr,
                             TMoney amount) {
    std::string code;
    code.reserve(detCtry.size() + detVatN.size() + detPeri.size() + detCode.size());
    code.append(detCtry).append(detVatN).append(detPeri).append(detCode);
    TDetlObj& line = FindOrAddCode(code);
    // Both sums first, so that a sum out of range leaves the line as it was.
    TMoney newTrnovr = line.Trnovr + trnovr;
    TMoney newAmount = line.Amount + amount;
    line.DetCtry = detCtry;
    line.DetVatN = detVatN;
    line.DetPeri = detPeri;
    line.DetCode = detCode;
    line.Trnovr = newTrnovr;
    line.Amount = newAmount;
}

template class TKeyedList<TDetlObj>;
template class TKeyedList<TDeclObj>;

} // namespace lisvert
