#include "model/DeclModel.h"

#include "model/Errors.h"
#include "model/Text.h"

namespace lisvert {

bool TCodeLess::operator()(const std::string& a, const std::string& b) const {
    return CompareText(a, b) < 0;
}

template <class T> void TKeyedList<T>::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

template <class T> typename TKeyedList<T>::Tree::const_iterator TKeyedList<T>::At(int index) const {
    CheckIndex(index);
    return Tree_.find_by_order(static_cast<typename Tree::size_type>(index));
}

template <class T> bool TKeyedList<T>::Find(std::string_view code, int& index) const {
    std::string key(code);
    auto it = Tree_.lower_bound(key);
    index = static_cast<int>(Tree_.order_of_key(key));
    return it != Tree_.end() && CompareText(it->first, key) == 0;
}

template <class T> int TKeyedList<T>::IndexOf(std::string_view code) const {
    int index = 0;
    return Find(code, index) ? index : -1;
}

template <class T> int TKeyedList<T>::AddCode(std::string_view code) {
    int index = 0;
    if (Find(code, index))
        throw EListError("String list does not allow duplicates");
    auto object = std::make_unique<T>();
    Tree_.insert({std::string(code), object.get()});
    object.release();
    return index;
}

template <class T> T& TKeyedList<T>::FindOrAddCode(std::string_view code) {
    std::string key(code);
    auto it = Tree_.find(key);
    if (it != Tree_.end())
        return *it->second;
    auto object = std::make_unique<T>();
    T& result = *object;
    Tree_.insert({std::move(key), object.get()});
    object.release();
    return result;
}

template <class T> void TKeyedList<T>::Clear() {
    for (auto& entry : Tree_)
        delete entry.second;
    Tree_.clear();
}

template <class T> void TKeyedList<T>::Delete(int index) {
    CheckIndex(index);
    auto it = Tree_.find_by_order(static_cast<typename Tree::size_type>(index));
    T* object = it->second;
    Tree_.erase(it);
    delete object;
}

template <class T> bool TKeyedList<T>::DeleteByCode(std::string_view code) {
    int index = 0;
    if (!Find(code, index))
        return false;
    Delete(index);
    return true;
}

void TDetlList::UpdateDetail(std::string_view detCtry, std::string_view detVatN,
                             std::string_view detPeri, std::string_view detCode, TMoney trnovr,
                             TMoney amount) {
    std::string code;
    code.reserve(detCtry.size() + detVatN.size() + detPeri.size() + detCode.size());
    code.append(detCtry).append(detVatN).append(detPeri).append(detCode);
    TDetlObj& line = FindOrAddCode(code);
    line.DetCtry = detCtry;
    line.DetVatN = detVatN;
    line.DetPeri = detPeri;
    line.DetCode = detCode;
    line.Trnovr += trnovr;
    line.Amount += amount;
}

template class TKeyedList<TDetlObj>;
template class TKeyedList<TDeclObj>;

} // namespace lisvert
