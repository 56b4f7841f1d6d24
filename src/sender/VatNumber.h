#pragma once

#include "model/Errors.h"

#include <string_view>

namespace lisvert {

// A part of a number that does not read as a decimal integer; what() is the text the user sees.
class EConvertError : public ELisvertError {
public:
    using ELisvertError::ELisvertError;
};

// The Belgian check of the sender's VAT number, held as its ten digits without "BE", blanks or
// dots: with trailing blanks and control characters cut, exactly ten characters whose last two,
// read as a decimal integer, equal 97 minus the first eight modulo 97. Any first digit is
// accepted. A part of a ten-character text that is not a plain decimal number throws
// EConvertError "''<part>'' is not a valid integer value" instead of giving a result.
bool IsValidVatNumber(std::string_view text);

} // namespace lisvert
