/*
 * Reads decimal integers in layers: the 64-bit reader does the parsing, the 32-bit one narrows its
 * result by range, and the field reader turns a failure into 0.
 */
#include "model/Numbers.h"

#include <limits>

namespace lisvert {

std::optional<std::int64_t> ParseDecimalInt64(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, blanks alone or a lone sign leave no digit to read and give nothing.
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        char ch = text[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_sub_overflow(value, ch - '0', &value))
            return std::nullopt;
    }
    if (!negative) {
        // Without a minus sign, 9223372036854775808 arrives here as the minimum, whose negation
        // would overflow.
        if (value == std::numeric_limits<std::int64_t>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<std::int32_t> ParseDecimalInt32(std::string_view text) {
    auto value = ParseDecimalInt64(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The result does not tell a written 0 from unreadable text.
std::int32_t ReadInt32Field(std::string_view text) {
    return ParseDecimalInt32(text).value_or(0);
}

} // namespace lisvert
