/*
 * Checks the rules that decide what a listing contains and how its values are written. One group
 * covers which clients are left out and how listed and left-out sums are kept, split and guarded
 * against overflow. The other covers the written forms of codes, references, periods and text,
 * where lengths are counted after replacement. Most tests walk a table of inputs and expected
 * results and print the input on failure.
 */
#include "model/Submission.h"

#include "model/Errors.h"
#include "model/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace lisvert {
namespace {

TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

// Country and number are fixed, so cases differ only in turnover, amount, code and period. Money
// is given in cents: 25000 is 250.00 euros.
TDetlObj Client(std::int64_t turnoverCents, std::int64_t amountCents, const char* code = "",
                const char* period = "") {
    TDetlObj detail;
    detail.DetCtry = "BE";
    detail.DetVatN = "0123456749";
    detail.Trnovr = Cents(turnoverCents);
    detail.Amount = Cents(amountCents);
    detail.DetCode = code;
    detail.DetPeri = period;
    return detail;
}

// The threshold leaves out a client listing's clients under 250.00 euros, to the cent, and never
// an intra-community listing's.
TEST(SubmissionTest, OnlyAClientListingLeavesOutClientsUnderTheThreshold) {
    // The threshold itself is listed: 250.00 stays in and 249.99 goes out. Zero and negative
    // turnovers count as under it.
    const std::tuple<std::int64_t, bool> cases[] = {
        {24999, true}, {25000, false}, {25001, false}, {0, true}, {-100000, true}};
    for (const auto& [turnover, leftOut] : cases) {
        EXPECT_EQ(IsLeftOut(dtVatList, Client(turnover, 0)), leftOut) << turnover;
        EXPECT_FALSE(IsLeftOut(dtVatIntra, Client(turnover, 0))) << turnover;
    }
    // Four decimals are held: a ten-thousandth of a cent under the threshold is under it.
    TDetlObj justUnder = Client(0, 0);
    // One count below 250.00 euros is 2499999 counts, or 249.9999 euros. It would round to 250.00
    // at two decimals, so the comparison has to use the unrounded count.
    justUnder.Trnovr = TMoney::FromCount(kClientListingThreshold.Count() - 1);
    EXPECT_TRUE(IsLeftOut(dtVatList, justUnder));
}

TEST(SubmissionTest, ListedSumsCountWhatIsWrittenAndWhatIsLeftOut) {
    TDetlList details;
    // Details 0 and 2 are listed, 300.00 + 250.00 = 550.00 with amounts of 115.50. Details 1 and 3
    // fall under the threshold, 199.00 + 1.00 = 200.00 with amounts of 42.00, and their indexes
    // are what leftOut receives.
    details.UpdateDetail("BE", "0000000097", "", "", Cents(30000), Cents(6300));
    details.UpdateDetail("BE", "0000000196", "", "", Cents(19900), Cents(4179));
    details.UpdateDetail("BE", "0000000295", "", "", Cents(25000), Cents(5250));
    details.UpdateDetail("BE", "0000000394", "", "", Cents(100), Cents(21));
    std::vector<int> leftOut;
    const TListedSums sums = ListedSums(dtVatList, details, &leftOut);
    EXPECT_EQ(sums.Listed, 2);
    EXPECT_EQ(sums.LeftOut, 2);
    EXPECT_EQ(sums.Turnover.Exact(), Cents(55000));
    EXPECT_EQ(sums.Amount.Exact(), Cents(11550));
    EXPECT_EQ(sums.LeftOutTurnover.Exact(), Cents(20000));
    EXPECT_EQ(sums.LeftOutAmount.Exact(), Cents(4200));
    EXPECT_EQ(leftOut, (std::vector<int>{1, 3}));

    // The same details without a threshold: all four amounts count, 63.00 + 41.79 + 52.50 + 0.21 =
    // 157.50. The list of left-out indexes is optional.
    const TListedSums intra = ListedSums(dtVatIntra, details);
    EXPECT_EQ(intra.Listed, 4);
    EXPECT_EQ(intra.LeftOut, 0);
    EXPECT_EQ(intra.Amount.Exact(), Cents(15750));

    // Two halves added up give the sums of the whole.
    TListedSums halves;
    // Each half holds one listed and one left-out client, so += has to merge both kinds of counts
    // and sums.
    TListedSums second;
    halves.Add(dtVatList, details.GetDetail(0));
    halves.Add(dtVatList, details.GetDetail(1));
    second.Add(dtVatList, details.GetDetail(2));
    second.Add(dtVatList, details.GetDetail(3));
    halves += second;
    EXPECT_EQ(halves.Listed, sums.Listed);
    EXPECT_EQ(halves.LeftOutAmount.Exact(), sums.LeftOutAmount.Exact());
}

// A sum that leaves the money type's range says so and is never written.
TEST(SubmissionTest, ASumOutOfRangeIsMarkedAndRefusesToBeWritten) {
    TAmountSum sum;
    // The largest count still fits, so the mark appears only with the next unit. From then on
    // Exact throws rather than return a wrong total.
    sum.Add(TMoney::FromCount(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(sum.OutOfRange);
    sum.Add(TMoney::FromCount(1));
    EXPECT_TRUE(sum.OutOfRange);
    EXPECT_THROW(sum.Exact(), EAmountRangeError);
    TAmountSum other;
    // Adding a marked sum passes the mark on, so a total put together from parts cannot hide an
    // overflow in one of them.
    other.Add(sum);
    EXPECT_TRUE(other.OutOfRange);
}

TEST(SubmissionTest, TransactionCodeAndCorrectingPeriodAsWritten) {
    // A code that is empty or holds only blanks and control characters is written as "L". Other
    // codes go out as held, even an unfamiliar "x" in lower case.
    const std::pair<const char*, const char*> codes[] = {{"", "L"},  {"   ", "L"}, {"\x01 ", "L"},
                                                         {"S", "S"}, {"T", "T"},   {"x", "x"}};
    for (const auto& [held, written] : codes)
        EXPECT_EQ(WrittenCode(Client(0, 0, held)), written) << held;

    // Empty, all-zero and non-numeric periods do not count as correcting, while a year behind two
    // blanks does. For a client listing none of these periods counts.
    const std::pair<const char*, bool> periods[] = {
        {"", false}, {"000000", false}, {"032025", true}, {"  2025", true}, {"abc", false}};
    for (const auto& [period, correcting] : periods) {
        EXPECT_EQ(HasCorrectingPeriod(dtVatIntra, Client(0, 0, "L", period)), correcting) << period;
        EXPECT_FALSE(HasCorrectingPeriod(dtVatList, Client(0, 0, "", period))) << period;
    }
}

TEST(SubmissionTest, RepresentativeReferenceKeepsTheLastFourDigits) {
    // The number is padded to four digits or cut to its last four, so 7 gives 0007 and 12345 gives
    // 2345. Numbers that differ by a multiple of 10000 therefore share a reference.
    EXPECT_EQ(RepresentativeReference("0123456749", 7), "01234567490007");
    EXPECT_EQ(RepresentativeReference("0123456749", 9999), "01234567499999");
    EXPECT_EQ(RepresentativeReference("0123456749", 12345), "01234567492345");
}

// The writer copies the bytes classed as held; everything else passes through WrittenBytes.
TEST(SubmissionTest, ByteFormsClassEveryByte) {
    EXPECT_EQ(kByteForms['a'], TByteForm::AsHeld);
    EXPECT_EQ(kByteForms['\t'], TByteForm::AsHeld);
    EXPECT_EQ(kByteForms[' '], TByteForm::AsHeld);
    EXPECT_EQ(kByteForms[0x7f], TByteForm::AsHeld);
    for (unsigned char markup : {'&', '<', '>', '"'})
        EXPECT_EQ(kByteForms[markup], TByteForm::Markup) << markup;
    // Line breaks, other control bytes and everything from 0x80 up need a look at the whole
    // character, unlike tab and 0x7f above.
    for (int byte : {0x00, 0x0a, 0x0d, 0x1f, 0x80, 0xc3, 0xff})
        EXPECT_EQ(kByteForms[byte], TByteForm::Character) << byte;
}

// The document is ISO-8859-1: what only Windows-1252 holds takes its plain form, controls and
// what neither holds become "?", a line break one blank; the rest stays.
TEST(SubmissionTest, WrittenText) {
    // Input and result are both UTF-8 here. One character can become several, as the ellipsis
    // becomes three points, and CR LF gives one blank where a lone CR or LF gives one each.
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
    // A single character may yield more than one byte, so callers cannot assume one for one.
    EXPECT_EQ(WrittenBytes(U'\u0152'), "OE");
    EXPECT_EQ(WrittenBytes(U'\u0081'), "?");
}

TEST(SubmissionTest, ReplacedCharactersAreEachListedOnceInOrder) {
    // Characters the document can hold, line breaks, tab and 0x7f are not reported. A repeated
    // one, such as U+2019 in the third case, keeps the place of its first occurrence.
    const std::pair<const char*, std::vector<char32_t>> cases[] = {
        {"Peeters BV", {}},
        {"\u00c9glise\r\nbus\t2\x7f", {}},
        {"L\u2019atelier \u201c\u0152uvre\u201d \u2013 l\u2019\u00e9t\u00e9",
         {U'\u2019', U'\u201c', U'\u0152', U'\u201d', U'\u2013'}},
        {"\x01\u0141x\u0081\x01", {U'\x01', U'\u0141', U'\u0081'}}};
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(ReplacedCharacters(in), expected) << in;
}

TEST(SubmissionTest, CutForWritingKeepsPlainFormsWhole) {
    // The limit counts characters as written, but the result keeps the original ones. An ellipsis
    // takes three places, so "ab" plus an ellipsis fits in 5, while at 4 the ellipsis is dropped
    // whole.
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
        // At most, not exactly: a dropped plain form leaves room unused, and CR LF shrinks to one
        // blank when written.
        EXPECT_LE(CharCount(WrittenText(CutForWriting(in, max))), max) << in;
    }
}

TEST(SubmissionTest, PeriodParts) {
    using TParts = std::vector<std::pair<std::string, std::string>>;
    // The first two characters choose the part and the rest is the year. "03" is a month, "34" is
    // quarter 4, and "00" or a leading blank gives the year alone. Short periods still yield a
    // year element, if an empty one, and positions count characters, not bytes, as the last case
    // shows.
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
