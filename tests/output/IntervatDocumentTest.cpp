/*
 * Builds small declaration lists in memory, writes them with WriteIntervatDocument into a string
 * and compares the bytes with expected texts. The Fill and sender functions supply the model,
 * Write runs the writer and collects its output, and Expected gives a UTF-8 literal the encoding
 * and line ends of that output. Full literals pin the client listing and the intra-community
 * listing; other tests look for single fragments. A Fill function and its literal belong together:
 * a changed value in one can alter sums, order and sequence numbers in the other. The schema tests
 * pass the same data to xmllint.
 */
#include "output/IntervatDocument.h"

#include "model/Submission.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tuning.h"
#include "output/SchemaCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace lisvert {
namespace {

// The expected document: written here as UTF-8 with LF, compared as Windows-1252 with CR LF.
std::string Expected(std::string_view text) {
    // The CR goes in before each LF while the text is still UTF-8, and the encoding follows in one
    // call. The raw literals must hold bare LF: a text that already had CR LF would come out as CR
    // CR LF and would not match.
    std::string crlf;
    for (char ch : text) {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    return Utf8ToCp1252(crlf);
}

// Amounts are given in whole cents, so 24999 is 249.99 and no rounding enters the expected sums.
TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

// The code of a declaration is its period followed by its VAT number as typed. The period leads,
// so it decides the order first: 002012 comes before 032012 and 312012, whatever the numbers are.
// Calling again with the same period and number finds the same declaration and overwrites its
// texts.
TDeclObj& AddDeclaration(TDeclList& list, std::string_view vatN, std::string_view name,
                         std::string_view street, std::string_view city, std::string_view peri) {
    TDeclObj& d = list.FindOrAddCode(std::string(peri) + std::string(vatN));
    d.DclVatN = vatN;
    d.DclName = name;
    d.DclStrt = street;
    d.DclCity = city;
    d.DclPeri = peri;
    return d;
}

// Several fields change on their way out. The phone loses its blanks, brackets and dots and
// becomes +32021234567, and the town field is split into postcode 1000 and a town. The town is
// also cut: the blank after 1000 and the 31 characters up to the last hyphen kept make 32, so
// Jette falls away.
TSenderProfile Sender() {
    return {"0123456749",
            "Fiduciaire Dupr\u00e9 & Fils",
            "Rue de l'\u00c9glise 16",
            "1000 Sint-Agatha-Berchem-Koekelberg-Jette",
            "info@dupre.be",
            " +32 (0)2 123.45.67 "};
}

struct TWritten {
    std::string Bytes;
    // The texts given to the status callback, in the order of the calls.
    std::vector<std::string> Statuses;
};

// The last four digits of ctrlRef end the representative's reference: the default 7 after the
// sender's number 0123456749 gives 01234567490007, as the client listing literal expects.
TWritten Write(TDeclType type, TDeclList& list, const TSenderProfile& sender, int ctrlRef = 7) {
    TWritten out;
    TStringSink sink;
    // The callback appends to out by reference, so out has to exist before the call. The bytes are
    // copied from the sink once the writer has returned, so a writer that throws gives no result
    // here.
    WriteIntervatDocument(
        {type, list, sender, ctrlRef, [&](const std::string& s) { out.Statuses.push_back(s); }},
        sink);
    out.Bytes = sink.Bytes;
    return out;
}

// Two declarations: escaping and characters outside the code page, a franchise turnover and a
// farmer, clients at 249.99, 250.00 and 300.00; then one left without clients and without any
// address.
void FillClientListing(TDeclList& list) {
    // The dots in the number stay in the model and are dropped in the document. The CR LF in the
    // street becomes a single blank there, and 9000GENT is split after the postcode although no
    // blank separates the two.
    TDeclObj& a =
        AddDeclaration(list, "0403.002.237", "Brasserie <S\u00e9gaert> \"NV\" \u0141\u00f3d\u017a",
                       "Korenmarkt 1\r\nbus 2", "9000GENT", "2012");
    // The turnover keeps its minus sign and is written as -1234.50; a Farmer value of 2 comes out
    // as YES.
    a.FranchTO = Cents(-123450);
    a.Farmer = 2;
    a.Declaration.UpdateDetail("BE", "0000000097", "", "", Cents(24999), Cents(5250));
    a.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(30000), Cents(6300));
    // Two updates with the same country and number add up to one client: 200.00 and 50.00 make
    // 250.00, and the VAT of 42.00 and 10.50 makes 52.50. That is exactly the limit and is kept,
    // while 249.99 is not. With the client at 300.00 the sums are 550.00 and 115.50.
    a.Declaration.UpdateDetail("BE", "0123456749", "", "", Cents(20000), Cents(4200));
    a.Declaration.UpdateDetail("BE", "0123456749", "", "", Cents(5000), Cents(1050));
    TDeclObj& b = AddDeclaration(list, "0876543270", "", "   ", "", "2012");
    // At 1.00 this client is under the limit, so the declaration is still written, but with
    // ClientsNbr 0 and zero sums. Its empty name and blank street give empty elements, not missing
    // ones.
    b.Declaration.UpdateDetail("BE", "0403002237", "", "", Cents(100), Cents(21));
}

// ClientsNbr, both sums and the sequence numbers cover just the clients that are written, so
// number 0000000097 leaves no gap. In the last word of the first name the outer letters are
// outside the code page and become "?", while the ó between them stays. The literal itself is
// UTF-8, whatever its first line says, and has to go through Expected before it is compared.
constexpr std::string_view kClientListing = R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
  <ns2:ClientListingConsignment ClientListingsNbr="2" xmlns:ns2="http://www.minfin.fgov.be/ClientListingConsignment" xmlns="http://www.minfin.fgov.be/InputCommon">
    <ns2:Representative>
      <RepresentativeID issuedBy="BE" identificationType="NVAT">0123456749</RepresentativeID>
      <Name>Fiduciaire Dupré &amp; Fils</Name>
      <Street>Rue de l'Église 16</Street>
      <PostCode>1000</PostCode>
      <City>Sint-Agatha-Berchem-Koekelberg-</City>
      <CountryCode>BE</CountryCode>
      <EmailAddress>info@dupre.be</EmailAddress>
      <Phone>+32021234567</Phone>
    </ns2:Representative>
    <ns2:RepresentativeReference>01234567490007</ns2:RepresentativeReference>
    <ns2:ClientListing SequenceNumber="1" ClientsNbr="2" TurnOverSum="550.00" VATAmountSum="115.50">
      <ns2:Declarant>
        <VATNumber>0403002237</VATNumber>
        <Name>Brasserie &lt;Ségaert&gt; &quot;NV&quot; ?ód?</Name>
        <Street>Korenmarkt 1 bus 2</Street>
        <PostCode>9000</PostCode>
        <City>GENT</City>
        <CountryCode>BE</CountryCode>
      </ns2:Declarant>
      <ns2:Period>2012</ns2:Period>
      <ns2:TurnOver>-1234.50</ns2:TurnOver>
      <ns2:Farmer>YES</ns2:Farmer>
      <ns2:Client SequenceNumber="1">
        <ns2:CompanyVATNumber issuedBy="BE">0123456749</ns2:CompanyVATNumber>
        <ns2:TurnOver>250.00</ns2:TurnOver>
        <ns2:VATAmount>52.50</ns2:VATAmount>
      </ns2:Client>
      <ns2:Client SequenceNumber="2">
        <ns2:CompanyVATNumber issuedBy="BE">0876543270</ns2:CompanyVATNumber>
        <ns2:TurnOver>300.00</ns2:TurnOver>
        <ns2:VATAmount>63.00</ns2:VATAmount>
      </ns2:Client>
    </ns2:ClientListing>
    <ns2:ClientListing SequenceNumber="2" ClientsNbr="0" TurnOverSum="0.00" VATAmountSum="0.00">
      <ns2:Declarant>
        <VATNumber>0876543270</VATNumber>
        <Name/>
        <Street/>
        <PostCode/>
        <City/>
        <CountryCode>BE</CountryCode>
      </ns2:Declarant>
      <ns2:Period>2012</ns2:Period>
    </ns2:ClientListing>
  </ns2:ClientListingConsignment>
)";

