#pragma once

#include "model/Money.h"

#include <optional>
#include <string_view>

namespace lisvert {

// Why a text gave no amount.
enum class TAmountFault { NotANumber, OutOfRange };

// A decimal text with "." as decimal separator to a four-decimal amount: leading blanks, an
// optional sign, digits with an optional point (at least one digit or the point), an optional
// exponent ("E" or "e", optional sign, digits), trailing blanks. Rounded to four decimals with
// halves to the even neighbour, computed exactly. Nothing for any other form (decimal comma,
// thousands separator, letters, an empty text) and for a value outside the amount's range;
// fault, when given, then tells which.
std::optional<TMoney> ParseDecimalAmount(std::string_view text, TAmountFault* fault = nullptr);

} // namespace lisvert
