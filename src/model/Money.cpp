/*
 * Keeps money amounts from wrapping: scaling and adding are checked for 64-bit overflow and end in
 * one exception, thrown before any amount changes.
 */
#include "model/Money.h"

#include "model/Errors.h"
#include "model/Tr.h"

namespace lisvert {

void RaiseAmountOutOfRange() {
    throw EAmountRangeError(
        Tr("Money", "Bedrag buiten bereik: de som van de bedragen is te groot."));
}

TMoney TMoney::FromCents(std::int64_t cents) {
    std::int64_t count = 0;
    // 12345 cents become a count of 123450000.
    if (__builtin_mul_overflow(cents, kScale, &count))
        RaiseAmountOutOfRange();
    return TMoney(count);
}

TMoney& TMoney::operator+=(TMoney other) {
    if (!TryAdd(other))
        RaiseAmountOutOfRange();
    return *this;
}

} // namespace lisvert