TEST(IntervatDocumentTest, ClientListingByteForByteWithPruning) {
    TDeclList list;
    FillClientListing(list);
    TWritten out = Write(dtVatList, list, Sender());
    EXPECT_EQ(out.Bytes, Expected(kClientListing));
    // The bytes themselves: Windows-1252, no byte-order mark, CR LF to the very end.
    EXPECT_NE(out.Bytes.find("Dupr\xe9 &amp; Fils"), std::string::npos);
    EXPECT_EQ(out.Bytes.substr(0, 5), "<?xml");
    EXPECT_EQ(out.Bytes.substr(out.Bytes.size() - 2), "\r\n");
    // The status line names each declarant as held.
    EXPECT_EQ(out.Statuses, (std::vector<std::string>{"BE0403.002.237", "BE0876543270"}));

    // The clients under 250.00 are left out of the document, not out of the model: a second
    // document is the same.
    EXPECT_EQ(list.GetDeclaration(0).Declaration.Count(), 3);
    // A detail is looked up by country and number joined together; this is the client at 249.99
    // that the document leaves out.
    EXPECT_GE(list.GetDeclaration(0).Declaration.IndexOf("BE0000000097"), 0);
    EXPECT_EQ(list.GetDeclaration(1).Declaration.Count(), 1);
    EXPECT_EQ(Write(dtVatList, list, Sender()).Bytes, out.Bytes);
}

