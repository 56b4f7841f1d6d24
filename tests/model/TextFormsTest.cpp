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
        EXPECT_EQ(FormatEuros(TMoney::FromCount(count)), expected) << count;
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
        EXPECT_EQ(FormatCentsAsEuros(TMoney::FromCount(count)), expected) << count;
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

} // namespace
} // namespace lisvert
