/*
 * Checks how a client or intra-community listing is read from its bytes into a declaration type, a
 * sender profile and a list of declarations. Small helpers build fixed-column records, JoinRecords
 * makes a file of them, and TReaderFixture hands that file to ReadListing and keeps the status
 * lines, confirmations and refusal reason. The fixture's type, profile and list survive from one
 * Read to the next, so several calls on one fixture act as files opened in turn. A recurring rule
 * is that a refused or broken-off file adds no declaration to the list. The tests with large
 * declarants take their sizes from the tuning constants, so that batching and sorting beside the
 * reading really take place.
 */
#include "input/ListingFile.h"

#include "model/Errors.h"
#include "model/Tuning.h"
#include "support/BreakingBuffer.h"
#include "support/ErrorOf.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace lisvert {
namespace {

using test::JoinRecords;
using test::TRecord;

// Client listing records.
TRecord ListSender(const char* name = "Kantoor Peeters", const char* number = "0000000001") {
    // Columns count from 1, so the name at 7 follows directly on the six-character record code.
    // The positive number at 101 marks the sender's file as a client listing; ListingTypeTest
    // shows that a sender without such a number is refused.
    return TRecord("555555").At(7, name).At(39, "Kerkstraat 1").At(63, "9000Gent").At(101, number);
}
// The "E" in column 121 makes this a client listing. Column 101 holds the declarant's own turnover
// in cents and 111 the farmer number, which the tests expect back as FranchTO and Farmer.
TRecord ListDeclarant(const char* vat, const char* year = "2012", const char* name = "Bakkerij") {
    return TRecord("000000")
        .At(7, name)
        .At(39, "Dorp 2")
        .At(63, "2000Antwerpen")
        .At(91, vat)
        .At(101, "0000100000")
        .At(111, "0000000001")
        .At(121, "E")
        .At(122, year);
}
// Both amounts are ten columns wide and in cents. A shorter text stands left-aligned in its field,
// so "1" reads as one cent.
TRecord ListClient(const char* vat, const char* turnover, const char* amount) {
    return TRecord("100001").At(91, vat).At(101, turnover).At(111, amount);
}

// Intra-community listing records.
TRecord IntraDeclarant(const char* vat, const char* period = "12012") {
    // Here the VAT number starts two columns later than in a client listing, and the "E" stands in
    // column 124, after the five-character period.
    return TRecord("000000")
        .At(7, "Export NV")
        .At(39, "Haven 3")
        .At(63, "8000Brugge")
        .At(93, vat)
        .At(119, period)
        .At(124, "E");
}
// The fields touch each other: country 91-92, VAT number 93-104, code 105, amount 106-118 and
// period 119-123. An amount longer than 13 characters would run into the period.
TRecord IntraCustomer(const char* ctry, const char* vat, const char* code, const char* amount,
                      const char* period = "     ") {
    return TRecord("200001").At(91, ctry).At(93, vat).At(105, code).At(106, amount).At(119, period);
}
// Closes the group of one declarant. A file that stops inside a group without it is refused.
const TRecord kEnd("999999");

// A reader's run state, with recorded status lines and preset confirmation answers.
struct TReaderFixture {
    // The reader works on these members directly. A test sets them before Read to play an earlier
    // file or stored settings, and looks at them afterwards for the result.
    TDeclType DeclType = dtUnknown;
    TSenderProfile Profile;
    TDeclList DeclList;
    std::vector<std::string> Statuses;
    int Confirmations = 0;
    bool ConfirmAnswer = true;
    // Why the last file was refused; empty when it was not.
    std::string Refusal;