// The writing only reads the model: the clients a client listing leaves out stay in it, whether
// the document was written whole or its sink failed.
TEST(IntervatDocumentTest, ClientsAreLeftOutOfTheDocumentNotOutOfTheModel) {
    // Gives the number of clients of the first two declarations, so the list must hold at least
    // two.
    auto counts = [](const TDeclList& list) {
        return std::vector<int>{list.GetDeclaration(0).Declaration.Count(),
                                list.GetDeclaration(1).Declaration.Count()};
    };
    TDeclList list;
    FillClientListing(list);
    TStringSink sink;
    // The status callback is left empty here, so the writer has to manage without one.
    WriteIntervatDocument({dtVatList, list, Sender(), 7, {}}, sink);
    EXPECT_EQ(counts(list), (std::vector<int>{3, 1}));
    EXPECT_EQ(sink.Bytes, Expected(kClientListing));
    // Written again, the document is the same.
    TStringSink again;
    WriteIntervatDocument({dtVatList, list, Sender(), 7, {}}, again);
    EXPECT_EQ(again.Bytes, sink.Bytes);

    // Throws on the very first write. The exception has to come out of WriteIntervatDocument with
    // its type kept, and the counts taken afterwards would show a client removed before or during
    // the failed run.
    struct TFailingSink : TByteSink {
        void Write(std::string_view) override { throw std::runtime_error("disk full"); }
    } failing;
    EXPECT_THROW(WriteIntervatDocument({dtVatList, list, Sender(), 7, {}}, failing),
                 std::runtime_error);
    EXPECT_EQ(counts(list), (std::vector<int>{3, 1}));
}

