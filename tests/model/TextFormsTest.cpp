#include "model/TextForms.h"

#include "model/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace lisvert {
namespace {

TEST(TextFormsTest, ZeroPad) {
    const std::tuple<std::int32_t, std::int32_t, const char*> cases[] = {
        {7, 4, "0007"},
        {123, 4, "0123"},
        {0, 4, "0000"},
        {9999, 4, "9999"},
        {10000, 4, "10000"},
        {12345, 4, "12345"},
        {-7, 4, "-0007"},
        {5, 0, "5"},
        {std::numeric_limits<std::int32_t>::min(), 4, "-2147483648"}};
    for (const auto& [value, width, expected] : cases)
        EXPECT_EQ(ZeroPad(value, width), expected) << value << " " << width;
}

TEST(TextFormsTest, FormatAmountRoundsHalvesAwayFromZeroWithAPoint) {
    // Counts of ten-thousandths of a euro.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"},
        {5000, "0.50"},
        {12345000, "1234.50"},
        {-123000, "-12.30"},
        {123450, "12.35"},   // a half goes up
        {-123450, "-12.35"}, // and down below zero
        {123449, "12.34"},
        {49, "0.00"},
        {-49, "0.00"}, // no minus sign on a zero result
        {-50, "-0.01"},
        {2500000, "250.00"},
        {999999999999900, "99999999999.99"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.58"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.58"}};
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(FormatAmount(TMoney::FromCount(count)), expected) << count;
}

TEST(TextFormsTest, FormatCentsDividesTheCentValueByHundred) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {25000 * TMoney::kScale, "250.00"},
        {-1230 * TMoney::kScale, "-12.30"},
        {1 * TMoney::kScale, "0.01"},
        {12345 * 100, "1.23"}, // 123.45 cents
        {4950, "0.01"},        // 0.00495 euros is 0.0050 at four decimals, then 0.01
        {-4950, "-0.01"}};
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(FormatCents(TMoney::FromCount(count)), expected) << count;
}

TEST(TextFormsTest, FoldText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", "   "},
        {"\u00c9mile-Zola 5", "EMILEZOLA5  "},
        {"abc XYZ 019", "ABCXYZ019  "},
        // Accented letters of both cases, and the exceptions of the map.
        {"\u00e0\u00c5\u00e6\u00e7\u00e9\u00ee\u00f0\u00f1\u00f6\u00fc\u00fd\u00ff\u00df",
         "AAACEIDNOUYYS"},
        {"\u00d8\u00f8\u00de\u00fe\u00d7\u00f7x", "X      "},
        // The no-break space survives; punctuation, controls and signs are dropped.
        {"1\u00a02", "1\u00a02"},
        {"+(0)9/1.2-3\t\u00bf", "09123        "},
        // The C1 codes where Windows-1252 places S caron, OE, s caron, oe and Y diaeresis.
        {"\u008a\u008c\u009a\u009c\u009f\u0081", "SOSOY "},
        // Characters above U+00FF are dropped, the letters they stand for too.
        {"\u0160a\u20ac\U0001F600", "A   "}};
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(FoldText(in), expected) << in;
}

TEST(TextFormsTest, CleanPhone) {
    const std::pair<const char*, const char*> cases[] = {
        {"+32 (0)9 123.45.67", "+32091234567"},
        {"09/123 45 67", "091234567"},
        {"tel 09", "TEL09"},
        {"  +32 9 ", "+329"},
        {"09+32", "0932"},
        {"", ""},
        {"   ", ""},
        {"+", "+"},
        {"++", "+"},
        {"09\u00a0123\u00a045", "09\u00a0123\u00a045"}};
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(CleanPhone(in), expected) << in;
}

TEST(TextFormsTest, StripVatNumber) {
    const std::pair<const char*, const char*> cases[] = {{"BE 0123.456.749", "BE0123456749   "},
                                                         {"0123-456-749", "0123456749  "},
                                                         {"", ""},
                                                         {"a/b\u0160\u00e9_", "a/b\u0160\u00e9_"},
                                                         {" . - ", "     "}};
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(StripVatNumber(in), expected) << in;
}

