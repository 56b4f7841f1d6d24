#pragma once

#include "model/Money.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The forms that values of the INTERVAT document and the proposed file names pass through.
// Each depends only on its arguments and never fails. Texts are UTF-8; lengths count characters.
namespace lisvert {

// value in decimal, zeros put in front up to width digits (a minus sign goes before them);
// more digits than width are written in full: ZeroPad(7, 4) is "0007".
std::string ZeroPad(std::int32_t value, std::int32_t width);

// An amount in euros as "#0.00": optional minus, at least one digit, a point whatever the
// locale, exactly two decimals, halves away from zero. Exact: no floating point.
std::string FormatEuros(TMoney euros);

// An amount held in cents, written in euros: the value divided by 100 (to four decimals,
// halves away from zero) through FormatEuros.
std::string FormatCentsAsEuros(TMoney cents);

// Digits and capital letters stay, small letters and accented Latin-1 letters become their
// base capitals, the no-break space stays, everything else (and every character above U+00FF)
// is dropped; the survivors stand at the start and blanks keep the text's length.
std::string FoldText(std::string_view text);

// The phone number trimmed, folded by FoldText and trimmed again; a leading plus sign is kept.
std::string CleanPhone(std::string_view text);

// Blanks, hyphens and full stops taken out; blanks at the end keep the text's length.
std::string StripVatNumber(std::string_view text);

} // namespace lisvert