// A declaration of many clients is written in runs, some of them formatted on a second thread:
// the clients still come in code order, numbered from 1 without a gap, each once, with the
// pruned ones (some in every run) left out.
TEST(IntervatDocumentTest, ManyClientsComeInOrderNumberedWithoutGaps) {
    TDeclList list;
    TDeclObj& decl = AddDeclaration(list, "0403002237", "A", "", "", "2012");
    std::string clients;
    int sequence = 0;
    // Enough runs to have some formatted beside, the last one short.
    const int count = tuning::kClientRun * tuning::kFormatBesideRuns + tuning::kClientRun / 2;
    for (int i = 0; i < count; ++i) {
        char vat[16], text[400];
        // Ten digits with leading zeros make text order the same as number order. The clients are
        // therefore added in code order, and the expected text can be built in the same loop.
        std::snprintf(vat, sizeof vat, "%010d", i * 7);
        // One client in ten is put at 249.99 and must disappear. For i = 3 nothing is added to the
        // expected text; i = 4 then has number 0000000028, turnover 250.04, VAT 0.04 and sequence
        // number 4.
        const bool kept = i % 10 != 3;
        const std::int64_t turnover = kept ? 25000 + i : 24999;
        decl.Declaration.UpdateDetail("BE", vat, "", "", Cents(turnover), Cents(i));
        if (!kept)
            continue;
        // The sequence is raised here, after the continue, so left-out clients do not use up a
        // number. It ends as the count of kept clients and is checked against ClientsNbr below.
        std::snprintf(text, sizeof text,
                      "      <ns2:Client SequenceNumber=\"%d\">\n"
                      "        <ns2:CompanyVATNumber issuedBy=\"BE\">%s</ns2:CompanyVATNumber>\n"
                      "        <ns2:TurnOver>%lld.%02lld</ns2:TurnOver>\n"
                      "        <ns2:VATAmount>%d.%02d</ns2:VATAmount>\n"
                      "      </ns2:Client>\n",
                      ++sequence, vat, static_cast<long long>(turnover / 100),
                      static_cast<long long>(turnover % 100), i / 100, i % 100);
        clients += text;
    }
    const std::string bytes = Write(dtVatList, list, Sender()).Bytes;
    // The six blanks in front and the one after the name keep the search from stopping at a
    // ClientListing element, whose name begins the same way.
    const std::size_t from = bytes.find("      <ns2:Client ");
    // Searching from the end finds the closing tag of the last client. The tag and its CR LF are
    // 15 characters, which the cut below adds so that the last line is compared too.
    const std::size_t to = bytes.rfind("</ns2:Client>\r\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // Compared by hand: a failure shows where the texts part, not a diff of megabytes.
    const std::string written = bytes.substr(from, to + 15 - from), expected = Expected(clients);
    // Both ends are given for both texts, so unequal lengths do no harm. If one text is just the
    // start of the other, one iterator stops before its end and the check fails.
    const auto parted =
        std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_TRUE(parted.first == written.end() && parted.second == expected.end())
        << "written from here: " << written.substr(parted.first - written.begin(), 200)
        << "\nexpected: " << expected.substr(parted.second - expected.begin(), 200);
    EXPECT_NE(bytes.find("ClientsNbr=\"" + std::to_string(sequence) + "\""), std::string::npos);
}

TEST(IntervatDocumentTest, ClientListingIsValidAgainstThePublishedSchema) {
    // Without the shared schemas the test counts as skipped, not failed, and leaves before
    // anything is written.
    if (test::SharedDirForPublishedTest().empty())
        GTEST_SKIP() << "no shared schemas";
    TDeclList list;
    FillClientListing(list);
    // A valid document gives an empty text, so comparing with "" puts the report of xmllint into
    // the failure message.
    EXPECT_EQ(test::SchemaErrors(Write(dtVatList, list, Sender()).Bytes), "");
}

// Three declarations in key order: a year only, a month, a quarter; customers with and without
// a code and correcting periods.
void FillIntraListing(TDeclList& list) {
    // In 312012 the leading 3 marks a quarter and the next digit is its number, so this is quarter
    // 1 of 2012. It is added first but has the highest code, so it is written last and is
    // declaration 2 in the list.
    TDeclObj& q = AddDeclaration(list, "0403002237", "Brasserie S\u00e9gaert NV", "Korenmarkt 1",
                                 "9000GENT", "312012");
    // The empty code is written as L, and a period of blanks gives no correcting period. The
    // turnover 7777.77 is there to be missed in the document; the amount written, 15000.00, is the
    // last argument.
    q.Declaration.UpdateDetail("NL", "123456789B01", "      ", "", Cents(777777), Cents(1500000));
    // The third argument is the period being corrected: 342011 is quarter 4 of 2011 and 032011
    // below is month 03 of 2011.
    q.Declaration.UpdateDetail("DE", "123456789", "342011", "S", TMoney(), Cents(100050));
    q.Declaration.UpdateDetail("FR", "12345678901", "032011", "T", TMoney(), Cents(2500));
    // A period of zeros gives no correcting period either. The negative amount lowers the sum:
    // 1000.50 + 25.00 - 50.00 + 15000.00 = 15975.50.
    q.Declaration.UpdateDetail("LU", "12345678", "000000", "T", TMoney(), Cents(-5000));
    // The leading 00 stands for a year alone, so its Period holds neither a month nor a quarter.
    TDeclObj& y = AddDeclaration(list, "0876543270", "Y", "Straat 2", "2000Antwerpen", "002012");
    y.Declaration.UpdateDetail("IT", "12345678901", "", "T", TMoney(), Cents(100));
    TDeclObj& m = AddDeclaration(list, "0403002237", "M", "Straat 3", "3000Leuven", "032012");
    // An amount of zero does not remove the client: it is counted in ClientsNbr and written as
    // 0.00.
    m.Declaration.UpdateDetail("AT", "U12345678", "", "L", TMoney(), Cents(0));
}

// Clients are ordered by country and number, not by the order of adding: the NL client was added
// first and is number 4. A month or quarter comes before its year, and a correcting period comes
// after the amount. AmountSum is the total of one declaration, not of the whole document.
constexpr std::string_view kIntraListing = R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
  <ns2:IntraConsignment IntraListingsNbr="3" xmlns:ns2="http://www.minfin.fgov.be/IntraConsignment" xmlns="http://www.minfin.fgov.be/InputCommon">
    <ns2:Representative>
      <RepresentativeID issuedBy="BE" identificationType="NVAT">0123456749</RepresentativeID>
      <Name>Fiduciaire Dupré &amp; Fils</Name>
      <Street>Rue de l'Église 16</Street>
      <PostCode>1000</PostCode>
      <City>Sint-Agatha-Berchem-Koekelberg-</City>
      <CountryCode>BE</CountryCode>
      <EmailAddress>info@dupre.be</EmailAddress>
      <Phone>+32021234567</Phone>
    </ns2:Representative>
    <ns2:RepresentativeReference>01234567490123</ns2:RepresentativeReference>
    <ns2:IntraListing SequenceNumber="1" ClientsNbr="1" AmountSum="1.00">
      <ns2:Declarant>
        <VATNumber>0876543270</VATNumber>
        <Name>Y</Name>
        <Street>Straat 2</Street>
        <PostCode>2000</PostCode>
        <City>Antwerpen</City>
        <CountryCode>BE</CountryCode>
      </ns2:Declarant>
      <ns2:Period>
        <ns2:Year>2012</ns2:Year>
      </ns2:Period>
      <ns2:IntraClient SequenceNumber="1">
        <ns2:CompanyVATNumber issuedBy="IT">12345678901</ns2:CompanyVATNumber>
        <ns2:Code>T</ns2:Code>
        <ns2:Amount>1.00</ns2:Amount>
      </ns2:IntraClient>
    </ns2:IntraListing>
    <ns2:IntraListing SequenceNumber="2" ClientsNbr="1" AmountSum="0.00">
      <ns2:Declarant>
        <VATNumber>0403002237</VATNumber>
        <Name>M</Name>
        <Street>Straat 3</Street>
        <PostCode>3000</PostCode>
        <City>Leuven</City>
        <CountryCode>BE</CountryCode>
      </ns2:Declarant>
      <ns2:Period>
        <ns2:Month>03</ns2:Month>
        <ns2:Year>2012</ns2:Year>
      </ns2:Period>
      <ns2:IntraClient SequenceNumber="1">
        <ns2:CompanyVATNumber issuedBy="AT">U12345678</ns2:CompanyVATNumber>
        <ns2:Code>L</ns2:Code>
        <ns2:Amount>0.00</ns2:Amount>
      </ns2:IntraClient>
    </ns2:IntraListing>
    <ns2:IntraListing SequenceNumber="3" ClientsNbr="4" AmountSum="15975.50">
      <ns2:Declarant>
        <VATNumber>0403002237</VATNumber>
        <Name>Brasserie Ségaert NV</Name>
        <Street>Korenmarkt 1</Street>
        <PostCode>9000</PostCode>
        <City>GENT</City>
        <CountryCode>BE</CountryCode>
      </ns2:Declarant>
      <ns2:Period>
        <ns2:Quarter>1</ns2:Quarter>
        <ns2:Year>2012</ns2:Year>
      </ns2:Period>
      <ns2:IntraClient SequenceNumber="1">
        <ns2:CompanyVATNumber issuedBy="DE">123456789</ns2:CompanyVATNumber>
        <ns2:Code>S</ns2:Code>
        <ns2:Amount>1000.50</ns2:Amount>
        <ns2:CorrectingPeriod>
          <ns2:Quarter>4</ns2:Quarter>
          <ns2:Year>2011</ns2:Year>
        </ns2:CorrectingPeriod>
      </ns2:IntraClient>
      <ns2:IntraClient SequenceNumber="2">
        <ns2:CompanyVATNumber issuedBy="FR">12345678901</ns2:CompanyVATNumber>
        <ns2:Code>T</ns2:Code>
        <ns2:Amount>25.00</ns2:Amount>
        <ns2:CorrectingPeriod>
          <ns2:Month>03</ns2:Month>
          <ns2:Year>2011</ns2:Year>
        </ns2:CorrectingPeriod>
      </ns2:IntraClient>
      <ns2:IntraClient SequenceNumber="3">
        <ns2:CompanyVATNumber issuedBy="LU">12345678</ns2:CompanyVATNumber>
        <ns2:Code>T</ns2:Code>
        <ns2:Amount>-50.00</ns2:Amount>
      </ns2:IntraClient>
      <ns2:IntraClient SequenceNumber="4">
        <ns2:CompanyVATNumber issuedBy="NL">123456789B01</ns2:CompanyVATNumber>
        <ns2:Code>L</ns2:Code>
        <ns2:Amount>15000.00</ns2:Amount>
      </ns2:IntraClient>
    </ns2:IntraListing>
  </ns2:IntraConsignment>
)";

