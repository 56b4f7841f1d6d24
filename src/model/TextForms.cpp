#include "model/TextForms.h"

#include "model/Text.h"

#include <algorithm>
#include <array>

namespace lisvert {

namespace {

// The folding map of the codes 0 to 255: the character a code becomes, or 0 when it is dropped.
constexpr std::array<char16_t, 256> MakeFoldMap() {
    std::array<char16_t, 256> map{};
    for (char16_t c = '0'; c <= '9'; ++c)
        map[c] = c;
    for (char16_t c = 'A'; c <= 'Z'; ++c)
        map[c] = c;
    for (char16_t c = 'a'; c <= 'z'; ++c)
        map[c] = static_cast<char16_t>(c - 32);
    // The codes at which Windows-1252 places S caron, OE, s caron, oe and Y diaeresis.
    map[0x8A] = 'S';
    map[0x8C] = 'O';
    map[0x9A] = 'S';
    map[0x9C] = 'O';
    map[0x9F] = 'Y';
    map[0xA0] = 0xA0;
    // The Latin-1 letters from U+00C0 and their small forms 32 codes on; 0 where dropped
    // (the multiplication and division signs, O and o with stroke, thorn).
    constexpr char16_t letters[32 + 1] = u"AAAAAAACEEEEIIIIDNOOOOO\0\0UUUUY\0S";
    for (std::size_t i = 0; i < 32; ++i) {
        map[0xC0 + i] = letters[i];
        map[0xE0 + i] = letters[i];
    }
    // Where the capitals have sharp s, the small letters end with y diaeresis.
    map[0xFF] = 'Y';
    return map;
}

constexpr std::array<char16_t, 256> kFoldMap = MakeFoldMap();

} // namespace

std::string ZeroPad(std::int32_t value, std::int32_t width) {
    // Widen first so that the lowest value has a magnitude.
    std::int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (static_cast<std::int64_t>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return wide < 0 ? "-" + digits : digits;
}

std::string FormatEuros(TMoney euros) {
    std::int64_t count = euros.Count();
    bool negative = count < 0;
    // The magnitude in unsigned arithmetic, so that the lowest value has one too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::uint64_t hundredths = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    // Written from the end of a buffer of our own: one string made, none appended to.
    char text[32];
    char* at = text + sizeof text;
    *--at = static_cast<char>('0' + hundredths % 10);
    *--at = static_cast<char>('0' + hundredths % 100 / 10);
    *--at = '.';
    std::uint64_t whole = hundredths / 100;
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative && hundredths != 0)
        *--at = '-';
    return std::string(at, text + sizeof text);
}

std::string FormatCentsAsEuros(TMoney cents) {
    std::int64_t count = cents.Count();
    std::int64_t quotient = count / 100;
    std::int64_t rest = count % 100;
    if (rest >= 50)
        ++quotient;
    else if (rest <= -50)
        --quotient;
    return FormatEuros(TMoney::FromCount(quotient));
}

std::string FoldText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t length = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = NextCodePoint(text, pos);
        ++length;
        char16_t folded = c <= 0xFF ? kFoldMap[c] : 0;
        if (folded != 0)
            AppendUtf8(result, folded);
    }
    std::size_t kept = CharCount(result);
    result.append(length - kept, ' ');
    return result;
}

std::string CleanPhone(std::string_view text) {
    std::string_view trimmed = TrimControl(text);
    std::string folded(TrimControl(FoldText(trimmed)));
    if (!trimmed.empty() && trimmed.front() == '+')
        return "+" + folded;
    return folded;
}

std::string StripVatNumber(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t dropped = 0;
    for (char ch : text) {
        if (ch == ' ' || ch == '-' || ch == '.')
            ++dropped;
        else
            result.push_back(ch);
    }
    result.append(dropped, ' ');
    return result;
}

} // namespace lisvert
