#include "input/DecimalAmount.h"

#include <cstdint>
#include <limits>
#include <string>

namespace lisvert {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Exponents beyond this bound only ever give 0 or an out-of-range value; clamping keeps the
// arithmetic below far from overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

} // namespace

std::optional<TMoney> ParseDecimalAmount(std::string_view text, TAmountFault* fault) {
    auto notANumber = [fault]() -> std::optional<TMoney> {
        if (fault)
            *fault = TAmountFault::NotANumber;
        return std::nullopt;
    };
    auto outOfRange = [fault]() -> std::optional<TMoney> {
        if (fault)
            *fault = TAmountFault::OutOfRange;
        return std::nullopt;
    };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The significant digits without leading zeros, and the power of ten they are scaled by.
    std::string digits;
    std::int64_t scale = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        char ch = text[i];
        if (IsDigit(ch)) {
            anyDigit = true;
            if (!digits.empty() || ch != '0')
                digits.push_back(ch);
            if (point)
                --scale;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit && !point)
        return notANumber();

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            expNegative = text[i++] == '-';
        if (i == n || !IsDigit(text[i]))
            return notANumber();
        std::int64_t exponent = 0;
        for (; i < n && IsDigit(text[i]); ++i)
            if (exponent < kExponentLimit)
                exponent = exponent * 10 + (text[i] - '0');
        scale += expNegative ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return notANumber();
    // Only zeros, or a point alone: zero, whatever the exponent.
    if (digits.empty())
        return TMoney();

    // The value in ten-thousandths is digits * 10^(scale + 4): keep the digits above the fourth
    // decimal, round on the ones below it.
    const std::int64_t shift = scale + 4;
    const auto length = static_cast<std::int64_t>(digits.size());
    const std::int64_t kept = length + shift; // digits of the integer count of ten-thousandths
    constexpr std::uint64_t kMaxMagnitude =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t limit = negative ? kMaxMagnitude + 1 : kMaxMagnitude;
    if (kept > 20)
        return outOfRange();

    std::uint64_t count = 0;
    for (std::int64_t k = 0; k < kept; ++k) {
        unsigned digit =
            k < length ? static_cast<unsigned>(digits[static_cast<std::size_t>(k)] - '0') : 0;
        if (__builtin_mul_overflow(count, 10u, &count) ||
            __builtin_add_overflow(count, digit, &count))
            return outOfRange();
    }
    if (kept < length) {
        // Digits dropped: round half to even. With kept < 0 the dropped part starts with
        // zeros, so it is below one half.
        bool up = false;
        if (kept >= 0) {
            char first = digits[static_cast<std::size_t>(kept)];
            bool restNonZero = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) !=
                               std::string::npos;
            up = first > '5' || (first == '5' && (restNonZero || count % 2 == 1));
        }
        if (up && __builtin_add_overflow(count, 1u, &count))
            return outOfRange();
    }
    if (count > limit)
        return outOfRange();
    if (negative)
        return TMoney::FromCount(count == kMaxMagnitude + 1
                                     ? std::numeric_limits<std::int64_t>::min()
                                     : -static_cast<std::int64_t>(count));
    return TMoney::FromCount(static_cast<std::int64_t>(count));
}

} // namespace lisvert