TEST(IntervatDocumentTest, IntraListingByteForByte) {
    TDeclList list;
    FillIntraListing(list);
    TWritten out = Write(dtVatIntra, list, Sender(), 123);
    EXPECT_EQ(out.Bytes, Expected(kIntraListing));
    // Nothing is pruned in an intra-community listing, and turnovers are written nowhere.
    EXPECT_EQ(list.GetDeclaration(2).Declaration.Count(), 4);
    EXPECT_EQ(out.Bytes.find("7777.77"), std::string::npos);
}

TEST(IntervatDocumentTest, IntraListingIsValidAgainstThePublishedSchema) {
    if (test::SharedDirForPublishedTest().empty())
        GTEST_SKIP() << "no shared schemas";
    TDeclList list;
    FillIntraListing(list);
    EXPECT_EQ(test::SchemaErrors(Write(dtVatIntra, list, Sender()).Bytes), "");
}

// Values the schema would refuse are still written as held: an empty e-mail address, a detail
// without country, a code with blanks around it, a listing without customers.
TEST(IntervatDocumentTest, EdgeValuesAreWrittenAsHeld) {
    TSenderProfile sender = Sender();
    sender.ExpMail = "";
    // The phone is written as TEL09, in capitals and without the blank. A town field holding just
    // the postcode leaves the City element empty.
    sender.ExpPhon = "tel 09";
    sender.ExpCity = "1000";
    TDeclList list;
    TDeclObj& d = AddDeclaration(list, "0403 002 237", "N", "S", "9000GENT", "312012");
    // Without a country the issuedBy attribute is left out. The period abc gives no
    // CorrectingPeriod, which is why the expected text goes from Amount straight to the closing
    // tag.
    d.Declaration.UpdateDetail("", "123", "abc", " T ", TMoney(), Cents(1));
    // A code that is only a tab counts as blank and becomes L, while the T above keeps the blanks
    // around it.
    d.Declaration.UpdateDetail("DE", "124", "312010", "\t", TMoney(), Cents(2));
    // The code is 3 and then the number, 30876543270. It sorts before the one beginning with
    // 312012, so this listing gets sequence number 1 although it was added last. The lone 3 still
    // says quarter, but leaves both its number and the year empty.
    AddDeclaration(list, "0876543270", "E", "S", "", "3");
    std::string doc = Write(dtVatIntra, list, sender).Bytes;
    // The fragments carry line ends and indentation, so an element at the wrong depth or with
    // something unexpected beside it is not found.
    const char* expected[] = {
        "\r\n      <EmailAddress/>\r\n",
        "\r\n      <Phone>TEL09</Phone>\r\n",
        "\r\n      <City/>\r\n",
        "\r\n        <VATNumber>0403002237</VATNumber>\r\n",
        "\r\n        <ns2:CompanyVATNumber>123</ns2:CompanyVATNumber>\r\n"
        "        <ns2:Code> T </ns2:Code>\r\n"
        "        <ns2:Amount>0.01</ns2:Amount>\r\n"
        "      </ns2:IntraClient>\r\n",
        "        <ns2:Code>L</ns2:Code>\r\n"
        "        <ns2:Amount>0.02</ns2:Amount>\r\n"
        "        <ns2:CorrectingPeriod>\r\n"
        "          <ns2:Quarter>1</ns2:Quarter>\r\n"
        "          <ns2:Year>2010</ns2:Year>\r\n"
        "        </ns2:CorrectingPeriod>\r\n",
        "<ns2:IntraListing SequenceNumber=\"1\" ClientsNbr=\"0\" AmountSum=\"0.00\">\r\n",
        "      <ns2:Period>\r\n"
        "        <ns2:Quarter/>\r\n"
        "        <ns2:Year/>\r\n"
        "      </ns2:Period>\r\n"
        "    </ns2:IntraListing>\r\n"};
    for (const char* part : expected)
        EXPECT_NE(doc.find(part), std::string::npos) << part;
}

