/*
 * Checks the data behind the overview without a window: figures, cell texts, sorting, searching,
 * problem places, VIES answers and the CSV export. Declarations go into a list, TOverview is laid
 * over it, and small helpers flatten its rows or its export to strings that are compared whole.
 * Two ways of counting run through the tests: positions in the model, which stay put, and rows,
 * which follow the sort and the search; client -1 stands for the declaration itself. The last
 * tests turn to the run state, which remembers the last save and stores the sender.
 */
#include "app/Overview.h"
#include "app/OverviewCsv.h"

#include "app/RunState.h"
#include "model/Tr.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"
#include "support/UiRecorder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace lisvert {
namespace {

using Col = TOverviewColumn;

TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

// The period comes before the number in the code, so the model orders declarations by period first
// and by VAT number within it, whatever order they are added in.
TDeclObj& AddDecl(TDeclList& list, const std::string& vat, const std::string& period,
                  const std::string& name) {
    TDeclObj& d = list.FindOrAddCode(period + vat);
    d.DclVatN = vat;
    d.DclName = name;
    d.DclPeri = period;
    return d;
}

// Two client-listing declarations: the second has a client under the threshold, one exactly
// at it, and amounts with thousands.
struct TClientModel {
    TDeclList List;
    // Aerts is added first but gets position 1, since 0202239951 sorts before 0403002237. The
    // clients of declaration 0 are then 0: 249,99, 1: exactly 250,00 and 2: 1.234.567,89; the
    // expected values in the tests count on these positions.
    TClientModel() {
        TDeclObj& a = AddDecl(List, "0403002237", "2025", "Zeevisserij Aerts");
        a.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(30000), Cents(6300));
        // The name begins with a small letter to test case folding, and has a semicolon and quotes
        // to test the quoting in the export.
        TDeclObj& b = AddDecl(List, "0202239951", "2025", "bakkerij Peeters; \"De Korf\"");
        b.Declaration.UpdateDetail("BE", "0123456749", "", "", Cents(24999), Cents(5250));
        // The negative VAT amount makes sure that sums and sorting respect the sign.
        b.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(123456789), Cents(-100));
        b.Declaration.UpdateDetail("BE", "0403002237", "", "", Cents(25000), Cents(5250));
    }
};

// The VAT number column of the shown rows: declarations, each followed by its clients.
std::vector<std::string> Shown(const TOverview& o) {
    std::vector<std::string> rows;
    for (int r = 0; r < o.DeclRows(); ++r) {
        // Rows are translated to model positions first, because Cell takes positions; this is what
        // makes the result show the current sort and search.
        int decl = o.DeclAtRow(r);
        rows.push_back(o.Cell(decl, -1, Col::VatNumber));
        for (int c = 0; c < o.ClientRows(decl); ++c)
            rows.push_back("  " + o.Cell(decl, o.ClientAtRow(decl, c), Col::VatNumber));
    }
    return rows;
}

// Leaves the name empty unless the test gives one, as for a number that VIES calls invalid.
TClientVatResult ViesAnswer(TClientVatKey key, TClientVatStatus status, std::string name = {}) {
    TClientVatResult result;
    result.Key = std::move(key);
    result.Status = status;
    result.Name = std::move(name);
    return result;
}

TEST(OverviewFormsTest, AmountsCountsAndPeriodKeys) {
    // Cents, then the form for the export and the form for the screen. They part at 1.000 euro:
    // the export leaves out the dots between thousands, so that a spreadsheet can read the number.
    const std::tuple<std::int64_t, const char*, const char*> amounts[] = {
        {0, "0,00", "0,00"},
        {5, "0,05", "0,05"},
        {-100, "-1,00", "-1,00"},
        {99999, "999,99", "999,99"},
        {100000, "1000,00", "1.000,00"},
        {-123456789, "-1234567,89", "-1.234.567,89"},
        {9'999'999'999'999, "99999999999,99", "99.999.999.999,99"}};
    for (const auto& [cents, plain, grouped] : amounts) {
        EXPECT_EQ(CsvEuros(Cents(cents)), plain) << cents;
        EXPECT_EQ(FormatCentsForUser(Cents(cents)), grouped) << cents;
    }
    EXPECT_EQ(FormatCountForUser(0), "0");
    EXPECT_EQ(FormatCountForUser(999), "999");
    EXPECT_EQ(FormatCountForUser(1000000), "1.000.000");

    // In time: months, then the quarter after its last month, then the whole year.
    const char* ordered[] = {"",       "x2025",  "122024", "2024",   "012025", "022025",
                             "032025", "312025", "042025", "002025", "2026"};
    // Neighbours may be equal, as "2025" and "002025" are, so this loop proves only that the keys
    // do not go down. The checks below it add a strict step and an exact equality.
    for (std::size_t i = 1; i < std::size(ordered); ++i)
        EXPECT_LE(PeriodSortKey(ordered[i - 1]), PeriodSortKey(ordered[i])) << ordered[i];
    EXPECT_EQ(PeriodSortKey("2025"), PeriodSortKey("002025"));
    // 31 is the first quarter, which falls after month 03 and before month 04.
    EXPECT_LT(PeriodSortKey("312025"), PeriodSortKey("042025"));
    // A period that cannot be read gets -1 and so comes before the real ones.
    EXPECT_EQ(PeriodSortKey("x2025"), -1);
}

