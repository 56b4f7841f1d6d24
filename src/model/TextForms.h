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
std::string FormatAmount(TMoney euros);

// An amount held in cents, written in euros: the value divided by 100 (to four decimals,
// halves away from zero) through FormatAmount.
std::string FormatCents(TMoney cents);

// Digits and capital letters stay, small letters and accented Latin-1 letters become their
// base capitals, the no-break space stays, everything else (and every character above U+00FF)
// is dropped; the survivors stand at the start and blanks keep the text's length.
std::string FoldText(std::string_view text);

// The phone number trimmed, folded by FoldText and trimmed again; a leading plus sign is kept.
std::string CleanPhone(std::string_view text);

// Blanks, hyphens and full stops taken out; blanks at the end keep the text's length.
std::string StripVatNumber(std::string_view text);

// The document declares ISO-8859-1 and holds nothing else. A character of Windows-1252 that
// ISO-8859-1 lacks is written in a plain form: € "EUR", ‚ ",", ƒ "f", „ ",,", … "...",
// † and ‡ "+", ˆ "^", ‰ "%o", Š "S", ‹ "<", Œ "OE", Ž "Z", ‘ and ’ "'", “ and ”
// a double quote, • "*", – and — "-", ˜ "~", ™ "TM", š "s", › ">", œ "oe", ž "z", Ÿ "Y".
// What follows is the one place that says how each character is written.

// The ISO-8859-1 bytes that the document writes for one character, before markup is escaped:
// ASCII and U+00A0 to U+00FF as their own byte; the plain form above; "?" for a control
// character other than tab, CR and LF (U+0000 to U+001F, U+0080 to U+009F) and for a character
// neither code page holds; a blank for CR and for LF (a line break is one blank: WrittenText
// takes CR LF together).
std::string_view WrittenBytes(char32_t c);

// A text as the document holds it once read back, in UTF-8: each character as WrittenBytes
// gives it, and each line break (CR LF, a lone CR, a lone LF) as one blank. Markup is not
// escaped: this is the element's value, whose characters the published schemas' lengths count.
std::string WrittenText(std::string_view text);

// The characters of text that the document does not hold as themselves, each once, in the
// order in which they first come: those written in a plain form (’ as ') and those written as
// "?" (control characters, characters neither code page holds). Line breaks, which become
// blanks, are not among them. Empty, without allocating, for ASCII without control characters.
std::vector<char32_t> ReplacedCharacters(std::string_view text);

// The longest start of text whose written form holds at most maxChars characters, a CR LF pair
// counted as two as it is held, so that the start holds at most maxChars characters too. A plain
// form is written whole or not at all. For a text without plain forms this is its first
// maxChars characters.
std::string_view CutForWriting(std::string_view text, std::size_t maxChars);

// The period elements of a period code: Quarter (first character "3"), or Month (first two
// characters above "00"), then Year; as (element name, text) pairs.
std::vector<std::pair<std::string, std::string>> PeriodParts(std::string_view period);

} // namespace lisvert