    // False for a refused file (its reason in Refusal) or a declined confirmation.
    bool Read(const std::string& bytes) {
        // Only the refusal is cleared; type, profile, list, statuses and confirmations carry over,
        // which the merge tests depend on.
        Refusal.clear();
        TReaderContext ctx{DeclType, Profile, DeclList,
                           [this](const std::string& text) { Statuses.push_back(text); },
                           [this] {
                               // Counted before the answer is given, so a declined confirmation
                               // counts too.
                               ++Confirmations;
                               return ConfirmAnswer;
                           }};
        // This name comes back in the Sources of each declaration taken from the file.
        ctx.FileName = "listing.txt";
        std::istringstream in(bytes);
        try {
            return ReadListing(in, ctx);
        } catch (const EInvalidListing& refusal) {
            // Only a refusal is turned into a result. Any other exception leaves Read and fails
            // the test.
            Refusal = refusal.what();
            return false;
        }
    }
};

TEST(ReadRecordTest, SkipsLeadingControlCharactersAndTopsUp) {
    // The first call drops the two line-break bytes and reads on until it has 128 characters
    // again. The second does the same but meets the end of the file, so it returns the 10 that are
    // left. At the end a call gives an empty record, not an error.
    std::istringstream in("\r\n" + std::string(128, 'a') + "\r\n" + std::string(10, 'b'));
    std::string record;
    ReadRecord(in, record);
    EXPECT_EQ(record, std::string(128, 'a'));
    ReadRecord(in, record);
    EXPECT_EQ(record, std::string(10, 'b'));
    ReadRecord(in, record);
    EXPECT_EQ(record, "");
}

TEST(ReadRecordTest, A128ByteRunOfControlCharactersIsSkippedWhole) {
    // Exactly one block of 128 bytes is all control characters and is dropped. The next block is
    // returned as it comes, its own "\r\n" included: 2 + 126 = 128 bytes.
    std::istringstream in(std::string(128, '\n') + "\r\n" + std::string(126, 'x'));
    std::string record;
    ReadRecord(in, record);
    EXPECT_EQ(record, "\r\n" + std::string(126, 'x'));
}

// The parameter is the text between records. The same file must give the same result with each of
// them.
class ClientListingTest : public testing::TestWithParam<const char*> {};

TEST_P(ClientListingTest, ReadsSenderDeclarantsAndAggregatedClients) {
    TReaderFixture f;
    // The later year comes first in the file, so that the order of the list can be told from the
    // order of reading.
    std::string file = JoinRecords({ListSender(), ListDeclarant("BE 1234567"),
                                    ListClient("0987654321", "0000012345", "000000259N"),
                                    ListClient("987654321", "0000000100", "0000000021"),
                                    ListClient("", "0000099999", "0000099999"),
                                    ListClient("ABCDEFGHIJ", "0000099999", "0000099999"), kEnd,
                                    ListDeclarant("0222222222", "2011"), kEnd},
                                   GetParam());
    ASSERT_TRUE(f.Read(file));
    EXPECT_EQ(f.DeclType, dtVatList);
    // Asked once for the file, although it holds two declarants.
    EXPECT_EQ(f.Confirmations, 1);
    EXPECT_EQ(f.Profile.ExpName, "Kantoor Peeters");
    EXPECT_EQ(f.Profile.ExpStrt, "Kerkstraat 1");
    EXPECT_EQ(f.Profile.ExpCity, "9000Gent");
    // Statuses follow the order of the file, whereas the list below is ordered by code:
    // 20110222222222 comes before 20120001234567.
    EXPECT_EQ(f.Statuses, (std::vector<std::string>{"BE0001234567", "BE0222222222"}));

    ASSERT_EQ(f.DeclList.Count(), 2);
    const TDeclObj& older = f.DeclList.GetDeclaration(0);
    EXPECT_EQ(older.DclPeri, "2011");
    EXPECT_EQ(older.Declaration.Count(), 0);
    const TDeclObj& d = f.DeclList.GetDeclaration(1);
    EXPECT_EQ(f.DeclList.Code(1), "20120001234567");
    EXPECT_EQ(d.DclVatN, "0001234567");
    EXPECT_EQ(d.DclName, "Bakkerij");
    EXPECT_EQ(d.DclStrt, "Dorp 2");
    EXPECT_EQ(d.DclCity, "2000Antwerpen");
    EXPECT_EQ(d.FranchTO, TMoney::FromCents(100000));
    EXPECT_EQ(d.Farmer, 1);
    // Two records of one client make one line; blank and all-letter VAT numbers are skipped.
    ASSERT_EQ(d.Declaration.Count(), 1);
    const TDetlObj& line = d.Declaration.GetDetail(0);
    EXPECT_EQ(line.DetCtry, "BE");
    EXPECT_EQ(line.DetVatN, "0987654321");
    // 12345 + 100 cents: the numbers 0987654321 and 987654321 are the same client once the missing
    // zero is filled in.
    EXPECT_EQ(line.Trnovr, TMoney::FromCents(12445));
    // "000000259N" reads as -2595, because N is a negative 5; with the 21 of the second record the
    // line comes to -2574.
    EXPECT_EQ(line.Amount, TMoney::FromCents(-2595 + 21));
    EXPECT_EQ(line.DetPeri, "");
    EXPECT_EQ(line.DetCode, "");
}

// An empty separator means that records follow each other directly. Line breaks are skipped as
// leading control characters of the next record.
INSTANTIATE_TEST_SUITE_P(Separators, ClientListingTest, testing::Values("\r\n", "", "\n"));

TEST(IntraListingTest, ReadsPeriodsCodesAndCountries) {
    TReaderFixture f;
    // The two DE records name the same customer, once with blanks around the number, but differ in
    // period. Period is part of what makes a line, so they must not be added up.
    ASSERT_TRUE(f.Read(JoinRecords({IntraDeclarant("0444444444", "42012"),
                                    IntraCustomer("DE", " 123456789 ", "L", "0000000010000"),
                                    IntraCustomer("DE", "123456789", "L", "000000000500J", "22012"),
                                    IntraCustomer("FR", "XX123", "T", "0000000000100"),
                                    // A declarant record among the details is read as a detail.
                                    IntraDeclarant("0555555555"), kEnd},
                                   "")));
    EXPECT_EQ(f.DeclType, dtVatIntra);
    ASSERT_EQ(f.DeclList.Count(), 1);
    const TDeclObj& d = f.DeclList.GetDeclaration(0);
    // The period gets a 3 in front: 42012 becomes 342012. A blank period of five characters
    // likewise ends up as six, but all blanks, as checked below.
    EXPECT_EQ(d.DclPeri, "342012");
    EXPECT_EQ(d.DclCity, "8000Brugge");
    EXPECT_EQ(d.FranchTO, TMoney());
    EXPECT_EQ(d.Farmer, 0);
    // Two DE lines, one FR line and the stray declarant record.
    ASSERT_EQ(d.Declaration.Count(), 4);
    const TDetlObj& blankPeriod = d.Declaration.GetDetail(1);
    EXPECT_EQ(blankPeriod.DetCtry, "DE");
    EXPECT_EQ(blankPeriod.DetVatN, "123456789");
    EXPECT_EQ(blankPeriod.DetPeri, "      ");
    EXPECT_EQ(blankPeriod.Amount, TMoney::FromCents(10000));
    EXPECT_EQ(blankPeriod.Trnovr, TMoney());
    const TDetlObj& corrected = d.Declaration.GetDetail(2);
    EXPECT_EQ(corrected.DetPeri, "322012");
    // The J at the end of "000000000500J" is a negative 1, so the digits read 5001 with a minus.
    EXPECT_EQ(corrected.Amount, TMoney::FromCents(-5001));
    EXPECT_EQ(d.Declaration.GetDetail(3).DetCode, "T");
    // The stray declarant record became a detail with its columns 91.. as a customer.
    EXPECT_EQ(d.Declaration.GetDetail(0).DetCtry, "  ");
}

// Before is the type already in force when the file is read, dtUnknown for a first file. After
// must equal Before when the file is refused.
struct TTypeCase {
    const char* Name;
    TDeclType Before;
    TRecord First;
    bool Result;
    TDeclType After;
};

TEST(ListingTypeTest, FirstRecordDecidesOrMustMatchTheTypeInForce) {
    // Column 121 wins when both hold an "E". For a sender the number at 101 is looked at before
    // the one at 119, and it must be positive: "-000000003" is passed over and the 5 at 119 makes
    // it an intra listing. With a type in force the first record must fit that type.
    const TTypeCase cases[] = {
        {"E in column 121", dtUnknown, TRecord("000000").At(121, "E"), true, dtVatList},
        {"E in column 124", dtUnknown, TRecord("000000").At(124, "E"), true, dtVatIntra},
        {"E in both columns", dtUnknown, TRecord("000000").At(121, "E").At(124, "E"), true,
         dtVatList},
        {"no E", dtUnknown, TRecord("000000"), false, dtUnknown},
        {"intra file while list in force", dtVatList, TRecord("000000").At(124, "E"), false,
         dtVatList},
        {"list file while intra in force", dtVatIntra, TRecord("000000").At(121, "E"), false,
         dtVatIntra},
        {"sender with list number", dtUnknown, TRecord("555555").At(101, "0000000003"), true,
         dtVatList},
        {"sender with intra number", dtUnknown, TRecord("555555").At(119, "000005"), true,
         dtVatIntra},
        {"sender without numbers", dtUnknown, TRecord("555555"), false, dtUnknown},
        {"sender with negative list number", dtUnknown,
         TRecord("555555").At(101, "-000000003").At(119, "000005"), true, dtVatIntra},
        {"sender of other type while list in force", dtVatList, TRecord("555555").At(119, "000005"),
         false, dtVatList},
        {"intra sender with list number, list in force", dtVatList,
         TRecord("555555").At(101, "0000000003").At(119, "000005"), true, dtVatList},
        {"unknown record code", dtUnknown, TRecord("123456").At(121, "E"), false, dtUnknown},
        {"XML declaration in capitals", dtUnknown, TRecord("<?XML version=\"1.0\"?>"), false,
         dtUnknown},
        {"empty file", dtUnknown, TRecord("", 0), false, dtUnknown},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since a type decided by one case would bind the next.
        TReaderFixture f;
        f.DeclType = c.Before;
        EXPECT_EQ(f.Read(JoinRecords({c.First, kEnd})), c.Result) << c.Name;
        EXPECT_EQ(f.DeclType, c.After) << c.Name;
        // The confirmation comes after the type check, so a refused file never asks for it.
        EXPECT_EQ(f.Confirmations, c.Result ? 1 : 0) << c.Name;
    }
}

TEST(SenderRecordTest, FillsTheProfileOnlyWithoutAStoredName) {
    TReaderFixture f;
    // A stored name blocks the whole sender record, not just its name: the street stays empty
    // although the file has one.
    f.Profile.ExpName = "Stored";
    ASSERT_TRUE(f.Read(JoinRecords({ListSender("From file")})));
    EXPECT_EQ(f.Profile.ExpName, "Stored");
    EXPECT_EQ(f.Profile.ExpStrt, "");

    TReaderFixture g;
    // Without a stored name all fields are replaced, blank ones included, so the old street
    // disappears. The record has no number in column 101 or 119, hence no type, which is why the
    // file is refused.
    g.Profile.ExpStrt = "old street";
    // The sender fields are taken even when the file then turns out invalid.
    EXPECT_FALSE(g.Read(JoinRecords({TRecord("555555").At(63, "1000Brussel")})));
    EXPECT_EQ(g.Profile.ExpStrt, "");
    EXPECT_EQ(g.Profile.ExpCity, "1000Brussel");
}

TEST(SenderRecordTest, SenderAloneOrTwiceStoresNothingButCounts) {
    TReaderFixture f;
    EXPECT_TRUE(f.Read(JoinRecords({ListSender()})));
    // The second sender record stands where a declarant is expected. Reading stops there without a
    // refusal, so the declarant after it is not stored.
    EXPECT_TRUE(f.Read(JoinRecords({ListSender(), ListSender(), ListDeclarant("1"), kEnd})));
    EXPECT_EQ(f.Confirmations, 2);
    EXPECT_EQ(f.DeclList.Count(), 0);
}

TEST(ConfirmationTest, DeclinedStoresNothingButKeepsTheDecidedType) {
    TReaderFixture f;
    // The type is settled before the question is put, so it outlasts a "no" and later files must
    // match it. Declarants are only reported after a "yes", hence no statuses.
    f.ConfirmAnswer = false;
    EXPECT_FALSE(f.Read(JoinRecords({ListDeclarant("1"), ListClient("2", "1", "1"), kEnd})));
    EXPECT_EQ(f.DeclType, dtVatList);
    EXPECT_EQ(f.DeclList.Count(), 0);
    EXPECT_TRUE(f.Statuses.empty());
}

TEST(StructureTest, RecordsAfterTheGroupsAreIgnored) {
    // A record that is not a declarant after a closed group ends the reading. Declarant 2 behind
    // it is dropped silently and the file still counts as read.
    TReaderFixture f;
    EXPECT_TRUE(f.Read(JoinRecords({ListDeclarant("1"), kEnd, TRecord("123456"), ListDeclarant("2"),
                                    ListClient("3", "1", "1"), kEnd})));
    EXPECT_EQ(f.DeclList.Count(), 1);
}

TEST(StructureTest, AFileCutShortLeavesNothingAndSaysWhere) {
    TReaderFixture f;
    // Leaves one declaration with a turnover of 1 cent, against which the next, broken file is
    // measured.
    ASSERT_TRUE(f.Read(JoinRecords({ListDeclarant("1"), ListClient("5", "1", "1"), kEnd})));
    // The same declarant again, from a file that ends inside its second group.
    EXPECT_FALSE(f.Read(JoinRecords({ListDeclarant("1"), ListClient("5", "1", "1"), kEnd,
                                     ListDeclarant("2"), ListClient("6", "1", "1")})));
    // Record 4 is the declarant whose group is still open: declarant, client and end record of the
    // first group are records 1 to 3.
    EXPECT_EQ(f.Refusal, "het eindrecord 999999 ontbreekt: het bestand houdt op binnen de "
                         "klanten van de aangever (record 4)");
    // The first group of the broken file was complete, yet none of it may be added: the turnover
    // stays 1 cent instead of 2, and the file name is listed once.
    ASSERT_EQ(f.DeclList.Count(), 1);
    EXPECT_EQ(f.DeclList.GetDeclaration(0).Declaration.GetDetail(0).Trnovr, TMoney::FromCents(1));
    EXPECT_EQ(f.DeclList.GetDeclaration(0).Sources, std::vector<std::string>{"listing.txt"});
    TReaderFixture g;
    // The end record is required even when a declarant has no clients.
    EXPECT_FALSE(g.Read(JoinRecords({ListDeclarant("1")})));
    EXPECT_EQ(g.DeclList.Count(), 0);
}

// A field that is not a number in its format refuses the whole file with its place; blank
// fields and every form of a number keep their value.
TEST(FieldTest, AnUnreadableAmountOrNumberRefusesTheFile) {
    struct TCase {
        const char* Name;
        TRecord Declarant, Client;
        const char* Refusal; // "" when the file is read
    };
    // At overwrites only as many columns as its text is long: "12 345" over "0000100000" leaves
    // "12 3450000", which is what the message must quote. A control character is shown as a
    // written-out escape. The texts count the declarant as record 1; the loop below adjusts for
    // the sender record in front.
    const TCase cases[] = {
        {"letter in a turnover", ListDeclarant("1"), ListClient("5", "0000480A00", "0000000001"),
         "record 2, kolommen 101-110 (omzet): \"0000480A00\" gevonden; verwacht: een bedrag in "
         "cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of "
         "J "
         "tot R)"},
        {"decimal comma", ListDeclarant("1"), ListClient("5", "0000001000", "00001234,5"),
         "record 2, kolommen 111-120 (btw-bedrag): \"00001234,5\" gevonden; verwacht: een bedrag "
         "in cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} "
         "of J tot R)"},
        {"positive overpunch", ListDeclarant("1"), ListClient("5", "000001234A", "0000000001"),
         "record 2, kolommen 101-110 (omzet): \"000001234A\" gevonden; verwacht: een bedrag in "
         "cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of "
         "J "
         "tot R)"},
        {"declarant's turnover", TRecord(ListDeclarant("1")).At(101, "12 345"),
         ListClient("5", "0000001000", "0000000001"),
         "record 1, kolommen 101-110 (omzet van de aangever): \"12 3450000\" gevonden; verwacht: "
         "een bedrag in cent: cijfers, met een minteken of als laatste teken een negatief "
         "overpunch-teken (} of J tot R)"},
        {"farmer", TRecord(ListDeclarant("1")).At(111, "ja        "),
         ListClient("5", "0000001000", "0000000001"),
         "record 1, kolommen 111-120 (landbouwer): \"ja        \" gevonden; verwacht: een geheel "
         "getal"},
        {"control character shown", ListDeclarant("1"), ListClient("5", "00000\x1b]000", "1"),
         "record 2, kolommen 101-110 (omzet): \"00000\\x1B]000\" gevonden; verwacht: een bedrag in "
         "cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of "
         "J "
         "tot R)"},
        {"blank, left-aligned and overpunch amounts", ListDeclarant("1"),
         ListClient("5", "          ", "259N      "),
         "record 2, kolommen 111-120 (btw-bedrag): \"259N      \" gevonden; verwacht: een bedrag "
         "in "
         "cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of "
         "J "
         "tot R)"},
        {"blank and left-aligned are read", ListDeclarant("1"),
         ListClient("5", "          ", "1234      "), ""},
    };
    for (const TCase& c : cases) {
        TReaderFixture f;
        // An empty Refusal means the file must be read, so the result is compared with that.
        EXPECT_EQ(f.Read(JoinRecords({ListSender(), c.Declarant, c.Client, kEnd})),
                  *c.Refusal == '\0')
            << c.Name;
        // Record numbers count from the sender record, which is record 1 here.
        std::string expected = c.Refusal;
        // The pair for record 2 comes first and the loop stops at a match, so a number moves up
        // just once: 1 becomes 2 and is not then turned into 3.
        for (auto [from, to] : {std::pair{"record 2,", "record 3,"}, {"record 1,", "record 2,"}})
            if (expected.starts_with(from)) {
                expected.replace(0, std::string_view(from).size(), to);
                break;
            }
        EXPECT_EQ(f.Refusal, expected) << c.Name;
        // The declarant itself may be readable, but one bad client field keeps it out of the list
        // as well.
        EXPECT_EQ(f.DeclList.Count(), *c.Refusal ? 0 : 1) << c.Name;
    }
}

TEST(StructureTest, ShortRecordsWithLineBreaksAreReadOutOfStep) {
    // Records of 100 characters: every later record starts in the wrong column.
    TReaderFixture f;
    std::string file = JoinRecords({ListSender(), ListDeclarant("1"),
                                    ListClient("0987654321", "0000012345", "0000000001"), kEnd});
    std::string shortFile;
    // A record takes 130 bytes in the file: 128 characters and a line break. Keeping 100 of them
    // makes the reader fill up its 128 with the start of the next record.
    for (std::size_t i = 0; i < file.size(); i += 130)
        shortFile += file.substr(i, 100) + "\r\n";
    // The result is left open on purpose, since the test holds for a refusal as well as for a
    // reading. It only rules out that the declarant appears as if its columns were right.
    f.Read(shortFile);
    for (int i = 0; i < f.DeclList.Count(); ++i)
        EXPECT_NE(f.DeclList.GetDeclaration(i).DclVatN, "0000000001");
}

TEST(MergeTest, SameDeclarantInTwoFilesGivesOneDeclarationWithTheLastHeader) {
    TReaderFixture f;
    // "1" and "0000000001" are the same number after filling with zeros, and the year is equal, so
    // both files lead to one declaration.
    ASSERT_TRUE(f.Read(JoinRecords(
        {ListDeclarant("1", "2012", "First name"), ListClient("7", "0000000100", "1"), kEnd})));
    ASSERT_TRUE(f.Read(JoinRecords({ListDeclarant("0000000001", "2012", "Second name"),
                                    ListClient("7", "0000000200", "1"),
                                    ListClient("8", "0000000200", "1"), kEnd})));
    ASSERT_EQ(f.DeclList.Count(), 1);
    const TDeclObj& d = f.DeclList.GetDeclaration(0);
    EXPECT_EQ(d.DclName, "Second name");
    ASSERT_EQ(d.Declaration.Count(), 2);
    // Client 7 occurs in both files and is summed, 100 + 200 cents, while client 8 is added as a
    // second line. Only the header is replaced, not the details.
    EXPECT_EQ(d.Declaration.GetDetail(0).Trnovr, TMoney::FromCents(300));
}

// A declarant of many customers has them added a batch at a time beside the reading. A sum out
// of range late in the file refuses it, and nothing of it stays.
TEST(LargeDeclarantTest, ASumOutOfRangeRefusesTheFile) {
    std::vector<TRecord> records{IntraDeclarant("1")};
    auto customer = [](int n) {
        char vat[16];
        // Nine digits with leading zeros give each customer a number of equal length, and the
        // buffer of 16 has room for them and the closing null.
        std::snprintf(vat, sizeof vat, "%09d", n);
        return std::string(vat);
    };
    for (int n = 0; n < 10000; ++n)
        records.push_back(IntraCustomer("DE", customer(n).c_str(), "L", "0000000000100"));
    // The 93rd of these passes the model's range.
    for (int i = 0; i < 93; ++i)
        records.push_back(IntraCustomer("NL", "999", "L", "9999999999999"));
    // More valid customers follow, so the bad sum does not sit in the last records read and must
    // still refuse the file after them.
    for (int n = 10000; n < 10100; ++n)
        records.push_back(IntraCustomer("DE", customer(n).c_str(), "L", "0000000000100"));
    records.push_back(kEnd);

    TReaderFixture f;
    EXPECT_FALSE(f.Read(JoinRecords(records)));
    EXPECT_EQ(f.Refusal, "Bedrag buiten bereik: de som van de bedragen is te groot.");
    EXPECT_EQ(f.DeclList.Count(), 0);
}

// Large declarants have their customers sorted in beside the reading of the next declarant; one
// that comes again at once adds to its own list once that is sorted.
TEST(LargeDeclarantTest, ADeclarantThatComesAgainAddsToItsSortedList) {
    std::vector<TRecord> records;
    // Adds one complete group with customers from up to but not including to. The number 100000 +
    // n has six digits for the values used, so text order equals number order and GetDetail(n) can
    // be checked by its index.
    auto declarant = [&](const char* vatN, int from, int to) {
        records.push_back(IntraDeclarant(vatN));
        for (int n = to - 1; n >= from; --n) // backwards: every list needs its sorting
            records.push_back(
                IntraCustomer("DE", std::to_string(100000 + n).c_str(), "L", "0000000000100"));
        records.push_back(kEnd);
    };
    // Each declarant large enough to be sorted beside the reading, in several batches.
    constexpr int kFrom = tuning::kSortBesideFrom, kSize = kFrom + kFrom / 4;
    // Stops the build if the tuning constants change so that such a declarant no longer spans more
    // than two batches.
    static_assert(kFrom > 2 * static_cast<int>(tuning::kDetailBatch));
    declarant("1", 0, kSize);
    declarant("1", kFrom, kFrom + kSize); // at once again: some customers again, many new ones
    declarant("2", 0, kSize);
    TReaderFixture f;
    ASSERT_TRUE(f.Read(JoinRecords(records)));
    ASSERT_EQ(f.DeclList.Count(), 2);
    const TDetlList& first = f.DeclList.GetDeclaration(0).Declaration;
    const TDetlList& second = f.DeclList.GetDeclaration(1).Declaration;
    ASSERT_EQ(first.Count(), kFrom + kSize);
    ASSERT_EQ(second.Count(), kSize);
    // These are the edges of the overlap: just before it, its first and last customer, just after
    // it, and both ends of the list. Inside it two amounts of 100 are summed to 200.
    for (int n : {0, kFrom - 1, kFrom, kSize - 1, kSize, kFrom + kSize - 1}) {
        EXPECT_EQ(first.GetDetail(n).DetVatN, std::to_string(100000 + n));
        EXPECT_EQ(first.GetDetail(n).Amount,
                  TMoney::FromCents(n >= kFrom && n < kSize ? 200 : 100));
    }
    EXPECT_EQ(second.GetDetail(kSize - 1).DetVatN, std::to_string(100000 + kSize - 1));
}

// A reading broken off (the window closed) leaves nothing of the file, whatever batch the break
// came in.
TEST(LargeDeclarantTest, ABreakOffLeavesNothing) {
    std::vector<TRecord> records{ListDeclarant("1")};
    // Clients in more than two batches; the break comes in the second, once the first is being
    // added beside the reading.
    const int clients = 2 * static_cast<int>(tuning::kDetailBatch) + 1000;
    // One and a half batches, so the break falls halfway through the second one.
    const int breakAfter = static_cast<int>(tuning::kDetailBatch) * 3 / 2;
    for (int n = 1; n <= clients; ++n)
        records.push_back(ListClient(std::to_string(n).c_str(), "0000030000", "0000000001"));
    records.push_back(kEnd);
    const std::string file = JoinRecords(records);

    // Records of 130 bytes, the declarant's among them.
    test::TBreakingBuffer buffer(file, static_cast<std::size_t>(breakAfter) * 130, 130);
    std::istream in(&buffer);
    // A stream swallows an exception thrown by its buffer and only sets badbit. With badbit in the
    // mask it throws the original on, so "broken off" can reach the caller.
    in.exceptions(std::ios::badbit);
    TReaderFixture f;
    // The context is built here because Read makes its own stream from a string and cannot take
    // one that breaks off.
    TReaderContext ctx{f.DeclType, f.Profile, f.DeclList, [](const std::string&) {},
                       [] { return true; }};
    EXPECT_EQ(test::ErrorOf<std::runtime_error>([&] { ReadListing(in, ctx); }), "broken off");
    // The first batch was complete, but without the end of the file even its declarant may not
    // show up.
    EXPECT_EQ(f.DeclList.Count(), 0);
}

TEST(EncodingTest, BytesAreWindows1252) {
    TReaderFixture f;
    // The euro sign tells Windows-1252 from Latin-1, which has no such character; the accented
    // letters are the same in both.
    ASSERT_TRUE(f.Read(JoinRecords({ListDeclarant("1", "2012", "Crème brûlée €"), kEnd})));
    EXPECT_EQ(f.DeclList.GetDeclaration(0).DclName, "Crème brûlée €");
}

// A refusal of the whole file says why in one sentence.
TEST(RefusalTest, TheWholeFilesReasonIsNamed) {
    // A record whose name was written in UTF-8: its bytes as such a file holds them.
    std::string utf8Name = JoinRecords({ListDeclarant("1", "2012", "Creme"), kEnd});
    // Two bytes replace two, so the record keeps its length and no column shifts. The name starts
    // at offset 6, which puts offset 9 at the m of "Creme".
    utf8Name.replace(9, 2, "\xC3\xA8");
    // Before matters only for the two cases of a mismatch: the same records would be accepted with
    // no type in force.
    const struct {
        const char* Name;
        TDeclType Before;
        std::string File;
        const char* Refusal;
    } cases[] = {
        {"empty", dtUnknown, "", "het bestand is leeg"},
        {"other record code", dtUnknown, JoinRecords({TRecord("123456"), kEnd}),
         "record 1, kolommen 1-6 (recordcode): \"123456\" gevonden; verwacht: 555555 (afzender) "
         "of 000000 (aangever)"},
        {"intra file, list in force", dtVatList, JoinRecords({IntraDeclarant("1"), kEnd}),
         "een intracommunautaire opgave, terwijl de geopende bestanden een klantenlisting zijn"},
        {"list sender, intra in force", dtVatIntra, JoinRecords({ListSender(), kEnd}),
         "een klantenlisting, terwijl de geopende bestanden een intracommunautaire opgave zijn"},
        {"no mark", dtUnknown, JoinRecords({TRecord("000000"), kEnd}),
         "het eerste aangeverrecord heeft geen \"E\" in kolom 121 (klantenlisting) of 124 "
         "(intracommunautaire opgave)"},
        {"byte-order mark", dtUnknown, "\xEF\xBB\xBF" + JoinRecords({ListDeclarant("1"), kEnd}),
         "het bestand is UTF-8; verwacht wordt Windows-1252"},
        {"UTF-8 name", dtUnknown, utf8Name, "het bestand is UTF-8; verwacht wordt Windows-1252"},
    };
    for (const auto& c : cases) {
        TReaderFixture f;
        f.DeclType = c.Before;
        EXPECT_FALSE(f.Read(c.File)) << c.Name;
        EXPECT_EQ(f.Refusal, c.Refusal) << c.Name;
        EXPECT_EQ(f.DeclList.Count(), 0) << c.Name;
    }
}

// A file that ends before the size it had when it was opened is not taken as whole.
TEST(FileReadBufferTest, AnEarlyEndIsAnErrorNotTheEndOfTheFile) {
    test::TTempDir dir;
    // 3 << 20 is 3145728 bytes; the file is cut to 1 << 20, or 1048576, and the message must give
    // both numbers.
    const std::string path = dir.Write("a.txt", std::string(3 << 20, 'x'));
    TFileReadBuffer buffer;
    // Open has to come before the resize, because the size the buffer holds the file to is the one
    // found at opening.
    ASSERT_TRUE(buffer.Open(path));
    std::filesystem::resize_file(path, 1 << 20);
    std::istream in(&buffer);
    // Without badbit in the mask, the read would end quietly with a failed stream and the buffer's
    // EFileError would be lost.
    in.exceptions(std::ios::badbit);
    std::string bytes(3 << 20, '\0');
    EXPECT_EQ(test::ErrorOf<EFileError>([&] { in.read(bytes.data(), bytes.size()); }),
              "Het bestand \"" + path +
                  "\" kan niet volledig gelezen worden: 1.048.576 van 3.145.728 bytes gelezen.");
}

} // namespace
} // namespace lisvert