TEST(OverviewTest, FiguresAndCellsOfAClientListing) {
    TClientModel m;
    TOverview o(dtVatList, m.List);
    ASSERT_EQ(o.DeclCount(), 2);
    // Declarations in the model's order: period, then VAT number.
    EXPECT_EQ(o.Decl(0).DclVatN, "0202239951");
    // The three clients divide into one left out and two listed. Turnover and Amount cover the
    // listed ones and the LeftOut sums the other, so no client is counted in both.
    const TDeclSummary& s = o.Summary(0);
    EXPECT_EQ(s.Clients, 3);
    EXPECT_EQ(s.LeftOut, 1);
    EXPECT_EQ(s.Listed, 2);
    // The client at exactly 250,00 is in this sum: the threshold leaves out what is under it, not
    // what equals it.
    EXPECT_EQ(s.Turnover.Value, Cents(123456789 + 25000));
    EXPECT_EQ(s.Amount.Value, Cents(5250 - 100));
    EXPECT_EQ(s.LeftOutTurnover.Value, Cents(24999));
    EXPECT_EQ(s.LeftOutAmount.Value, Cents(5250));

    // The Clients cell shows the 2 listed, not the 3 read. The sums are 1.234.567,89 + 250,00 and
    // 52,50 - 1,00. Kind and Remark are empty at this level; the window's model puts its own texts
    // there.
    const std::pair<Col, const char*> declCells[] = {{Col::VatNumber, "BE0202239951"},
                                                     {Col::Name, "bakkerij Peeters; \"De Korf\""},
                                                     {Col::Period, "2025"},
                                                     {Col::Kind, ""},
                                                     {Col::Clients, "2"},
                                                     {Col::Turnover, "1.234.817,89"},
                                                     {Col::Amount, "51,50"},
                                                     {Col::Remark, ""}};
    for (const auto& [col, text] : declCells)
        EXPECT_EQ(o.Cell(0, -1, col), text) << static_cast<int>(col);

    // Clients by code: 0123456749 (under the threshold), 0403002237 (at it), 0876543270.
    EXPECT_EQ(o.Cell(0, 0, Col::VatNumber), "BE0123456749");
    EXPECT_EQ(o.Cell(0, 0, Col::Turnover), "249,99");
    EXPECT_TRUE(o.IsLeftOut(0, 0));
    EXPECT_FALSE(o.IsLeftOut(0, 1));
    EXPECT_EQ(o.Cell(0, 2, Col::Turnover), "1.234.567,89");
    EXPECT_EQ(o.Cell(0, 2, Col::Amount), "-1,00");
    // These columns belong to the declaration, so a client of a client listing leaves them empty.
    for (Col col : {Col::Name, Col::Period, Col::Kind, Col::Clients, Col::Remark})
        EXPECT_EQ(o.Cell(0, 2, col), "") << static_cast<int>(col);

    // Adds the second declaration's client: 3 + 1 read, still 1 left out, and 300,00 more
    // turnover.
    TDeclSummary total = o.Totals();
    EXPECT_EQ(total.Clients, 4);
    EXPECT_EQ(total.LeftOut, 1);
    EXPECT_EQ(total.Turnover.Value, Cents(123456789 + 25000 + 30000));
}

