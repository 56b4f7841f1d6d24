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
// overpunch last character makes it negative; anything unreadable gives 0.
std::int64_t DecodeAmount(std::string_view field);

// A blank VAT number field as NormalizeVatNumber gives it; a client listing's client with it
// is left out.
inline constexpr std::string_view kEmptyVatNumber = "0000000000";

// Every character that is not an ASCII digit becomes "0"; zeros are put in front up to ten
// characters. Longer texts keep their length.
std::string NormalizeVatNumber(std::string_view text);

} // namespace lisvert
