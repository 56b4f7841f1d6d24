/*
 * Checks ParseDecimalAmount against one table of texts, each paired with either an expected count
 * of ten-thousandths or a fault. A single loop parses each text twice, first with a place for the
 * fault and then without, and both results must agree. The fault is compared only for rows that
 * expect no amount.
 */
#include "input/DecimalAmount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace lisvert {
namespace {

constexpr auto kNotANumber = TAmountFault::NotANumber;
constexpr auto kOutOfRange = TAmountFault::OutOfRange;

// Rows are filled by position, so the order of the fields matters. A row that leaves out Fault
// expects kNotANumber if it has no Count.
struct TDecimalCase {
    const char* Name;
    const char* Text;
    std::optional<std::int64_t> Count; // ten-thousandths; nothing when the text gives no amount
    TAmountFault Fault = kNotANumber;  // why, then
};

TEST(XmlDecimalAmountTest, ParseDecimalAmount) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Ties go to the even neighbour: 0.00005 is 0.5 of a unit and gives 0, while 0.00015 is 1.5
    // units and gives 2. At the upper limit, 922337203685477.58075 lies half a unit above kMax,
    // which is odd, so it rounds up and out of range. The last row pins precedence: a malformed
    // text is kNotANumber even when its exponent is huge.
    const TDecimalCase cases[] = {
        {"two decimals", "123.45", 1234500},
        {"whole number", "12", 120000},
        {"exponent", "1.5E2", 1500000},
        {"small e, negative exponent", "-12.3e-1", -12300},
        {"exponent with plus", "2e+1", 200000},
        {"plus sign", "+12.30", 123000},
        {"point without leading digit", ".5", 5000},
        {"point without trailing digit", "5.", 50000},
        {"point alone", ".", 0},
        {"zero", "0", 0},
        {"zeros around the point", "00.000", 0},
        {"surrounding blanks", "  7.25  ", 72500},
        {"leading zeros", "000000000000000000000001.0", 10000},
        {"many fraction digits", "0.10000000000000000000000000001", 1000},
        {"half rounds to even, down", "0.00005", 0},
        {"half rounds to even, up", "0.00015", 2},
        {"half of a negative", "-0.00025", -2},
        {"above half", "0.000050000001", 1},
        {"below half", "0.00004999", 0},
        {"far below the fourth decimal", "1e-30", 0},
        {"rounding carries", "9.99995", 100000},
        {"largest amount", "922337203685477.5807", kMax},
        {"smallest amount", "-922337203685477.5808", kMin},
        {"just above the largest", "922337203685477.5808", std::nullopt, kOutOfRange},
        {"just below the smallest", "-922337203685477.5809", std::nullopt, kOutOfRange},
        {"rounded up beyond the largest", "922337203685477.58075", std::nullopt, kOutOfRange},
        {"huge exponent", "1E999999999999999999999", std::nullopt, kOutOfRange},
        {"zero with huge exponent", "0E999999999999999999999", 0},
        {"negative zero", "-0.0", 0},
        {"decimal comma", "12,50", std::nullopt},
        {"thousands separator", "1,234.50", std::nullopt},
        {"letter", "12a", std::nullopt},
        {"exponent without digits", "1E", std::nullopt},
        {"exponent sign without digits", "1e+", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"two signs", "+-1", std::nullopt},
        {"two points", "1.2.3", std::nullopt},
        {"blank inside", "1 2", std::nullopt},
        {"tab is not a blank", "\t1", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"a number out of range, then a letter", "1E999999999999999999999x", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starts as the fault that is not expected, so a parser that leaves it untouched fails the
        // comparison below.
        TAmountFault fault = c.Fault == kNotANumber ? kOutOfRange : kNotANumber; // set on failure
        std::optional<TMoney> amount = ParseDecimalAmount(c.Text, &fault);
        // Tests whether a count is present, not its value, so rows expecting 0 come here too.
        if (c.Count) {
            // Ends the whole test on failure, since the next line dereferences amount.
            ASSERT_TRUE(amount) << c.Name << ": " << c.Text;
            EXPECT_EQ(amount->Count(), *c.Count) << c.Name << ": " << c.Text;
        } else {
            EXPECT_FALSE(amount) << c.Name << ": " << c.Text;
            EXPECT_EQ(fault, c.Fault) << c.Name << ": " << c.Text;
        }
        // Two empty results compare equal, so this covers refused texts as well.
        EXPECT_EQ(ParseDecimalAmount(c.Text), amount) << c.Name << ": the fault is optional";
    }
}

} // namespace
} // namespace lisvert