TEST(OverviewTest, IntraListingCellsShowWhatTheDocumentWrites) {
    TDeclList list;
    // In a six-digit period 33 stands for the third quarter, as 31 does for the first; 01 to 12
    // are months.
    TDeclObj& d = AddDecl(list, "0403002237", "332025", "Transport Claes");
    d.Declaration.UpdateDetail("NL", "123456789B01", "", "", TMoney(), Cents(1500000));
    // A period on the client itself is the one being corrected, and it appears in the client's own
    // Period cell.
    d.Declaration.UpdateDetail("DE", "123456789", "322025", "S", TMoney(), Cents(100));
    // Two small amounts are no reason to leave anything out of an intra-community listing.
    d.Declaration.UpdateDetail("FR", "12345678901", "", "T", TMoney(), Cents(1));
    TOverview o(dtVatIntra, list);
    EXPECT_EQ(o.Summary(0).LeftOut, 0);
    EXPECT_EQ(o.Cell(0, -1, Col::Period), "kwartaal 3/2025");
    EXPECT_EQ(o.Cell(0, -1, Col::Turnover), "");
    // 15.000,00 + 1,00 + 0,01: the cent counts too, as there is no threshold here.
    EXPECT_EQ(o.Cell(0, -1, Col::Amount), "15.001,01");
    // Clients go by country and number, DE, FR, NL, so positions 0 and 2 are not the order in
    // which they were added.
    EXPECT_EQ(o.Cell(0, 0, Col::VatNumber), "DE123456789");
    EXPECT_EQ(o.Cell(0, 0, Col::Period), "kwartaal 2/2025");
    EXPECT_EQ(o.Cell(0, 0, Col::Kind), "S");
    EXPECT_EQ(o.Cell(0, 2, Col::Kind), "L"); // an empty code is written as L
    EXPECT_EQ(o.Cell(0, 2, Col::Period), "");
    EXPECT_FALSE(o.IsLeftOut(0, 1));
}

TEST(OverviewTest, SumsBeyondTheMoneyRangeAreMarkedNotThrown) {
    TDeclList list;
    TDeclObj& d = AddDecl(list, "0403002237", "2025", "Groot");
    // In cents, just below the largest amount TMoney can hold: one such turnover fits, two
    // together do not.
    const std::int64_t huge = INT64_MAX / TMoney::kScale - 10;
    d.Declaration.UpdateDetail("BE", "0123456749", "", "", Cents(huge), Cents(1));
    d.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(huge), Cents(1));
    TOverview o(dtVatList, list);
    EXPECT_TRUE(o.Summary(0).Turnover.OutOfRange);
    // The mark is set per sum: the amounts beside it, 0,01 + 0,01, are still added and shown,
    // while the turnover cell stays empty rather than give a wrong figure.
    EXPECT_FALSE(o.Summary(0).Amount.OutOfRange);
    EXPECT_EQ(o.Cell(0, -1, Col::Turnover), "");
    EXPECT_EQ(o.Cell(0, -1, Col::Amount), "0,02");
    // A sum out of range in one declaration puts the total out of range as well.
    EXPECT_TRUE(o.Totals().Turnover.OutOfRange);
}

