/*
 * Applies the rules that turn a model into what is submitted. Clients pass one at a time through
 * the listing sums, which split them into written and left out and carry an overflow as a flag
 * until an exact sum is asked for. Texts go character by character through one mapping, shared by
 * the functions that write a text, report its replaced characters and cut it to length, so the
 * three agree on each character.
 */
#include "model/Submission.h"

#include "model/Numbers.h"
#include "model/Text.h"
#include "model/TextForms.h"

#include <algorithm>
#include <array>

namespace lisvert {

namespace {

// Every byte as itself, for WrittenBytes to point into.
constexpr std::array<char, 256> MakeLatin1() {
    std::array<char, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}

// Static storage keeps the one-byte views that WrittenBytes returns valid after the call.
constexpr std::array<char, 256> kLatin1 = MakeLatin1();

// The plain form of a Windows-1252 character that ISO-8859-1 lacks; empty for any other.
constexpr std::string_view PlainForm(char32_t c) {
    switch (c) {
    case U'\u20ac':
        return "EUR";
    case U'\u201a':
        return ",";
    case U'\u0192':
        return "f";
    case U'\u201e':
        return ",,";
    case U'\u2026':
        return "...";
    case U'\u2020':
    case U'\u2021':
        return "+";
    case U'\u02c6':
        return "^";
    case U'\u2030':
        return "%o";
    case U'\u0160':
        return "S";
    case U'\u2039':
        return "<";
    case U'\u0152':
        return "OE";
    case U'\u017d':
        return "Z";
    case U'\u2018':
    case U'\u2019':
        return "'";
    case U'\u201c':
    case U'\u201d':
        return "\"";
    case U'\u2022':
        return "*";
    case U'\u2013':
    case U'\u2014':
        return "-";
    case U'\u02dc':
        return "~";
    case U'\u2122':
        return "TM";
    case U'\u0161':
        return "s";
    case U'\u203a':
        return ">";
    case U'\u0153':
        return "oe";
    case U'\u017e':
        return "z";
    case U'\u0178':
        return "Y";
    default:
        return {};
    }
}

// Text whose every byte is written as it is held (markup is escaped, not changed).
bool WrittenAsHeld(std::string_view text) {
    for (char ch : text)
        if (kByteForms[static_cast<unsigned char>(ch)] == TByteForm::Character)
            return false;
    return true;
}

} // namespace

void TAmountSum::Add(TMoney amount) {
    // Once the flag is set, no further amount is added: Value stays at the last sum that fitted
    // and is no longer the total.
    OutOfRange = OutOfRange || !Value.TryAdd(amount);
}

void TAmountSum::Add(const TAmountSum& other) {
    Add(other.Value);
    // An overflowed other brings only a partial Value, so its flag must come along.
    OutOfRange = OutOfRange || other.OutOfRange;
}

TMoney TAmountSum::Exact() const {
    if (OutOfRange)
        RaiseAmountOutOfRange();
    return Value;
}

bool TListedSums::Add(TDeclType type, const TDetlObj& detail) {
    if (IsLeftOut(type, detail)) {
        ++LeftOut;
        LeftOutTurnover.Add(detail.Trnovr);
        LeftOutAmount.Add(detail.Amount);
        return false;
    }
    ++Listed;
    Turnover.Add(detail.Trnovr);
    Amount.Add(detail.Amount);
    return true;
}

TListedSums& TListedSums::operator+=(const TListedSums& other) {
    Listed += other.Listed;
    LeftOut += other.LeftOut;
    Turnover.Add(other.Turnover);
    Amount.Add(other.Amount);
    LeftOutTurnover.Add(other.LeftOutTurnover);
    LeftOutAmount.Add(other.LeftOutAmount);
    return *this;
}

TListedSums ListedSums(TDeclType type, const TDetlList& details, std::vector<int>* leftOutIndexes) {
    TListedSums sums;
    int index = 0;
    // The index counts every client, written or not, so it is a position in the whole list.
    details.ForEach([&](std::string_view, const TDetlObj& detail) {
        if (!sums.Add(type, detail) && leftOutIndexes)
            leftOutIndexes->push_back(index);
        ++index;
    });
    return sums;
}

// The trimming serves only the test: a code with blanks around it is returned with them. The view
// borrows the detail's text, so it must not outlive or survive a change of that detail.
std::string_view WrittenCode(const TDetlObj& detail) {
    return TrimControl(detail.DetCode).empty() ? std::string_view("L") : detail.DetCode.View();
}

bool HasCorrectingPeriod(TDeclType type, const TDetlObj& detail) {
    return !IsClientListing(type) && ReadInt32Field(detail.DetPeri) > 0;
}

std::string RepresentativeReference(std::string_view senderVatNumber, std::int32_t ctrlRef) {
    // Reference 12345 contributes "2345", and reference 7 contributes "0007".
    return std::string(senderVatNumber) + ZeroPad(ctrlRef % 10000, 4);
}

std::vector<std::pair<std::string, std::string>> PeriodParts(std::string_view period) {
    std::vector<std::pair<std::string, std::string>> parts;
    // "312024" gives Quarter 1 and Year 2024, "032024" gives Month 03 and Year 2024, and "002024"
    // gives the year alone. The quarter test comes first, since "31" would also pass as a month
    // above "00".
    if (!period.empty() && period.front() == '3')
        parts.emplace_back("ns2:Quarter", CharSubstr(period, 1, 1));
    else if (std::string month = CharSubstr(period, 0, 2); month > "00")
        parts.emplace_back("ns2:Month", std::move(month));
    parts.emplace_back("ns2:Year", CharSubstr(period, 2, 4));
    return parts;
}

std::string_view WrittenBytes(char32_t c) {
    // Line breaks are taken before the control character test, which would otherwise turn them
    // into "?".
    if (c == U'\r' || c == U'\n')
        return " ";
    if ((c < 0x20 && c != U'\t') || (c >= 0x80 && c < 0xA0))
        return "?";
    // Only codes up to 0xFF may index the table; the C1 range has already been answered above.
    if (c <= 0xFF)
        return {&kLatin1[c], 1};
    std::string_view plain = PlainForm(c);
    return plain.empty() ? "?" : plain;
}

std::string WrittenText(std::string_view text) {
    if (WrittenAsHeld(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Skipping the CR leaves the LF to produce the single blank.
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos; // CR LF is one line break, one blank
        // An ISO-8859-1 byte has the same value as its code point, so each one can be encoded
        // directly: "é" is byte 0xE9 and goes out as two UTF-8 bytes, while "€" goes out as the
        // three letters EUR.
        for (char byte : WrittenBytes(NextCodePoint(text, pos)))
            AppendUtf8(out, static_cast<unsigned char>(byte));
    }
    return out;
}

std::vector<char32_t> ReplacedCharacters(std::string_view text) {
    std::vector<char32_t> replaced;
    if (WrittenAsHeld(text))
        return replaced;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = NextCodePoint(text, pos);
        if (c == U'\r' || c == U'\n')
            continue;
        const std::string_view written = WrittenBytes(c);
        // A one-byte form alone proves nothing: an en dash is written as "-", whose value differs
        // from the dash's code. A real "?" equals its own code and is not reported.
        const bool asHeld = written.size() == 1 && static_cast<unsigned char>(written[0]) == c;
        if (!asHeld && std::find(replaced.begin(), replaced.end(), c) == replaced.end())
            replaced.push_back(c);
    }
    return replaced;
}

std::string_view CutForWriting(std::string_view text, std::size_t maxChars) {
    std::size_t written = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        written += WrittenBytes(NextCodePoint(text, pos)).size();
        // The cut falls before the character that went over, so neither a UTF-8 sequence nor a
        // plain form is split. With "a€b" and a limit of 3, the count goes from 1 to 4 and "a" is
        // returned; a limit of 4 gives "a€".
        if (written > maxChars)
            return text.substr(0, start);
    }
    return text;
}

} // namespace lisvert
