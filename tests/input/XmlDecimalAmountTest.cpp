#include "input/DecimalAmount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace lisvert {
namespace {

struct TDecimalCase {
    const char* Name;
    const char* Text;
    std::int64_t Count; // ten-thousandths
};

TEST(XmlDecimalAmountTest, ParseDecimalAmount) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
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
        {"just above the largest", "922337203685477.5808", 0},
        {"rounded up beyond the largest", "922337203685477.58075", 0},
        {"huge exponent", "1E999999999999999999999", 0},
        {"zero with huge exponent", "0E999999999999999999999", 0},
        {"negative zero", "-0.0", 0},
        {"decimal comma", "12,50", 0},
        {"thousands separator", "1,234.50", 0},
        {"letter", "12a", 0},
        {"exponent without digits", "1E", 0},
        {"exponent sign without digits", "1e+", 0},
        {"sign alone", "-", 0},
        {"two signs", "+-1", 0},
        {"two points", "1.2.3", 0},
        {"blank inside", "1 2", 0},
        {"tab is not a blank", "\t1", 0},
        {"empty", "", 0},
        {"blanks only", "   ", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimalAmount(c.Text).Count(), c.Count) << c.Name << ": " << c.Text;
}

} // namespace
} // namespace lisvert
