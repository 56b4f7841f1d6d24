/*
 * Pins down how the model's two keyed lists accumulate data. Detail lines that agree in country,
 * VAT number, period and code are summed into one line, and declarations are found by a code whose
 * letter case is ignored. Sums are integer counts, and one that would leave the 64-bit range
 * throws EAmountRangeError. What survives that throw differs: a single update leaves its line
 * alone, a run keeps the entries before the failing one, and TakeOver changes neither list. Reads
 * by index follow code order, so the expected positions depend on how the keys sort.
 */
#include "model/DeclModel.h"
#include "model/Errors.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lisvert {
namespace {

TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

TEST(DetlListTest, EqualKeysAggregateAndLetterCaseFollowsTheLatestCall) {
    TDetlList list;
    list.UpdateDetail("BE", "0123456789", "", "", Cents(100), Cents(21));
    list.UpdateDetail("BE", "0123456789", "", "", Cents(50), Cents(10));
    list.UpdateDetail("DE", "abc123", "322012", "L", Cents(0), Cents(5));
    // Differs from the line above only in letter case, so both land in one line: 5 + 7 = 12 cents.
    list.UpdateDetail("DE", "ABC123", "322012", "L", Cents(0), Cents(7));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDetail(0).Trnovr, Cents(150));
    EXPECT_EQ(list.GetDetail(0).Amount, Cents(31));
    EXPECT_EQ(list.GetDetail(1).DetVatN, "ABC123");
    EXPECT_EQ(list.GetDetail(1).Amount, Cents(12));
    EXPECT_EQ(list.Code(1), "DEabc123322012L"); // the code keeps its first spelling
}

TEST(DetlListTest, KeysDifferingInCodeOrPeriodStaySeparate) {
    TDetlList list;
    list.UpdateDetail("DE", "1", "322012", "L", {}, Cents(1));
    list.UpdateDetail("DE", "1", "322012", "T", {}, Cents(1));
    // A period of six blanks is a key of its own and does not match "322012".
    list.UpdateDetail("DE", "1", "      ", "L", {}, Cents(1));
    EXPECT_EQ(list.Count(), 3);
}

TEST(DetlListTest, SumsAreExact) {
    TDetlList list;
    // Ten thousand additions of a single count must land exactly on kScale; repeatedly adding a
    // binary fraction such as 0.0001 would drift.
    for (int i = 0; i < 10000; ++i)
        list.UpdateDetail("BE", "1", "", "", TMoney::FromCount(1), TMoney::FromCount(1));
    EXPECT_EQ(list.GetDetail(0).Amount.Count(), TMoney::kScale);
}

TEST(DetlListTest, OverflowingSumThrowsInsteadOfWrapping) {
    TDetlList list;
    list.UpdateDetail("BE", "1", "", "", {}, TMoney::FromCount(INT64_MAX));
    EXPECT_EQ(test::ErrorOf<EAmountRangeError>([&] {
                  // Only Amount overflows here; Trnovr would go from 0 to 5 without trouble. Both
                  // sums therefore have to be checked before either one, or the new spelling "be",
                  // is stored.
                  list.UpdateDetail("be", "1", "", "", TMoney::FromCount(5), TMoney::FromCount(1));
              }),
              "Bedrag buiten bereik: de som van de bedragen is te groot.");
    // The line is left exactly as it was: neither sum nor the letter case changed.
    EXPECT_EQ(list.GetDetail(0).Amount.Count(), INT64_MAX);
    EXPECT_EQ(list.GetDetail(0).Trnovr.Count(), 0);
    EXPECT_EQ(list.GetDetail(0).DetCtry, "BE");
}

TEST(DetlListTest, ARunOfContributionsStopsAtTheFirstOverflowingSum) {
    TDetlList list;
    std::vector<TDetlList::TPrepared> run(5);
    run[0].Set("BE", "1", "", "", {}, TMoney::FromCount(INT64_MAX));
    run[1].Set("DE", "2x", "322012", "T", {}, Cents(1));
    run[2].Set("be", "1", "", "", {}, Cents(1)); // overflows
    // Never applied: had the run gone on, the second line would hold 2 cents and "BE3" would be a
    // third line.
    run[3].Set("DE", "2x", "322012", "T", {}, Cents(1));
    run[4].Set("BE", "3", "", "", {}, Cents(1));
    EXPECT_THROW(list.UpdateDetails(run.data(), run.size()), EAmountRangeError);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDetail(0).Amount.Count(), INT64_MAX);
    EXPECT_EQ(list.GetDetail(0).DetCtry, "BE");
    const TDetlObj& second = list.GetDetail(1);
    EXPECT_EQ(second.Amount, Cents(1));
    EXPECT_EQ(second.DetCtry.Str() + "|" + second.DetVatN + "|" + second.DetPeri + "|" +
                  second.DetCode,
              "DE|2x|322012|T");
}

