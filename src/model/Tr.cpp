/*
 * Looks up the program's texts and writes numbers and amounts as the user reads them. The
 * translator and the pair of number marks are program-wide atomics, read afresh at each call, so a
 * change affects texts made afterwards. The counted Tr fills in its number through
 * FormatCountForUser, which shares its grouping with FormatCentsForUser.
 */
#include "model/Tr.h"

#include "model/TextForms.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>

namespace lisvert {

namespace {

std::atomic<TTranslator> Translator{nullptr};
// Both marks in one word, so that the atomic needs no lock (nor libatomic).
std::atomic<std::uint16_t> Marks{static_cast<std::uint16_t>('.' << 8 | ',')};

} // namespace

void SetTranslator(TTranslator translator) {
    Translator.store(translator);
}

std::string Tr(const char* context, const char* text) {
    // Loaded once, so that the pointer tested is the pointer called.
    TTranslator translator = Translator.load();
    return translator ? translator(context, text, nullptr, -1) : std::string(text);
}

std::string Tr(const char* context, const char* plural, const char* singular, long long n) {
    TTranslator translator = Translator.load();
    // The clamp serves the choice of form, as the translator takes an int; the number shown below
    // is n itself.
    const int count = static_cast<int>(std::clamp<long long>(n, 0, INT_MAX));
    std::string form = translator ? translator(context, plural, singular, count)
                                  : std::string(n == 1 ? singular : plural);
    const std::string number = FormatCountForUser(n);
    // The search resumes behind the inserted number, and each "%n" is replaced.
    for (std::size_t at = form.find("%n"); at != std::string::npos;
         at = form.find("%n", at + number.size()))
        form.replace(at, 2, number);
    return form;
}

void SetNumberMarks(TNumberMarks marks) {
    // Going through unsigned char keeps a negative char from spreading its sign bits into the
    // other mark's byte.
    Marks.store(static_cast<std::uint16_t>(static_cast<unsigned char>(marks.Group) << 8 |
                                           static_cast<unsigned char>(marks.Decimal)));
}

TNumberMarks NumberMarks() {
    const std::uint16_t marks = Marks.load();
    return {static_cast<char>(marks >> 8), static_cast<char>(marks & 0xff)};
}

namespace {

// Puts the language's mark between the groups of three digits of a whole number (a sign may
// lead).
std::string GroupThousands(std::string digits, char mark) {
    std::size_t start = digits.find_first_of("0123456789");
    // Works from the end, so an insertion leaves the positions still to come in place: "-1234567"
    // becomes "-1234.567", then "-1.234.567". The text must hold a digit.
    for (std::size_t pos = digits.size(); pos > start + 3; pos -= 3)
        digits.insert(pos - 3, 1, mark);
    return digits;
}

} // namespace

std::string FormatCentsForUser(TMoney cents) {
    const TNumberMarks marks = NumberMarks();
    std::string text = FormatCentsAsEuros(cents);
    // FormatEuros always writes a point. Only the part before it is grouped, as groups are counted
    // from the end.
    const std::size_t point = text.find('.');
    text[point] = marks.Decimal;
    return GroupThousands(text.substr(0, point), marks.Group) + text.substr(point);
}

std::string FormatCountForUser(std::int64_t count) {
    return GroupThousands(std::to_string(count), NumberMarks().Group);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            auto index = static_cast<std::size_t>(next - '1');
            // An index without an argument leaves the "%" as it stands. Inserted arguments are not
            // scanned again, so a "%1" inside one survives.
            if (next >= '1' && next <= '9' && index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace lisvert
