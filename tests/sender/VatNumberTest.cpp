#include "sender/VatNumber.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lisvert {
namespace {

TEST(IsValidVatNumberTest, CheckPairOfTheBaseNumber) {
    const std::pair<const char*, bool> cases[] = {
        {"0123456749", true},  // 1234567 mod 97 = 48, pair 49
        {"0123456789", false}, // the dialog's own format sample
        {"1197523297", true},  // base a multiple of 97: pair 97
        {"1197523200", false}, // ... never 00
        {"0000000097", true},
        {"0000000000", false},
        {"1234567894", true},   // mod 97 = 3, pair 94
        {"9123456749", false},  // the first digit counts in the base
        {"0123456749  ", true}, // trailing blanks do not count toward the length
        {"0123456749\t\r\n", true},
        {"012345674", false},   // nine characters
        {"01234567490", false}, // eleven
        {" 0123456749", false}, // a leading blank is kept: eleven characters
        {"BE0123456749", false},
        {"0123.456.749", false},
        {"", false},
        {"          ", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidVatNumber(text), valid) << '"' << text << '"';
}

TEST(IsValidVatNumberTest, UnreadablePartIsAConversionError) {
    const std::pair<const char*, const char*> cases[] = {
        {"BE01234567", "''BE012345'' is not a valid integer value"},
        {"0123.456.7", "''0123.456'' is not a valid integer value"},
        {"01234567A9", "''A9'' is not a valid integer value"},
        {"0123 56749", "''0123 567'' is not a valid integer value"},
        {"+123456749", "''+1234567'' is not a valid integer value"},
        {"0123456é49", "''0123456é'' is not a valid integer value"}, // ten characters, eleven bytes
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(test::ErrorOf<EConvertError>([&] { IsValidVatNumber(text); }), message) << text;
}

// The check pair computed digit by digit, independently of the check's own integer reading.
bool ExpectedValid(const std::string& digits) {
    int rest = 0;
    for (std::size_t i = 0; i < 8; ++i)
        rest = (rest * 10 + (digits[i] - '0')) % 97;
    int pair = (digits[8] - '0') * 10 + (digits[9] - '0');
    return pair == 97 - rest;
}

TEST(IsValidVatNumberTest, AgreesWithAnIndependentModulus97OnManyNumbers) {
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> digit(0, 9);
    int valid = 0;
    for (int n = 0; n < 5000; ++n) {
        std::string number;
        for (int i = 0; i < 10; ++i)
            number += static_cast<char>('0' + digit(random));
        if (n % 2 == 0) { // every other number gets its right pair, then maybe one digit changed
            int rest = 0;
            for (std::size_t i = 0; i < 8; ++i)
                rest = (rest * 10 + (number[i] - '0')) % 97;
            int pair = 97 - rest;
            number[8] = static_cast<char>('0' + pair / 10);
            number[9] = static_cast<char>('0' + pair % 10);
            if (n % 6 == 0)
                number[static_cast<std::size_t>(n / 6 % 10)] = static_cast<char>(
                    '0' + (number[static_cast<std::size_t>(n / 6 % 10)] - '0' + 1) % 10);
        }
        bool expected = ExpectedValid(number);
        valid += expected;
        ASSERT_EQ(IsValidVatNumber(number), expected) << number;
    }
    EXPECT_GT(valid, 1000); // the comparison covered both outcomes well
    EXPECT_LT(valid, 4000);
}

} // namespace
} // namespace lisvert
