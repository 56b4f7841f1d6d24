#pragma once

#include "model/Money.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

namespace lisvert {

// The kind of listing held in the model.
enum TDeclType { dtUnknown, dtVatList, dtVatIntra };

// One detail line: a client (client listing) or a customer (intra-community listing).
struct TDetlObj {
    std::string DetCtry;
    std::string DetVatN;
    TMoney Trnovr;
    TMoney Amount;
    std::string DetPeri;
    std::string DetCode;
};

// Orders codes without regard to letter case.
struct TCodeLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// A sorted keyed list that owns its objects. Codes compare without regard to letter case and
// are unique. Access by index, insertion and deletion cost O(log n): an order-statistic tree
// keeps the sorted order, so a million codes added in any order stay fast.
template <class T> class TKeyedList {
public:
    TKeyedList() = default;
    TKeyedList(const TKeyedList&) = delete;
    TKeyedList& operator=(const TKeyedList&) = delete;
    virtual ~TKeyedList() { Clear(); }

    int Count() const { return static_cast<int>(Tree_.size()); }

    // The code stored at index; throws EListError when the index is out of bounds.
    const std::string& Code(int index) const { return At(index)->first; }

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

    // Frees every object in index order, then empties the list.
    virtual void Clear();

    // Frees the object at index and removes its entry; out of bounds throws EListError.
    virtual void Delete(int index);

    // Deletes the entry of code; false (and nothing changed) when absent.
    bool DeleteByCode(std::string_view code);

    // Calls f(code, object) for every entry in index order.
    template <class F> void ForEach(F&& f) const {
        for (const auto& entry : Tree_)
            f(entry.first, *entry.second);
    }

protected:
    T& ObjectAt(int index) const { return *At(index)->second; }

private:
    using Tree = __gnu_pbds::tree<std::string, T*, TCodeLess, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    void CheckIndex(int index) const;
    typename Tree::const_iterator At(int index) const;

    Tree Tree_;
};

// The detail lines of one declaration.
class TDetlList : public TKeyedList<TDetlObj> {
public:
    TDetlObj& GetDetail(int index) const { return ObjectAt(index); }

    // Adds one contribution: the line under DetCtry + DetVatN + DetPeri + DetCode (added when
    // absent) takes the four texts as given and adds both amounts exactly.
    void UpdateDetail(std::string_view detCtry, std::string_view detVatN, std::string_view detPeri,
                      std::string_view detCode, TMoney trnovr, TMoney amount);
};

// One declaration: one declarant and one period.
struct TDeclObj {
    std::string DclVatN;
    std::string DclName;
    std::string DclStrt;
    std::string DclCity;
    std::string DclPeri;
    TMoney FranchTO;
    std::int32_t Farmer = 0;
    TDetlList Declaration;
};

// The declarations of a run, keyed by period followed by the declarant's VAT number.
class TDeclList : public TKeyedList<TDeclObj> {
public:
    TDeclObj& GetDeclaration(int index) const { return ObjectAt(index); }
};

extern template class TKeyedList<TDetlObj>;
extern template class TKeyedList<TDeclObj>;

} // namespace lisvert
