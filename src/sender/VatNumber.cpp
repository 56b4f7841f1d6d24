#include "sender/VatNumber.h"

#include "model/Text.h"
#include "model/Tr.h"

#include <cstdint>
#include <string>

namespace lisvert {

namespace {

// Plain ASCII digits only: the dialog's field produces nothing else, so any other form (a
// sign, blanks) can only come from a stored value that was edited by hand, and is refused.
std::int64_t ReadDecimal(const std::string& part) {
    if (part.empty())
        throw EConvertError(
            FormatText(Tr("VatNumber", "''%1'' is not a valid integer value"), {part}));
    std::int64_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            throw EConvertError(
                FormatText(Tr("VatNumber", "''%1'' is not a valid integer value"), {part}));
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

bool IsValidVatNumber(std::string_view text) {
    std::string_view kept = text;
    while (!kept.empty() && static_cast<unsigned char>(kept.back()) <= 32)
        kept.remove_suffix(1);
    if (CharCount(kept) != 10)
        return false;
    std::int64_t base = ReadDecimal(CharSubstr(text, 0, 8));
    std::int64_t check = ReadDecimal(CharSubstr(text, 8, 2));
    return check == 97 - base % 97;
}

} // namespace lisvert