// The document is ISO-8859-1: what only Windows-1252 holds takes its plain form, controls and
// what neither holds become "?", a line break one blank; the rest stays.
TEST(TextFormsTest, WrittenText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Peeters BV", "Peeters BV"},
        {"\u20ac\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u017d",
         "EUR,f,,...++^%oS<OEZ"},
        {"\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u017e\u0178",
         "''\"\"*--~TMs>oezY"},
        {"L\u2019\u00e9t\u00e9 \u00bd \u00ff\u00a0", "L'\u00e9t\u00e9 \u00bd \u00ff\u00a0"},
        // The C1 controls, the five that Windows-1252 leaves unassigned among them.
        {"a\u0081\u008d\u008f\u0090\u009d\u0080\u0093\u009f", "a????????"},
        {"a\r\nb\rc\nd\x01 \tf\x7f", "a b c d? \tf\x7f"},
        {"\u0141\u00f3d\u017a \U0001F600", "?\u00f3d? ?"},
        // Malformed UTF-8: each byte as a Latin-1 character.
        {"a\xC3 \x93", "a\u00c3 ?"}};
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(WrittenText(in), expected) << in;
    // The bytes themselves are ISO-8859-1.
    EXPECT_EQ(WrittenBytes(U'\u00e9'), "\xE9");
    EXPECT_EQ(WrittenBytes(U'\u0152'), "OE");
    EXPECT_EQ(WrittenBytes(U'\u0081'), "?");
}

TEST(TextFormsTest, ReplacedCharactersAreEachListedOnceInOrder) {
    const std::pair<const char*, std::vector<char32_t>> cases[] = {
        {"Peeters BV", {}},
        {"\u00c9glise\r\nbus\t2\x7f", {}},
        {"L\u2019atelier \u201c\u0152uvre\u201d \u2013 l\u2019\u00e9t\u00e9",
         {U'\u2019', U'\u201c', U'\u0152', U'\u201d', U'\u2013'}},
        {"\x01\u0141x\u0081\x01", {U'\x01', U'\u0141', U'\u0081'}}};
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(ReplacedCharacters(in), expected) << in;
}

TEST(TextFormsTest, CutForWritingKeepsPlainFormsWhole) {
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"abcdef", 4, "abcd"},
        {"abc", 4, "abc"},
        {"", 4, ""},
        {"\u00e9\u00e8\u00e0", 2, "\u00e9\u00e8"},
        {"ab\u2026", 5, "ab\u2026"},
        {"ab\u2026c", 4, "ab"},
        {"\u0152uvre", 2, "\u0152"},
        {"\u0152uvre", 1, ""},
        {"\u0141\u00f3d\u017a", 3, "\u0141\u00f3d"},
        // As held, CR LF counts two.
        {"a\r\nb", 3, "a\r\n"}};
    for (const auto& [in, max, expected] : cases) {
        EXPECT_EQ(CutForWriting(in, max), expected) << in << " " << max;
        EXPECT_LE(CharCount(WrittenText(CutForWriting(in, max))), max) << in;
    }
}

TEST(TextFormsTest, PeriodParts) {
    using TParts = std::vector<std::pair<std::string, std::string>>;
    const std::pair<const char*, TParts> cases[] = {
        {"032011", {{"ns2:Month", "03"}, {"ns2:Year", "2011"}}},
        {"342011", {{"ns2:Quarter", "4"}, {"ns2:Year", "2011"}}},
        {"002011", {{"ns2:Year", "2011"}}},
        {"", {{"ns2:Year", ""}}},
        {"0", {{"ns2:Year", ""}}},
        {"1", {{"ns2:Month", "1"}, {"ns2:Year", ""}}},
        {" 12011", {{"ns2:Year", "2011"}}},
        {"12201", {{"ns2:Month", "12"}, {"ns2:Year", "201"}}},
        {"3", {{"ns2:Quarter", ""}, {"ns2:Year", ""}}},
        {"\u00e912345", {{"ns2:Month", "\u00e91"}, {"ns2:Year", "2345"}}}};
    for (const auto& [period, parts] : cases)
        EXPECT_EQ(PeriodParts(period), parts) << period;
}

} // namespace
} // namespace lisvert
