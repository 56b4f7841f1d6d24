#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lisvert {

// Reads text as a decimal integer: optional leading blanks, an optional sign, then digits up to
// the end. Nothing for any other text or a value outside the signed 64-bit range.
std::optional<std::int64_t> ParseDecimalInt64(std::string_view text);

// As ParseDecimalInt64, 0 for anything that is not such a number in the signed 32-bit range.
std::int32_t ReadInt32Field(std::string_view text);

// The digit of a negative overpunch sign character ("}" and U+00D0 give "0", "J" to "R" and
// U+00D1 to U+00D9 give "1" to "9"); every other character is returned unchanged.
char32_t OverpunchDigit(char32_t c);

// An amount field (untrimmed, UTF-8) to a count of cents: a "-" anywhere or a negative
// overpunch last character makes it negative; anything unreadable gives 0.
std::int64_t DecodeAmount(std::string_view field);

// Every character that is not an ASCII digit becomes "0"; zeros are put in front up to ten
// characters. Longer texts keep their length.
std::string NormalizeVatNumber(std::string_view text);

} // namespace lisvert
