/*
 * Table-driven checks of the functions that turn fixed-width text fields into amounts, numbers and
 * VAT numbers. Every test runs its rows through one decoder with EXPECT_EQ, so a failing row is
 * reported by its name or input and the rows after it still run. The tests share no state and need
 * no order. DecodeAmount and DecodeNumber return zero for a blank field and no value for an
 * unreadable one, while ReadInt32Field gives 0 for both.
 */
#include "input/FieldDecoders.h"

#include <gtest/gtest.h>

namespace lisvert {
namespace {

struct TAmountCase {
    const char* Name;
    const char* Field;
    std::optional<std::int64_t> Cents; // nothing: not an amount
};

TEST(FieldDecodersTest, DecodeAmount) {
    // The last character can carry both a digit and the minus sign: in "000001234N" the N stands
    // for 5, which gives -12345. A dash is dropped wherever it stands and the digits around it
    // join up, so "00001234-5" gives the same amount. Dash and overpunch together still make one
    // minus, not two that cancel out. A dash without a digit is refused, but blanks or control
    // characters alone count as zero.
    const TAmountCase cases[] = {
        {"plain", "0000012345", 12345},
        {"overpunch letter", "000001234N", -12345},
        {"dash inside", "00001234-5", -12345},
        {"leading minus", "-000001234", -1234},
        {"overpunch brace", "000001234}", -12340},
        {"leading blanks", "      1234", 1234},
        {"trailing blanks", "1234      ", 1234},
        {"positive overpunch is not decoded", "000001234{", std::nullopt},
        {"positive overpunch letter", "000001234A", std::nullopt},
        {"lower-case letter", "000001234n", std::nullopt},
        {"letter Z", "000001234Z", std::nullopt},
        {"EBCDIC byte D5", "000001234\u00D5", -12345},
        {"EBCDIC byte D0", "000001234\u00D0", -12340},
        {"dash and overpunch together", "-00001234J", -12341},
        {"single digit", "7", 7},
        {"single dash", "-", std::nullopt},
        {"dash in a blank field", "     -    ", std::nullopt},
        {"letter inside", "0000480A00", std::nullopt},
        {"decimal comma", "00001234,5", std::nullopt},
        {"blank inside", "12 345    ", std::nullopt},
        {"overpunch before blanks", "259N      ", std::nullopt},
        {"control characters only", "\t\r", 0},
        {"blank field", "          ", 0},
        {"empty", "", 0},
        {"letters", "ABCDEFGHIJ", std::nullopt},
        {"thirteen digits", "9999999999999", 9999999999999},
        {"beyond 64 bits", "99999999999999999999", std::nullopt},
        {"minimum negated stays readable", "-9223372036854775807", -9223372036854775807},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeAmount(c.Field), c.Cents) << c.Name;
}

TEST(FieldDecodersTest, OverpunchDigit) {
    // The range ends matter here: } and J to R, or 0xD0 to 0xD9, become 0 to 9, while the
    // neighbours S and 0xDA come back unchanged, as do plain digits.
    const std::pair<char32_t, char32_t> cases[] = {
        {U'}', U'0'}, {0xD0, U'0'}, {U'J', U'1'}, {0xD1, U'1'}, {U'N', U'5'},
        {0xD5, U'5'}, {U'R', U'9'}, {0xD9, U'9'}, {U'S', U'S'}, {U'{', U'{'},
        {U'A', U'A'}, {0xDA, 0xDA}, {U'5', U'5'}};
    // The cast prints the character's code, because a char32_t cannot be streamed as text.
    for (auto [in, out] : cases)
        EXPECT_EQ(OverpunchDigit(in), out) << static_cast<std::uint32_t>(in);
}

TEST(FieldDecodersTest, NormalizeVatNumber) {
    // Characters that are not digits become 0 and short results are filled with zeros on the left:
    // "12.34" turns into 12034 and then 0000012034. A trailing blank counts as a character, so
    // "123456789 " ends in 0 instead of gaining one in front. Longer input is not cut.
    const std::pair<const char*, const char*> cases[] = {
        {"BE 1234567", "0001234567"}, {"123456789", "0123456789"},
        {"123456789 ", "1234567890"}, {"", "0000000000"},
        {"ABCDEFGHIJ", "0000000000"}, {"012345678901", "012345678901"},
        {"12.34", "0000012034"},      {"é1", "0000000001"}};
    for (auto [in, out] : cases)
        EXPECT_EQ(NormalizeVatNumber(in), out) << in;
}

TEST(FieldDecodersTest, ReadInt32Field) {
    // Leading blanks are accepted, trailing ones are not: "12  " gives 0. A value one past
    // INT32_MAX also gives 0 and is not clamped.
    const std::pair<const char*, std::int32_t> cases[] = {{"0000000001", 1},
                                                          {"   -12", -12},
                                                          {"+7", 7},
                                                          {"12  ", 0},
                                                          {"", 0},
                                                          {"abc", 0},
                                                          {"2147483647", INT32_MAX},
                                                          {"2147483648", 0},
                                                          {"-2147483648", INT32_MIN},
                                                          {" ", 0},
                                                          {"-", 0}};
    for (auto [in, out] : cases)
        EXPECT_EQ(ReadInt32Field(in), out) << in;
}

TEST(FieldDecodersTest, DecodeNumber) {
    // Unlike ReadInt32Field, trailing blanks are accepted here, and text or overflow gives no
    // value, so the caller can tell a bad field from a real 0.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0000000001", 1},    {"1         ", 1},     {"0         ", 0},
        {"   -12", -12},      {"          ", 0},     {"", 0},
        {"ja", std::nullopt}, {"1 2", std::nullopt}, {"2147483648", std::nullopt},
        {"-", std::nullopt}};
    for (auto [in, out] : cases)
        EXPECT_EQ(DecodeNumber(in), out) << in;
}

} // namespace
} // namespace lisvert