TEST(OverviewTest, SortsDeclarationsAndClientsByEveryColumn) {
    TClientModel m;
    TOverview o(dtVatList, m.List);
    using V = std::vector<std::string>;
    const V byCode = {"BE0202239951",   "  BE0123456749", "  BE0403002237",
                      "  BE0876543270", "BE0403002237",   "  BE0876543270"};
    // Without a call to SortBy the rows go by VAT number.
    EXPECT_EQ(Shown(o), byCode);
    // Column, descending or not, expected rows. For Name the small "b" of bakkerij must come
    // before the capital Z, which a plain byte comparison would reverse. For Amount the
    // declarations compare 51,50 with 63,00, and two clients tie at 52,50.
    const std::tuple<Col, bool, V> cases[] = {
        {Col::VatNumber, false, byCode},
        {Col::VatNumber,
         true,
         {"BE0403002237", "  BE0876543270", "BE0202239951", "  BE0876543270", "  BE0403002237",
          "  BE0123456749"}},
        // Names fold letter case; clients have none and keep their order.
        {Col::Name, false, byCode},
        {Col::Name,
         true,
         {"BE0403002237", "  BE0876543270", "BE0202239951", "  BE0123456749", "  BE0403002237",
          "  BE0876543270"}},
        {Col::Turnover,
         false,
         {"BE0403002237", "  BE0876543270", "BE0202239951", "  BE0123456749", "  BE0403002237",
          "  BE0876543270"}},
        {Col::Turnover,
         true,
         {"BE0202239951", "  BE0876543270", "  BE0403002237", "  BE0123456749", "BE0403002237",
          "  BE0876543270"}},
        // Equal amounts keep the model's order in both directions.
        {Col::Amount,
         true,
         {"BE0403002237", "  BE0876543270", "BE0202239951", "  BE0123456749", "  BE0403002237",
          "  BE0876543270"}},
        {Col::Amount,
         false,
         {"BE0202239951", "  BE0876543270", "  BE0123456749", "  BE0403002237", "BE0403002237",
          "  BE0876543270"}},
        {Col::Clients,
         false,
         {"BE0403002237", "  BE0876543270", "BE0202239951", "  BE0123456749", "  BE0403002237",
          "  BE0876543270"}},
        // Ascending remarks: nothing to say before left out.
        {Col::Remark,
         false,
         {"BE0403002237", "  BE0876543270", "BE0202239951", "  BE0403002237", "  BE0876543270",
          "  BE0123456749"}},
    };
    // The same overview goes through the cases one after another, so a tie must fall back on the
    // model's order and not on what the previous sort left.
    for (const auto& [col, descending, expected] : cases) {
        o.SortBy(col, descending);
        EXPECT_EQ(Shown(o), expected) << static_cast<int>(col) << (descending ? " desc" : "");
        // Every shown client can be found back at its row.
        for (int r = 0; r < o.DeclRows(); ++r) {
            int decl = o.DeclAtRow(r);
            // RowOfDecl and RowOfClient must undo DeclAtRow and ClientAtRow, or a current row
            // would jump to another client after a sort.
            EXPECT_EQ(o.RowOfDecl(decl), r);
            for (int c = 0; c < o.ClientRows(decl); ++c)
                EXPECT_EQ(o.RowOfClient(decl, o.ClientAtRow(decl, c)), c);
        }
    }
}

TEST(OverviewTest, SortsIntraClientsByPeriodAndCode) {
    TDeclList list;
    TDeclObj& d = AddDecl(list, "0403002237", "2025", "Transport Claes");
    // The numbers hardly matter here; the lambda below reduces each client to its country letters,
    // so the order can be read at a glance.
    d.Declaration.UpdateDetail("AT", "1", "022024", "T", TMoney(), Cents(1));
    d.Declaration.UpdateDetail("BG", "2", "", "S", TMoney(), Cents(1));
    d.Declaration.UpdateDetail("CY", "3", "312023", "", TMoney(), Cents(1));
    TOverview o(dtVatIntra, list);
    auto clients = [&] {
        std::string order;
        for (int c = 0; c < o.ClientRows(0); ++c)
            order += o.Cell(0, o.ClientAtRow(0, c), Col::VatNumber).substr(0, 2) + " ";
        return order;
    };
    o.SortBy(Col::Period, false);
    // An empty period comes first, then the first quarter of 2023, then February 2024. Compared as
    // text, 022024 would have come before 312023.
    EXPECT_EQ(clients(), "BG CY AT ");
    o.SortBy(Col::Kind, false); // the empty code is L
    // Codes L, S, T: the client without a code sorts by the L it is shown with, not as an empty
    // text.
    EXPECT_EQ(clients(), "CY BG AT ");
    o.SortBy(Col::Kind, true);
    EXPECT_EQ(clients(), "AT BG CY ");
}