// A client's lines are the same whether its texts are plain (written in one piece) or need
// care: escaping, encoding, an empty element, the default code, a long text.
TEST(IntervatDocumentTest, ClientLinesWhateverTheirTexts) {
    // Two numbers one character apart, 32 and 33 long, must both be written in full: the cut that
    // applies to a town does not apply to a client's number.
    const std::string long33(33, '7'), long32(32, '7');
    struct TCase {
        // Lines is the fragment to look for, in UTF-8 with LF, and goes through Expected like the
        // full documents. A blank number expects an empty element that keeps issuedBy. In the last
        // row the curly quotes become plain ones first and are then escaped, and the dash becomes
        // a hyphen.
        std::string Country, Vat, Code, Lines;
    } cases[] = {
        {"BE", "0123", "T", "issuedBy=\"BE\">0123</ns2:CompanyVATNumber>\n        <ns2:Code>T<"},
        {"DE", "123", "", "issuedBy=\"DE\">123</ns2:CompanyVATNumber>\n        <ns2:Code>L<"},
        {"AT", "U1", " \t ", "issuedBy=\"AT\">U1</ns2:CompanyVATNumber>\n        <ns2:Code>L<"},
        {"FR", "A&B 1", "S", "issuedBy=\"FR\">A&amp;B 1</ns2:CompanyVATNumber>\n"},
        {"NL", "\u00c9<1", "S", "issuedBy=\"NL\">\u00c9&lt;1</ns2:CompanyVATNumber>\n"},
        {"ES", "   ", "S", "<ns2:CompanyVATNumber issuedBy=\"ES\"/>\n"},
        {"", "5", "S", "<ns2:CompanyVATNumber>5</ns2:CompanyVATNumber>\n"},
        {"IT", long32, "S", "issuedBy=\"IT\">" + long32 + "</ns2:CompanyVATNumber>\n"},
        {"IT", long33, "S", "issuedBy=\"IT\">" + long33 + "</ns2:CompanyVATNumber>\n"},
        {"PL", "9", "T&", "<ns2:Code>T&amp;</ns2:Code>\n        <ns2:Amount>0.01</"},
        {"NL", "12\u201334", "\u201cS\u201d",
         "issuedBy=\"NL\">12-34</ns2:CompanyVATNumber>\n        <ns2:Code>&quot;S&quot;<"},
    };
    for (const TCase& c : cases) {
        // A new list for each case keeps its client the only one, so the sequence number is 1
        // every time.
        TDeclList list;
        TDeclObj& d = AddDeclaration(list, "0403002237", "N", "S", "9000GENT", "32012");
        d.Declaration.UpdateDetail(c.Country, c.Vat, "", c.Code, TMoney(), Cents(1));
        const std::string doc = Write(dtVatIntra, list, Sender()).Bytes;
        // The start and the end of the client are checked apart from the row's own fragment,
        // because the rows cover different stretches of it.
        EXPECT_NE(doc.find("      <ns2:IntraClient SequenceNumber=\"1\">\r\n        "
                           "<ns2:CompanyVATNumber"),
                  std::string::npos)
            << c.Vat;
        EXPECT_NE(doc.find(Expected(c.Lines)), std::string::npos) << c.Vat;
        EXPECT_NE(doc.find("</ns2:Amount>\r\n      </ns2:IntraClient>\r\n"), std::string::npos)
            << c.Vat;
    }
}

