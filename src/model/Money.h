#pragma once

#include <compare>
#include <cstdint>

namespace lisvert {

// A money amount with four decimals, held as a signed 64-bit count of ten-thousandths.
// Additions are exact; an addition that would leave the 64-bit range throws
// EAmountRangeError instead of wrapping.
class TMoney {
public:
    constexpr TMoney() = default;

    static constexpr TMoney FromCount(std::int64_t count) { return TMoney(count); }
    // An amount of whole cents, as the model holds amounts: FromCents(12345) is 123.45 euros.
    static TMoney FromCents(std::int64_t cents);

    constexpr std::int64_t Count() const { return Count_; }

    // Adds other; false, with nothing changed, when the sum would leave the range.
    bool TryAdd(TMoney other) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(Count_, other.Count_, &sum))
            return false;
        Count_ = sum;
        return true;
    }
    TMoney& operator+=(TMoney other);
    friend TMoney operator+(TMoney a, TMoney b) { return a += b; }
    friend constexpr auto operator<=>(TMoney, TMoney) = default;

    static constexpr std::int64_t kScale = 10000;

private:
    constexpr explicit TMoney(std::int64_t count) : Count_(count) {}
    std::int64_t Count_ = 0;
};

// Throws the EAmountRangeError of a sum that leaves the range.
[[noreturn]] void RaiseAmountOutOfRange();

} // namespace lisvert