TEST(OverviewTest, SearchFindsVatNumbersAndNamesAndKeepsTheSort) {
    TClientModel m;
    TOverview o(dtVatList, m.List);
    using V = std::vector<std::string>;
    // Search text and the rows it should leave. Dots, hyphens and blanks in a number are ignored,
    // and the country letters may be typed. A text with nothing but separators finds nothing,
    // whereas an empty one shows everything.
    const std::pair<const char*, V> cases[] = {
        // A client's number, written as people write it, in both declarations.
        {"0876.543.270", {"BE0202239951", "  BE0876543270", "BE0403002237", "  BE0876543270"}},
        {"be 0123", {"BE0202239951", "  BE0123456749"}},
        // A declarant's number matches the declaration with all its clients; here it is also a
        // client of the other declaration.
        {"0403-002-237", {"BE0202239951", "  BE0403002237", "BE0403002237", "  BE0876543270"}},
        // Names ignore letter case and keep their blanks.
        {"  BAKKERIJ peeters ",
         {"BE0202239951", "  BE0123456749", "  BE0403002237", "  BE0876543270"}},
        {"korf\"", {"BE0202239951", "  BE0123456749", "  BE0403002237", "  BE0876543270"}},
        {"--", {}},
        {"0999", {}},
        {"",
         {"BE0202239951", "  BE0123456749", "  BE0403002237", "  BE0876543270", "BE0403002237",
          "  BE0876543270"}},
    };
    // The same with the search texts collected beforehand, as the window does on its worker.
    TOverview collected(dtVatList, m.List);
    // Handing the texts over beforehand must change nothing in the outcome, so both overviews go
    // through the same cases.
    collected.TakeSearchTexts(CollectSearchTexts(m.List));
    for (const auto& [text, expected] : cases) {
        o.Search(text);
        EXPECT_EQ(Shown(o), expected) << text;
        // A search counts as active as soon as there is text, even "--", which finds nothing.
        EXPECT_EQ(o.Searching(), *text != 0) << text;
        collected.Search(text);
        EXPECT_EQ(Shown(collected), expected) << text;
    }

    o.Search("0876543270");
    // Sorting while a search is active must keep the hidden rows hidden.
    o.SortBy(Col::Turnover, true);
    EXPECT_EQ(Shown(o), (V{"BE0202239951", "  BE0876543270", "BE0403002237", "  BE0876543270"}));
    // What the search hides has no row, in a declaration shown or not.
    EXPECT_EQ(o.RowOfClient(0, 0), -1);
    // Client 2 in the model is the only one left in its declaration, and so it is in row 0.
    EXPECT_EQ(o.RowOfClient(0, 2), 0);
    o.Search("Aerts");
    EXPECT_EQ(o.RowOfDecl(0), -1);
    // The declaration itself is hidden now, so none of its clients may report a row.
    EXPECT_EQ(o.RowOfClient(0, 1), -1);
    EXPECT_EQ(o.RowOfClient(1, 0), 0);
    // The export's order follows the sort, not the search.
    EXPECT_EQ(o.DeclsInOrder(), (std::vector<int>{0, 1}));
    EXPECT_EQ(o.ClientsInOrder(0), (std::vector<int>{2, 1, 0}));
}

TEST(OverviewTest, ProblemsLeadToTheirDeclarationAndClient) {
    TClientModel m;
    // A declarant number with wrong check digits and a client's, in the second declaration.
    TDeclObj& bad = AddDecl(m.List, "0403002238", "2025", "Verkeerd");
    bad.Declaration.UpdateDetail("BE", "0123456789", "", "", Cents(30000), Cents(1));
    bad.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(30000), Cents(1));
    TSenderProfile sender{"0123456749", "Fiduciaire", "", "", "a@b.be", "02 123 45 67"};
    std::vector<TProblem> problems = CheckModel({dtVatList, m.List, sender, 8});
    TOverview o(dtVatList, m.List, problems);
    ASSERT_EQ(o.Problems().size(), problems.size());
    // The declarant's number and one client's; the other client of that declaration is correct.
    EXPECT_EQ(o.RefusedCount(), 2);
    EXPECT_EQ(o.LookCount(), 1); // the client under the threshold

    std::vector<std::tuple<TProblemId, TOverviewPlace>> places;
    for (int i = 0; i < static_cast<int>(o.Problems().size()); ++i)
        places.emplace_back(o.Problems()[i].Id, o.PlaceOf(i));
    // Refusals come before points to look at. The point about clients under the threshold leads to
    // declaration 0 as a whole, so the left-out client itself has no mark in the checks below.
    const std::vector<std::tuple<TProblemId, TOverviewPlace>> expected = {
        {TProblemId::DeclarantVatNumberCheck, {2, -1}},
        {TProblemId::ClientVatNumberCheck, {2, 0}},
        {TProblemId::ClientsBelowThreshold, {0, -1}}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(o.ClientProblemOf(2, 0), TClientProblem::Refused);
    EXPECT_EQ(o.ClientProblemOf(2, 1), TClientProblem::None);
    EXPECT_EQ(o.ClientProblemOf(0, 0), TClientProblem::None);
    // Counts both the declaration's own problem and its client's.
    EXPECT_EQ(o.Summary(2).Refused, 2);
    EXPECT_EQ(o.Summary(0).Looks, 1);

    // A new review replaces the marks and the counts.
    o.SetProblems({});
    EXPECT_EQ(o.ClientProblemOf(2, 0), TClientProblem::None);
    EXPECT_EQ(o.Summary(2).Refused, 0);
    EXPECT_EQ(o.RefusedCount(), 0);
}

