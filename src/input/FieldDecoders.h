#pragma once

#include "model/Numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lisvert {

// The digit of a negative overpunch sign character ("}" and U+00D0 give "0", "J" to "R" and
// U+00D1 to U+00D9 give "1" to "9"); every other character is returned unchanged.
char32_t OverpunchDigit(char32_t c);

// An amount field (untrimmed, UTF-8) to a count of cents: a "-" anywhere or a negative
// overpunch last character makes it negative; then blanks, an optional sign and digits, and
// blanks. A blank field gives 0; a field of any other form, or beyond the 64-bit range, gives
// nothing: it is not an amount, and no reader takes it as 0.
std::optional<std::int64_t> DecodeAmount(std::string_view field);

// A number field: blanks, an optional sign, digits, blanks. 0 for a blank field; nothing for
// any other form or a value beyond the signed 32-bit range.
std::optional<std::int32_t> DecodeNumber(std::string_view field);

// A blank VAT number field as NormalizeVatNumber gives it; a client listing's client with it
// is left out.
inline constexpr std::string_view kEmptyVatNumber = "0000000000";

// Every character that is not an ASCII digit becomes "0"; zeros are put in front up to ten
// characters. Longer texts keep their length.
std::string NormalizeVatNumber(std::string_view text);

} // namespace lisvert
