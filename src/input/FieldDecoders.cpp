/*
 * Turns text fields into integers and zero-padded VAT numbers. Both number decoders answer a blank
 * field with 0 before parsing, so an empty result means a malformed or out-of-range field. The
 * amount decoder takes the sign out of a copy of the field, parses what is left and then negates.
 */
#include "input/FieldDecoders.h"

#include "model/Text.h"

#include <limits>

namespace lisvert {

char32_t OverpunchDigit(char32_t c) {
    if (c == U'}' || c == 0xD0)
        return U'0';
    if (c >= U'J' && c <= U'R')
        return U'1' + (c - U'J');
    if (c >= 0xD1 && c <= 0xD9)
        return U'1' + (c - 0xD1);
    return c;
}

namespace {

// The text without the blanks after it: a field may be written left-aligned.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view field) {
    return TrimControl(field).empty();
}

} // namespace

std::optional<std::int32_t> DecodeNumber(std::string_view field) {
    if (IsBlank(field))
        return 0;
    return ParseDecimalInt32(WithoutTrailingBlanks(field));
}

std::optional<std::int64_t> DecodeAmount(std::string_view field) {
    if (IsBlank(field))
        return 0;
    bool negative = false;
    std::string text(field);
    // A field of one character is parsed as it stands, so "J" alone is no amount.
    if (CharCount(text) >= 2) {
        if (std::size_t dash = text.find('-'); dash != std::string::npos) {
            text.erase(dash, 1);
            negative = true;
        }
        if (!text.empty()) {
            // Find the last character (a code point, which may take several bytes).
            std::size_t last = text.size() - 1;
            while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
                --last;
            std::size_t pos = last;
            char32_t c = NextCodePoint(text, pos);
            // 74 is "J", the lowest overpunch letter; digits, blanks and signs lie below it.
            // "0012L" becomes "00123" and gives -123, while "12S" keeps its "S" and fails the
            // parse.
            if (c >= 74) {
                negative = true;
                text.erase(last);
                AppendUtf8(text, OverpunchDigit(c));
            }
        }
    }
    auto value = ParseDecimalInt64(WithoutTrailingBlanks(text));
    if (!value)
        return std::nullopt;
    if (negative) {
        // A second "-" left in the text can make the parse give the minimum, whose negation would
        // overflow.
        if (*value == std::numeric_limits<std::int64_t>::min())
            return std::nullopt;
        return -*value;
    }
    return value;
}

std::string NormalizeVatNumber(std::string_view text) {
    std::string out;
    out.reserve(10);
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Goes by code point, not by byte: "BE 123" gives "000123", padded to "0000000123".
        char32_t c = NextCodePoint(text, pos);
        out.push_back(c >= U'0' && c <= U'9' ? static_cast<char>(c) : '0');
    }
    if (out.size() < 10)
        out.insert(0, 10 - out.size(), '0');
    return out;
}

} // namespace lisvert