// The document says ISO-8859-1 and holds nothing else: what only Windows-1252 holds is written in
// its plain form, escaped where that is markup; a plain form counts in full in the town's 32
// characters and is written whole or not at all; C1 controls are written as "?".
TSenderProfile PlainFormsSender() {
    // The town has 30 characters after 1000. Its ellipsis counts as three, and 33 is more than 32,
    // so no dot of it is written. The single angle quotes in the street become < and > and then
    // need escaping; the euro sign becomes EUR.
    return {"0123456749",
            "L\u2019Atelier \u201cZo\u00eb\u201d \u2013 \u0152uvres\u2026",
            "Rue du Pont \u20393\u203a \u2013 \u20ac 5",
            "1000Sint-Agatha-Berchem Koekelberg\u2026",
            "info@atelier.be",
            " +32 2 123 45 67"};
}

void FillPlainForms(TDeclList& list) {
    // U+0081 and U+0093 are control characters and come out as "?", although the byte 0x93 is a
    // curly quote in Windows-1252. Gent with its ellipsis takes 7 characters, so here all three
    // dots are kept.
    TDeclObj& d = AddDeclaration(list, "0403002237", "Brouwerij \u0081De Koninck\u0093 \u2122",
                                 "Kerkstraat 1 \u2022 bus 2", "9000Gent\u2026", "2012");
    d.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(30000), Cents(6300));
}

// The characters left here have the same byte in both encodings, so Expected gives valid
// ISO-8859-1 although it converts to Windows-1252. The ë is one of them and stays, while the
// ligature in the sender's name is spelled out as OE.
constexpr std::string_view kPlainForms = R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
  <ns2:ClientListingConsignment ClientListingsNbr="1" xmlns:ns2="http://www.minfin.fgov.be/ClientListingConsignment" xmlns="http://www.minfin.fgov.be/InputCommon">
    <ns2:Representative>
      <RepresentativeID issuedBy="BE" identificationType="NVAT">0123456749</RepresentativeID>
      <Name>L'Atelier &quot;Zoë&quot; - OEuvres...</Name>
      <Street>Rue du Pont &lt;3&gt; - EUR 5</Street>
      <PostCode>1000</PostCode>
      <City>Sint-Agatha-Berchem Koekelberg</City>
      <CountryCode>BE</CountryCode>
      <EmailAddress>info@atelier.be</EmailAddress>
      <Phone>+3221234567</Phone>
    </ns2:Representative>
    <ns2:RepresentativeReference>01234567490007</ns2:RepresentativeReference>
    <ns2:ClientListing SequenceNumber="1" ClientsNbr="1" TurnOverSum="300.00" VATAmountSum="63.00">
      <ns2:Declarant>
        <VATNumber>0403002237</VATNumber>
        <Name>Brouwerij ?De Koninck? TM</Name>
        <Street>Kerkstraat 1 * bus 2</Street>
        <PostCode>9000</PostCode>
        <City>Gent...</City>
        <CountryCode>BE</CountryCode>
      </ns2:Declarant>
      <ns2:Period>2012</ns2:Period>
      <ns2:Client SequenceNumber="1">
        <ns2:CompanyVATNumber issuedBy="BE">0876543270</ns2:CompanyVATNumber>
        <ns2:TurnOver>300.00</ns2:TurnOver>
        <ns2:VATAmount>63.00</ns2:VATAmount>
      </ns2:Client>
    </ns2:ClientListing>
  </ns2:ClientListingConsignment>
)";

