// The amount and number decoders of the readers, and the amount forms of the writer, against
// independent references and against each other: whatever the text, a decoded amount written in
// its canonical form must decode to the same amount again.
#include "input/DecimalAmount.h"
#include "input/FieldDecoders.h"
#include "model/Text.h"
#include "model/TextForms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace lisvert;
using Int128 = __int128;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Blanks, an optional sign, then only digits, in the signed 64-bit range.
std::optional<std::int64_t> ReferenceInt64(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    if (i == text.size())
        return std::nullopt;
    Int128 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > Int128(1) << 64)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int64_t>::min() ||
        value > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// An amount as "[-]units.dddd", which ParseDecimalAmount must read exactly.
std::string Canonical(TMoney amount) {
    Int128 count = amount.Count();
    bool negative = count < 0;
    auto magnitude = static_cast<unsigned __int128>(negative ? -count : count);
    std::string fraction;
    for (int k = 0; k < 4; ++k) {
        fraction.insert(fraction.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    std::string units = std::to_string(static_cast<std::uint64_t>(magnitude));
    return (negative ? "-" : "") + units + "." + fraction;
}

// count rounded to hundredths (halves away from zero), still in ten-thousandths.
Int128 RoundToHundredths(Int128 count) {
    Int128 magnitude = count < 0 ? -count : count;
    Int128 rounded = (magnitude + 50) / 100 * 100;
    return count < 0 ? -rounded : rounded;
}

void CheckFormatAmount(TMoney amount) {
    std::string text = FormatEuros(amount);
    Int128 expected = RoundToHundredths(amount.Count());
    std::optional<TMoney> back = ParseDecimalAmount(text);
    // Rounding may carry one step beyond the range; the text is still written.
    if (expected > std::numeric_limits<std::int64_t>::max() ||
        expected < std::numeric_limits<std::int64_t>::min())
        return;
    if (!back || back->Count() != expected)
        Fail("FormatEuros does not read back", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::optional<std::int64_t> integer = ParseDecimalInt64(text);
    if (integer != ReferenceInt64(text))
        Fail("ParseDecimalInt64 differs from the reference", text);
    std::int32_t int32 = ReadInt32Field(text);
    bool fits = integer && *integer >= std::numeric_limits<std::int32_t>::min() &&
                *integer <= std::numeric_limits<std::int32_t>::max();
    if (int32 != (fits ? *integer : 0))
        Fail("ReadInt32Field differs from ParseDecimalInt64", text);

    // An amount field is handed over as decoded text, like the readers do.
    const std::string field = Cp1252ToUtf8(text);
    std::optional<std::int64_t> cents = DecodeAmount(field);
    if (integer && !text.empty() && text.find('-') == std::string_view::npos &&
        text.back() >= '0' && text.back() <= '9' && cents != integer)
        Fail("DecodeAmount differs from the plain number", text);

    std::string vat = NormalizeVatNumber(field);
    if (vat.size() != std::max<std::size_t>(10, CharCount(field)) ||
        vat.find_first_not_of("0123456789") != std::string::npos)
        Fail("NormalizeVatNumber gives no digits of the right length", text);

    std::optional<TMoney> parsed = ParseDecimalAmount(text);
    const TMoney amount = parsed.value_or(TMoney());
    if (parsed) {
        std::string canonical = Canonical(amount);
        if (ParseDecimalAmount(canonical) != amount)
            Fail("a decoded amount does not read back from its canonical form", text);
        std::string padded = "  " + std::string(text) + "  ";
        if (ParseDecimalAmount(padded) != amount)
            Fail("blanks around an amount change it", text);
        std::size_t first = text.find_first_not_of(' ');
        if (text[first] != '-' && text[first] != '+' &&
            amount.Count() != std::numeric_limits<std::int64_t>::min()) {
            std::string negated = "-" + std::string(text.substr(first));
            if (ParseDecimalAmount(negated) != TMoney::FromCount(-amount.Count()))
                Fail("a minus sign does not negate the amount", text);
        }
    }
    CheckFormatAmount(amount);
    FormatCentsAsEuros(amount);

    // Any count of ten-thousandths, including the extremes, has an amount form.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t count = 0;
        std::memcpy(&count, data, sizeof count);
        CheckFormatAmount(TMoney::FromCount(count));
        std::string euros = FormatCentsAsEuros(TMoney::FromCount(count));
        if (euros.empty())
            Fail("FormatCentsAsEuros gives nothing", text);
    }
    return 0;
}
