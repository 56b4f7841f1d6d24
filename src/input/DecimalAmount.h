#pragma once

#include "model/Money.h"

#include <string_view>

namespace lisvert {

// A decimal text with "." as decimal separator to a four-decimal amount: leading blanks, an
// optional sign, digits with an optional point (at least one digit or the point), an optional
// exponent ("E" or "e", optional sign, digits), trailing blanks. Rounded to four decimals with
// halves to the even neighbour, computed exactly. 0 for any other form (decimal comma,
// thousands separator, letters) and for a value outside the amount's range.
TMoney ParseDecimalAmount(std::string_view text);

} // namespace lisvert