TEST(IntervatDocumentTest, CharactersOnlyWindows1252HoldsAreWrittenPlainly) {
    TDeclList list;
    FillPlainForms(list);
    const std::string bytes = Write(dtVatList, list, PlainFormsSender()).Bytes;
    EXPECT_EQ(bytes, Expected(kPlainForms));
    // Bytes 0x80 to 0x9F are where the two encodings differ. Where char is signed, such a byte is
    // negative, so without the casts the first comparison would be false and the byte would go
    // unseen.
    EXPECT_TRUE(std::none_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F;
    }));
}

TEST(IntervatDocumentTest, PlainFormsAreValidAgainstThePublishedSchema) {
    if (test::SharedDirForPublishedTest().empty())
        GTEST_SKIP() << "no shared schemas";
    TDeclList list;
    FillPlainForms(list);
    EXPECT_EQ(test::SchemaErrors(Write(dtVatList, list, PlainFormsSender()).Bytes), "");
}

// The review counts and reads texts through WrittenText: the document holds exactly that,
// escaped.
TEST(IntervatDocumentTest, TextsAreWrittenAsWrittenTextGivesThem) {
    // Escapes four characters and leaves the apostrophe alone, as the literals above do. It has to
    // run after WrittenText, because a plain form can itself be markup: the single angle quotes
    // become < and >.
    auto escaped = [](std::string_view text) {
        std::string out;
        for (char c : text)
            out += c == '&'   ? "&amp;"
                   : c == '<' ? "&lt;"
                   : c == '>' ? "&gt;"
                   : c == '"' ? "&quot;"
                              : std::string(1, c);
        return out;
    };
    // The first name holds the 27 characters Windows-1252 has between 0x80 and 0x9F, the second
    // control characters, the third the three kinds of line break. The last has characters outside
    // the code page and two stray bytes that are not valid UTF-8.
    const char* names[] = {
        "\u20ac\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u017d\u2018\u2019"
        "\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u017e\u0178",
        "a\u0081\u008d\u0090\u0080\u009f\x01\x7f\tb",
        "Dupr\u00e9 & <Fils> \"NV\"\r\nbus\r2\n\u00ff", "\u0141\u00f3d\u017a \U0001F600 \xC3 \x93"};
    TDeclList list;
    AddDeclaration(list, "0403002237", "N", "S", "9000GENT", "2012");
    for (const char* name : names) {
        TSenderProfile sender = Sender();
        sender.ExpName = name;
        const std::string doc = Write(dtVatList, list, sender).Bytes;
        // The name is searched for together with its tags, so a character lost or added at either
        // end shows as well.
        EXPECT_NE(doc.find(Expected("<Name>" + escaped(WrittenText(name)) + "</Name>")),
                  std::string::npos)
            << name;
    }
}

TEST(IntervatDocumentTest, LineBreaksBecomeBlanksAndTheReferenceKeepsFourDigits) {
    TSenderProfile sender = Sender();
    // CR LF counts as one break and gives one blank; a lone CR or LF gives one each. The CR that
    // ends the street becomes a blank too and is not trimmed, so the element closes after "bus 2
    // ".
    sender.ExpName = "Dupr\u00e9\r\n& Fils";
    sender.ExpStrt = "Kerkstraat 1\nbus 2\r";
    TDeclList list;
    AddDeclaration(list, "0403002237", "Line\rbreak", "S", "9000GENT", "2012");
    // Higher digits are dropped, not refused: 10000 gives 0000 and 12345 gives 2345. Two
    // references that are 10000 apart therefore look the same in the document.
    const std::pair<int, const char*> references[] = {
        {9999, "01234567499999"}, {10000, "01234567490000"}, {12345, "01234567492345"}};
    for (const auto& [ctrlRef, reference] : references) {
        std::string doc = Write(dtVatList, list, sender, ctrlRef).Bytes;
        EXPECT_NE(doc.find("<Name>Dupr\xe9 &amp; Fils</Name>"), std::string::npos);
        EXPECT_NE(doc.find("<Street>Kerkstraat 1 bus 2 </Street>"), std::string::npos);
        EXPECT_NE(doc.find("<Name>Line break</Name>"), std::string::npos);
        EXPECT_NE(doc.find(std::string("<ns2:RepresentativeReference>") + reference + "<"),
                  std::string::npos)
            << ctrlRef;
    }
}

TEST(IntervatDocumentTest, ZeroFranchiseAndFarmerAreLeftOut) {
    TDeclList list;
    AddDeclaration(list, "0403002237", "N", "S", "9000GENT", "2012");
    std::string doc = Write(dtVatList, list, Sender()).Bytes;
    // The fragment goes from Period straight to the closing tag, so a TurnOver, Farmer or Client
    // element in between would break the match.
    EXPECT_NE(doc.find("      <ns2:Period>2012</ns2:Period>\r\n    </ns2:ClientListing>\r\n"),
              std::string::npos);
}

} // namespace
} // namespace lisvert
