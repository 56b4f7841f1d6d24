#include "model/Money.h"

#include <stdexcept>

namespace lisvert {

TMoney TMoney::FromUnits(std::int64_t units) {
    std::int64_t count = 0;
    if (__builtin_mul_overflow(units, kScale, &count))
        throw std::overflow_error("Bedrag buiten bereik: de som van de bedragen is te groot.");
    return TMoney(count);
}

TMoney& TMoney::operator+=(TMoney other) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(Count_, other.Count_, &sum))
        throw std::overflow_error("Bedrag buiten bereik: de som van de bedragen is te groot.");
    Count_ = sum;
    return *this;
}

} // namespace lisvert