TEST(DeclListTest, IterationIsInCodeOrderNotInsertionOrder) {
    TDeclList list;
    // The later year goes in first, so insertion order would fail the checks below.
    list.FindOrAddCode("20120123456789").DclPeri = "2012";
    list.FindOrAddCode("20110123456789").DclPeri = "2011";
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDeclaration(0).DclPeri, "2011");
    EXPECT_EQ(list.GetDeclaration(1).DclPeri, "2012");
}

TEST(DeclListTest, FindOrAddCodeGivesOneEmptyObjectPerCode) {
    TDeclList list;
    TDeclObj& first = list.FindOrAddCode("2012X");
    EXPECT_TRUE(first.DclVatN.empty());
    EXPECT_EQ(first.FranchTO, TMoney());
    EXPECT_EQ(first.Farmer, 0);
    EXPECT_EQ(first.Declaration.Count(), 0);
    // Comparing addresses shows that the second lookup, in another letter case, returns the same
    // object and not an equal one.
    EXPECT_EQ(&list.FindOrAddCode("2012x"), &first);
    EXPECT_EQ(list.Count(), 1);
}

// A file's declarations are read into a list of their own and taken over once the file is read
// whole: as if read into the run's list, or not at all.
TEST(DeclListTest, TakeOverMergesAsReadingWouldOrChangesNothing) {
    // The result is wrapped in std::ref because a lambda without a declared return type returns by
    // value: a plain d would be a copy, and details added to it would miss the list.
    auto declaration = [](TDeclList& list, const char* vat, const char* name, const char* source) {
        TDeclObj& d = list.FindOrAddCode(std::string("2025") + vat);
        d.DclVatN = vat;
        d.DclPeri = "2025";
        d.DclName = name;
        d.Sources.push_back(source);
        return std::ref(d);
    };
    TDeclList run, file;
    // Into an empty list: everything moves over.
    declaration(file, "1", "First", "a.txt")
        .get()
        .Declaration.UpdateDetail("BE", "7", "", "", Cents(100), Cents(1));
    run.TakeOver(file);
    EXPECT_EQ(file.Count(), 0);
    ASSERT_EQ(run.Count(), 1);

    declaration(file, "1", "Again", "b.txt")
        .get()
        .Declaration.UpdateDetail("be", "7", "", "", Cents(50), Cents(2));
    declaration(file, "2", "New", "b.txt").get().StatedFigures.push_back({"b.txt", "N", "1", "2"});
    // Code "20251" is in both lists and merges: the newer name wins, sources are appended and
    // turnover becomes 100 + 50 = 150. Code "20252" is new to the run and arrives with its stated
    // figures.
    run.TakeOver(file);
    ASSERT_EQ(run.Count(), 2);
    const TDeclObj& merged = run.GetDeclaration(0);
    EXPECT_EQ(merged.DclName, "Again");
    EXPECT_EQ(merged.Sources, (std::vector<std::string>{"a.txt", "b.txt"}));
    ASSERT_EQ(merged.Declaration.Count(), 1);
    EXPECT_EQ(merged.Declaration.GetDetail(0).Trnovr, Cents(150));
    EXPECT_EQ(merged.Declaration.GetDetail(0).DetCtry, "be");
    EXPECT_EQ(run.GetDeclaration(1).StatedFigures.size(), 1u);

    // A sum out of range anywhere leaves both lists as they were.
    declaration(file, "2", "Third", "c.txt");
    TDeclObj& big = declaration(file, "1", "Third", "c.txt");
    big.Declaration.UpdateDetail("BE", "8", "", "", Cents(1), Cents(1));
    // The run already holds 150 cents of turnover for this key, so adding INT64_MAX overflows.
    big.Declaration.UpdateDetail("BE", "7", "", "", TMoney::FromCount(INT64_MAX), Cents(0));
    EXPECT_THROW(run.TakeOver(file), EAmountRangeError);
    EXPECT_EQ(run.GetDeclaration(0).DclName, "Again");
    // Still one line: "BE8", whose own amounts are in range, was not added either.
    EXPECT_EQ(run.GetDeclaration(0).Declaration.Count(), 1);
    EXPECT_EQ(run.GetDeclaration(1).DclName, "New");
    EXPECT_EQ(file.Count(), 2);
}

} // namespace
} // namespace lisvert