TEST(OverviewTest, ProblemsOutOfTheModelsOrderFindTheirClientToo) {
    TDeclList list;
    TDeclObj& d = AddDecl(list, "0403002237", "2025", "Veel klanten");
    for (int i = 0; i < 200; ++i) {
        char vat[16];
        // Padding to ten digits makes the order as text the same as the order of i, so client i
        // has number 1000 + i: BE0000001150 is at position 150. Ten digits and the closing zero
        // fit the buffer.
        std::snprintf(vat, sizeof vat, "%010d", 1000 + i);
        d.Declaration.UpdateDetail("BE", vat, "", "", Cents(30000), Cents(1));
    }
    auto problem = [](const std::string& code, TProblemKind kind) {
        TProblem p;
        p.Kind = kind;
        p.DeclIndex = 0;
        p.ClientCode = code;
        return p;
    };
    // Far ahead, then back, then a code the declaration lacks, then another declaration.
    std::vector<TProblem> problems = {problem("BE0000001150", TProblemKind::WorthALook),
                                      problem("be0000001003", TProblemKind::Refused),
                                      problem("BE0000001003", TProblemKind::WorthALook),
                                      problem("BE9999999999", TProblemKind::Refused),
                                      problem("BE0000001004", TProblemKind::Refused)};
    // Position 5 does not exist, as the list has one declaration; such a problem must get no
    // place, even though its client code is known.
    problems.back().DeclIndex = 5;
    TOverview o(dtVatList, list, problems);
    EXPECT_EQ(o.PlaceOf(0), (TOverviewPlace{0, 150}));
    // Found although it lies before the previous hit and is written in small letters: the lookup
    // may not rely on problems arriving in the model's order.
    EXPECT_EQ(o.PlaceOf(1), (TOverviewPlace{0, 3}));
    EXPECT_EQ(o.PlaceOf(2), (TOverviewPlace{0, 3}));
    // The declaration exists but lacks the client, so the place falls back to the declaration.
    EXPECT_EQ(o.PlaceOf(3), (TOverviewPlace{0, -1}));
    EXPECT_EQ(o.PlaceOf(4), (TOverviewPlace{-1, -1}));
    // The worst problem of a client marks it.
    EXPECT_EQ(o.ClientProblemOf(0, 3), TClientProblem::Refused);
    EXPECT_EQ(o.ClientProblemOf(0, 150), TClientProblem::WorthALook);
}

std::string Csv(const TOverview& o) {
    // Writes to memory, so the tests can compare the export byte for byte, line ends included.
    TStringSink sink;
    WriteOverviewCsv(o, {}, sink);
    return sink.Bytes;
}

TEST(OverviewCsvTest, ClientListingAsBelgianSpreadsheetsOpenIt) {
    TClientModel m;
    TOverview o(dtVatList, m.List);
    o.SortBy(Col::Turnover, true);
    o.Search("Aerts"); // the export holds everything, whatever the search shows
    // A field with a semicolon or a quote goes between quotes, and a quote inside it is doubled.
    // The declarant's columns are repeated on each client's line.
    const std::string declarant = "BE0202239951;\"bakkerij Peeters; \"\"De Korf\"\"\";2025;"
                                  "Klantenlisting;";
    // The byte order mark has its own string literal because a hexadecimal escape runs on as long
    // as hexadecimal digits follow, and the B of "Btw" is one. The lines follow the descending
    // turnover, and the client left out is there with its reason.
    EXPECT_EQ(Csv(o), "\xEF\xBB\xBF"
                      "Btw-nummer aangever;Naam aangever;Periode;Soort;Btw-nummer klant;Omzet;"
                      "Btw-bedrag;Opgenomen;Probleem\r\n" +
                          declarant + "BE0876543270;1234567,89;-1,00;ja;\r\n" + declarant +
                          "BE0403002237;250,00;52,50;ja;\r\n" + declarant +
                          "BE0123456749;249,99;52,50;nee, omzet onder 250,00;\r\n"
                          "BE0403002237;Zeevisserij Aerts;2025;Klantenlisting;BE0876543270;"
                          "300,00;63,00;ja;\r\n");
}

