#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Plain decimal integers, as the input files, the settings file and the periods hold them.
namespace lisvert {

// Reads text as a decimal integer: optional leading blanks, an optional sign, then digits up to
// the end. Nothing for any other text or a value outside the signed 64-bit range.
std::optional<std::int64_t> ParseDecimalInt64(std::string_view text);

// As ParseDecimalInt64, nothing for a value outside the signed 32-bit range.
std::optional<std::int32_t> ParseDecimalInt32(std::string_view text);

// As ParseDecimalInt32, 0 for anything that is not such a number in the signed 32-bit range.
std::int32_t ReadInt32Field(std::string_view text);

} // namespace lisvert