TEST(OverviewCsvTest, IntraListingWithProblemsAndADeclarationWithoutClients) {
    TDeclList list;
    // A line break in a name would split one record over two lines, so the export writes both
    // characters as visible codes.
    TDeclObj& d = AddDecl(list, "0403002237", "032025", "Transport\r\nClaes");
    d.Declaration.UpdateDetail("NL", "123456789B01", "", "", TMoney(), Cents(1500000));
    d.Declaration.UpdateDetail("DE", "123456789", "022025", "S", TMoney(), Cents(-2500));
    AddDecl(list, "0202239951", "042025", "Leeg");
    TSenderProfile sender{"0123456749", "Fiduciaire", "", "", "a@b.be", "02 123 45 67"};
    TOverview o(dtVatIntra, list, CheckModel({dtVatIntra, list, sender, 8}));
    // The lines go by VAT number, so 0202239951 is first although its period is later. Having no
    // clients, it still gets one line with the five client fields empty. The other client's
    // missing code is written as L, and its missing corrected period stays empty.
    EXPECT_EQ(Csv(o), "\xEF\xBB\xBF"
                      "Btw-nummer aangever;Naam aangever;Periode;Soort;Btw-nummer klant;Code;"
                      "Bedrag;Verbeterde periode;Probleem\r\n"
                      "BE0202239951;Leeg;maand 04/2025;Intracommunautaire opgave;;;;;\r\n"
                      // A control character from a file is shown, not written.
                      "BE0403002237;Transport\\x0D\\x0AClaes;maand 03/2025;Intracommunautaire "
                      "opgave;DE123456789;S;-25,00;maand 02/2025;\r\n"
                      "BE0403002237;Transport\\x0D\\x0AClaes;maand 03/2025;Intracommunautaire "
                      "opgave;NL123456789B01;L;15000,00;;\r\n");
}

TEST(OverviewViesTest, AnswersShowPerClientAreCountedPerDeclarationAndSort) {
    // A client-listing client is asked about as a Belgian number, written as the listing has
    // it; the same number under two declarants shares its answer.
    TClientModel m;
    TViesAnswerCache cache;
    TOverview o(dtVatList, m.List);
    // The overview keeps this pointer and looks the answers up through it, so the cache must stay
    // alive as long as the overview is used.
    o.SetViesAnswers(&cache);
    EXPECT_FALSE(o.HasViesAnswers());
    // A null result means that there is no answer for the number, which is something other than
    // "not valid".
    EXPECT_EQ(o.ViesResultOf(0, 0), nullptr);

    cache.Store(ViesAnswer({"BE", "0876543270"}, TClientVatStatus::Valid, "VISSERIJ NV"));
    cache.Store(ViesAnswer({"BE", "0403002237"}, TClientVatStatus::Invalid));
    cache.Store(ViesAnswer({"BE", "9999999999"}, TClientVatStatus::Valid)); // not in the model
    // Storing goes past the overview, which has to be told before its counts are read.
    o.ViesAnswersChanged();
    ASSERT_TRUE(o.HasViesAnswers());
    // Declaration 0 is BE0202239951: 0123456749 (no answer), 0403002237, 0876543270.
    ASSERT_EQ(o.Cell(0, -1, Col::VatNumber), "BE0202239951");
    // The key has country and number apart, with the leading zero kept. The stored answers must
    // use the same form to be found.
    EXPECT_EQ(o.ViesKeyOf(0, 1), (TClientVatKey{"BE", "0403002237"}));
    EXPECT_EQ(o.ViesResultOf(0, 0), nullptr);
    ASSERT_NE(o.ViesResultOf(0, 2), nullptr);
    EXPECT_EQ(o.ViesResultOf(0, 2)->Name, "VISSERIJ NV");
    // Of three clients one is valid, one invalid and one has no answer, so Answered is 2. The
    // stored number that is not in the model adds to no count.
    const TViesCounts& first = o.ViesCountsOf(0);
    EXPECT_EQ(std::tuple(first.Valid, first.Invalid, first.NotAnswered, first.Answered()),
              std::tuple(1, 1, 0, 2));
    // Client 0876543270 occurs under both declarants, so its one answer counts here as well.
    EXPECT_EQ(o.ViesCountsOf(1).Valid, 1);

    // Descending: the invalid ones first, then the rest; declarations by their invalid count.
    o.SortBy(Col::Vies, true);
    EXPECT_EQ(Shown(o),
              (std::vector<std::string>{"BE0202239951", "  BE0403002237", "  BE0876543270",
                                        "  BE0123456749", "BE0403002237", "  BE0876543270"}));

    // The export gains the answer and VIES's name.
    o.SortBy(Col::VatNumber, false);
    // With answers present the header and the lines gain two fields; without them the export ends
    // at "Probleem". A client without an answer leaves both empty.
    const std::string csv = Csv(o);
    EXPECT_NE(csv.find("Probleem;VIES;Naam volgens VIES\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("BE0123456749;249,99;52,50;nee, omzet onder 250,00;;;\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("BE0403002237;250,00;52,50;ja;;niet geldig;\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("BE0876543270;300,00;63,00;ja;;geldig;VISSERIJ NV\r\n"), std::string::npos)
        << csv;
}

TEST(OverviewCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // Quotes are needed for a semicolon, a quote or a line break, but not for a comma. A text that
    // a spreadsheet would take for a formula gets an apostrophe in front, before any quoting;
    // -1234,50 is a plain number and stays as it is, while -A does not.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain, with comma", "plain, with comma"},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"ca\xC3\xA9", "ca\xC3\xA9"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+32", "'+32"},
        {"-A", "'-A"},
        {"-1234,50", "-1234,50"}};
    for (const auto& [text, field] : cases)
        EXPECT_EQ(CsvField(text), field) << text;
}

TEST(OverviewRunStateTest, SaveRecordsItsContainerAndTheSenderProfileIsStored) {
    test::TTempDir dir;
    test::TUiRecorder ui;
    // The last reference is 6, so the first save that succeeds must get 7.
    std::string ini = dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n"
                                               "LastControlRef=6\r\n");
    TRunState state(ui, ini);
    ui.OpenAnswers.push_back({dir.Write("a.txt", test::OneClientListing("0403002237"))});
    ASSERT_TRUE(state.OpenBtnClick());
    EXPECT_EQ(state.LastSavedTarget, "");
    EXPECT_EQ(state.LastSavedCtrlRef, 0);

    // The listing's client number has no check digits: both saves go on all the same.
    ui.RefusalAnswers = {TRefusalAnswer::SaveAnyway, TRefusalAnswer::SaveAnyway};
    ui.SaveAnswers.push_back(dir.File("nowhere/LST0007.LK")); // a failed save records nothing
    // The folder does not exist, so writing fails and the exception reaches the caller.
    EXPECT_THROW(state.SaveBtnClick(), std::exception);
    EXPECT_EQ(state.LastSavedTarget, "");
    ui.SaveAnswers.push_back(dir.File("LST0007.LK"));
    ASSERT_TRUE(state.SaveBtnClick());
    EXPECT_EQ(state.LastSavedTarget, dir.File("LST0007.LK"));
    // The failed attempt has not used up a reference: the next save still gets 7.
    EXPECT_EQ(state.LastSavedCtrlRef, 7);

    TSenderProfile profile = state.Profile;
    profile.ExpName = "Fiduciaire Nieuw";
    // Changes the profile in memory and in the settings file in one call; both are checked below.
    state.UpdateSenderProfile(profile);
    EXPECT_EQ(state.Profile.ExpName, "Fiduciaire Nieuw");
    EXPECT_NE(test::ReadFile(ini).find("SenderName=Fiduciaire Nieuw\r\n"), std::string::npos);
}

TEST(OverviewRunStateTest, SenderProfileWithoutSettingsLoadedGoesWhereSaveWouldWrite) {
    test::TTempDir dir;
    test::TUiRecorder ui;
    // The settings file does not exist yet, so there is nothing to load when the state is built.
    TRunState state(ui, dir.File("new.INI"));
    state.UpdateSenderProfile({"0123456749", "Fiduciaire", "", "", "a@b.be", "02"});
    // Storing the sender keeps to the name given above and creates the file there.
    EXPECT_EQ(state.IniFileName, dir.File("new.INI"));
    EXPECT_NE(test::ReadFile(dir.File("new.INI")).find("SenderVatNumber=0123456749"),
              std::string::npos);
}

} // namespace
} // namespace lisvert
