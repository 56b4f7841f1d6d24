#include "input/XmlListing.h"
#include "input/ListingFile.h"
#include "output/IntervatDocument.h"

#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace lisvert {
namespace {

std::string FixturePath(std::string_view name) {
    return std::string(LISVERT_XML_FIXTURES) + "/" + std::string(name);
}

// An amount held in cents, with the fraction of a cent when there is one: "12345", "0.0200".
std::string Cents(TMoney amount) {
    std::int64_t count = amount.Count();
    std::string sign = count < 0 ? "-" : "";
    std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string text = sign + std::to_string(magnitude / 10000);
    if (std::uint64_t fraction = magnitude % 10000) {
        std::string digits = std::to_string(fraction);
        text += "." + std::string(4 - digits.size(), '0') + digits;
    }
    return text;
}

// The whole model, one line per declaration and per detail line, fields separated by "|".
std::string Dump(const TDeclList& list) {
    std::ostringstream out;
    list.ForEach([&](std::string_view code, const TDeclObj& d) {
        out << code << ": " << d.DclVatN << '|' << d.DclName << '|' << d.DclStrt << '|' << d.DclCity
            << '|' << d.DclPeri << '|' << Cents(d.FranchTO) << '|' << d.Farmer << '\n';
        d.Declaration.ForEach([&](std::string_view detailCode, const TDetlObj& t) {
            out << "  " << detailCode << ": " << t.DetCtry << '|' << t.DetVatN << '|' << t.DetPeri
                << '|' << t.DetCode << '|' << Cents(t.Trnovr) << '|' << Cents(t.Amount) << '\n';
        });
    });
    return out.str();
}

std::string Show(const TSenderProfile& p) {
    return p.ExpVatN + '|' + p.ExpName + '|' + p.ExpStrt + '|' + p.ExpCity + '|' + p.ExpMail + '|' +
           p.ExpPhon;
}

// A reader's run state with recorded status lines and preset confirmation answers.
struct TXmlRun {
    TDeclType DeclType = dtUnknown;
    TSenderProfile Profile;
    TDeclList DeclList;
    std::vector<std::string> Statuses;
    std::deque<bool> Answers; // confirmation answers in order; confirmed once they run out
    int Confirmations = 0;

    TReaderContext Context() {
        return TReaderContext{DeclType, Profile, DeclList,
                              [this](const std::string& text) { Statuses.push_back(text); },
                              [this] {
                                  ++Confirmations;
                                  if (Answers.empty())
                                      return true;
                                  bool answer = Answers.front();
                                  Answers.pop_front();
                                  return answer;
                              }};
    }

    // Through the fixed-record reader's hand-over, as the Open batch reads a file.
    bool ReadFixture(std::string_view name) {
        TReaderContext ctx = Context();
        return ReadListingFile(FixturePath(name), ctx);
    }

    bool ReadBytes(const std::string& bytes) {
        std::istringstream in(bytes);
        TReaderContext ctx = Context();
        return ReadListing(in, ctx);
    }
};

TEST(XmlListingTest, ClientListingUnderPrefixedRootWithPlainDeclarantChildren) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("client-ns2-root-plain-declarant.xml"));
    EXPECT_EQ(run.DeclType, dtVatList);
    // The unprefixed TurnOver and Client, the Remark and the trailing Note are not read; the
    // client 0000000000 is skipped; the two contributions of 0123456749 are added up.
    EXPECT_EQ(Dump(run.DeclList),
              "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|123450|1\n"
              "  BE0123456749: BE|0123456749|||30050|6311\n"
              "  BE0876543270: BE|0876543270|||125040|26258\n");
    EXPECT_EQ(Show(run.Profile),
              "0123456749|Fiduciaire Dupont|Wetstraat 16|1000BRUSSEL|info@dupont.be|02 123 45 67");
    EXPECT_EQ(run.Statuses, std::vector<std::string>{"BE0403002237"});
    EXPECT_EQ(run.Confirmations, 1);
}

TEST(XmlListingTest, InnerPrefixIsTakenOnceFromTheFirstChildrenRead) {
    // Representative read first: its children fix the inner prefix at "r:", so the "d:"
    // children of Declarant are not found.
    TXmlRun fresh;
    ASSERT_TRUE(fresh.ReadFixture("inner-prefix-representative-r-declarant-d.xml"));
    EXPECT_EQ(Show(fresh.Profile),
              "0123456749|Fiduciaire Dupont|Wetstraat 16|1000BRUSSEL|info@dupont.be|02 123 45 67");
    EXPECT_EQ(Dump(fresh.DeclList), "2012: ||||2012|0|0\n"
                                    "  BE0123456749: BE|0123456749|||30000|6300\n");
    EXPECT_EQ(fresh.Statuses, std::vector<std::string>{"BE"});

    // With a sender name stored, Representative is not read and Declarant gives the prefix.
    TXmlRun stored;
    stored.Profile.ExpName = "Kantoor Peeters";
    ASSERT_TRUE(stored.ReadFixture("inner-prefix-representative-r-declarant-d.xml"));
    EXPECT_EQ(Show(stored.Profile), "|Kantoor Peeters||||");
    EXPECT_EQ(Dump(stored.DeclList),
              "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|0|0\n"
              "  BE0123456749: BE|0123456749|||30000|6300\n");
}

TEST(XmlListingTest, StoredSenderNameKeepsTheFilesSenderOut) {
    for (const char* fixture : {"client-ns2-root-plain-declarant.xml", "vatlist-client.xml"}) {
        TXmlRun run;
        run.Profile = {"0999999999", "Kantoor Peeters", "Kerkstraat 1", "9000Gent", "", ""};
        ASSERT_TRUE(run.ReadFixture(fixture)) << fixture;
        EXPECT_EQ(Show(run.Profile), "0999999999|Kantoor Peeters|Kerkstraat 1|9000Gent||")
            << fixture;
    }
}

TEST(XmlListingTest, IntraListingPeriodCodes) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("intra-periods.xml"));
    EXPECT_EQ(run.DeclType, dtVatIntra);
    // Month 03 gives 032012, Quarter 1 312012, Year alone 002012, wherever the children stand.
    // Listing TurnOver and Farmer are not read for an intra-community listing. Child names and
    // attribute names ignore letter case below the listing; ns2:intraListing is not a listing.
    // issuedBy written empty reads as one blank.
    EXPECT_EQ(Dump(run.DeclList),
              "0020120403002239: 0403002239||||002012|0|0\n"
              "0320120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|032012|0|0\n"
              "  DE123456789342011S: DE|123456789|342011|S|0|100050\n"
              "  FR12345678901112011T: FR|12345678901|112011|T|0|-2000\n"
              "  NL123456789B01L: NL|123456789B01||L|0|1500000\n"
              "0720130403002240: 0403002240||||072013|0|0\n"
              "3120120403002238: 0403002238||||312012|0|0\n"
              "3220130403002241: 0403002241||||322013|0|0\n"
              "   123456789:  |123456789|||0|100\n");
    EXPECT_EQ(run.Statuses,
              (std::vector<std::string>{"BE0403002237", "BE0403002238", "BE0403002239",
                                        "BE0403002240", "BE0403002241"}));
    EXPECT_EQ(run.Confirmations, 5);
}

TEST(XmlListingTest, VatListClientListing) {
    TXmlRun run;
    run.Profile.ExpMail = "boekhouding@dupont.be";
    run.Profile.ExpPhon = "021234567";
    ASSERT_TRUE(run.ReadFixture("vatlist-client.xml"));
    EXPECT_EQ(run.DeclType, dtVatList);
    // AgentRepr replaces four fields; only the leading "BE" of the VAT number goes.
    EXPECT_EQ(Show(run.Profile), "0123.456.749|Fiduciaire Dupont|Wetstraat 16|1000BRUSSEL|"
                                 "boekhouding@dupont.be|021234567");
    // Amounts are cents with the sign rules of the fixed records; 12.50 is not a count of
    // cents and an amount beyond the model's range reads as 0.
    EXPECT_EQ(
        Dump(run.DeclList),
        "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|-123451|1\n"
        "  BE0123456749: BE|0123456749|||29950|6290\n"
        "  BE0876543270: BE|0876543270|||0|0\n");
}

TEST(XmlListingTest, VatIntraFiveCharacterPeriods) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("vatintra-five-char-periods.xml"));
    EXPECT_EQ(run.DeclType, dtVatIntra);
    EXPECT_EQ(Dump(run.DeclList),
              "0020120403002238: 0403002238||||002012|0|0\n"
              "0320120403002239: 0403002239||||032012|500|2\n"
              "3120120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|312012|0|0\n"
              "  DE0000000000: DE|0000000000|||0|100\n"
              "  NL123456789B01342011L: NL|123456789B01|342011|L|0|1500000\n");
}

TEST(XmlListingTest, AmountTexts) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("client-amount-texts.xml"));
    EXPECT_EQ(Dump(run.DeclList), "20120403002237: 0403002237||||2012|0|0\n"
                                  "  BE0000000001: BE|0000000001|||12345|0\n"
                                  "  BE0000000002: BE|0000000002|||15000|0\n"
                                  "  BE0000000003: BE|0000000003|||0|0\n"
                                  "  BE0000000004: BE|0000000004|||0|0\n"
                                  "  BE0000000005: BE|0000000005|||0|0\n"
                                  "  BE0000000006: BE|0000000006|||0|0\n"
                                  "  BE0000000007: BE|0000000007|||0.0200|0\n"
                                  "  BE0000000008: BE|0000000008|||-123|0\n"
                                  "  BE0000000009: BE|0000000009|||50|0\n"
                                  "  BE0000000010: BE|0000000010|||0|0\n"
                                  "  BE0000000011: BE|0000000011|||0.0300|0.0200\n");
}

TEST(XmlListingTest, TwoListingsOfOneDeclarantAreMerged) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("client-same-declarant-twice.xml"));
    EXPECT_EQ(Dump(run.DeclList), "20120403002237: 0403002237|Segers BV|||2012|0|0\n"
                                  "  BE0123456749: BE|0123456749|||50000|10500\n"
                                  "  BE0876543270: BE|0876543270|||10000|2100\n");
    EXPECT_EQ(run.Statuses, (std::vector<std::string>{"BE0403002237", "BE0403002237"}));
    EXPECT_EQ(run.Confirmations, 2);
}

TEST(XmlListingTest, DeclinedConfirmationStopsTheFile) {
    TXmlRun first;
    first.Answers = {false};
    EXPECT_FALSE(first.ReadFixture("client-same-declarant-twice.xml"));
    EXPECT_EQ(first.Confirmations, 1);
    EXPECT_EQ(first.DeclList.Count(), 0);
    EXPECT_EQ(first.DeclType, dtVatList);

    TXmlRun second;
    second.Answers = {true, false};
    EXPECT_TRUE(second.ReadFixture("client-same-declarant-twice.xml"));
    EXPECT_EQ(second.Confirmations, 2);
    EXPECT_EQ(Dump(second.DeclList), "20120403002237: 0403002237|Segers NV|||2012|0|0\n"
                                     "  BE0123456749: BE|0123456749|||30000|6300\n"
                                     "  BE0876543270: BE|0876543270|||10000|2100\n");
}

TEST(XmlListingTest, DeclarantWithoutChildrenStopsTheFile) {
    TXmlRun run;
    EXPECT_TRUE(run.ReadFixture("client-second-declarant-without-children.xml"));
    EXPECT_EQ(Dump(run.DeclList), "20120403002237: 0403002237|Segers NV|||2012|0|0\n"
                                  "  BE0123456749: BE|0123456749|||30000|6300\n");
    EXPECT_EQ(run.Confirmations, 2);
    EXPECT_EQ(run.Statuses, std::vector<std::string>{"BE0403002237"});

    // Blanks and a line break before the declaration: still handed over as XML.
    TXmlRun only;
    EXPECT_FALSE(only.ReadBytes("\r\n  <?xml version=\"1.0\"?>\n"
                                "<VatList><DeclarantList><CompanyInfo> </CompanyInfo>"
                                "<ClientList><CompanyInfo><VATNum>0123456749</VATNum>"
                                "</CompanyInfo></ClientList></DeclarantList></VatList>"));
    EXPECT_EQ(only.Confirmations, 1);
    EXPECT_EQ(only.DeclList.Count(), 0);
    EXPECT_EQ(only.DeclType, dtVatList);
}

TEST(XmlListingTest, FileWithoutListingElementIsNotRead) {
    TXmlRun run;
    EXPECT_FALSE(run.ReadBytes("<?xml version=\"1.0\"?>\n<IntraConsignment><Representative>"
                               "<RepresentativeID>BE0123456749</RepresentativeID>"
                               "<Name>Dupont</Name></Representative></IntraConsignment>"));
    // The type is decided and the sender taken all the same.
    EXPECT_EQ(run.DeclType, dtVatIntra);
    EXPECT_EQ(Show(run.Profile), "0123456749|Dupont||||");
    EXPECT_EQ(run.Confirmations, 0);
}

TEST(XmlListingTest, ListingOfTheOtherTypeIsRefused) {
    const std::pair<const char*, TDeclType> cases[] = {
        {"client-ns2-root-plain-declarant.xml", dtVatIntra},
        {"vatlist-client.xml", dtVatIntra},
        {"intra-periods.xml", dtVatList},
        {"vatintra-five-char-periods.xml", dtVatList},
    };
    for (auto [fixture, inForce] : cases) {
        TXmlRun run;
        run.DeclType = inForce;
        EXPECT_FALSE(run.ReadFixture(fixture)) << fixture;
        EXPECT_EQ(run.DeclType, inForce) << fixture;
        EXPECT_EQ(run.DeclList.Count(), 0) << fixture;
        EXPECT_EQ(Show(run.Profile), "|||||") << fixture;
        EXPECT_EQ(run.Confirmations, 0) << fixture;
    }
}

TEST(XmlListingTest, EncodingFromTheDeclaration) {
    // UTF-8 when the declaration names it in any letter case; Windows-1252 otherwise, so the
    // byte 0x80 is the euro sign.
    for (const char* fixture : {"accents-utf8-lowercase-name.xml", "accents-utf8-single-quotes.xml",
                                "accents-iso-8859-1.xml", "accents-no-encoding.xml"}) {
        TXmlRun run;
        ASSERT_TRUE(run.ReadFixture(fixture)) << fixture;
        EXPECT_EQ(Dump(run.DeclList),
                  "20120403002237: 0403002237|Brasserie Ségaert €|Rue de l'Église 1||2012|0|0\n")
            << fixture;
    }
}

TEST(XmlListingTest, TextRules) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("text-rules.xml"));
    // Trimmed; CR LF and LF CR pairs removed, a lone LF kept; runs of blanks made one; the
    // predefined entities and character references decoded, other references kept; CDATA
    // literal; comments skipped; the first of two elements; names in any letter case.
    EXPECT_EQ(Show(run.Profile), "0123456749|Dupont & Zonen Fiduciaire|Rue de l'Église 16|"
                                 "1000Bruxelles &amp; <Brussel>|info@dupont.be|&nbsp;02 123&#0;");
    // An attribute written empty reads as one blank, a missing one as empty.
    EXPECT_EQ(Dump(run.DeclList), "20120403002237: 0403002237|SegersNV|Kerk\nstraat 1|"
                                  "<>\"&lt;|2012|0|0\n"
                                  "   0123456749:  |0123456749|||30000|0\n"
                                  "  0111111111: |0111111111|||100|0\n"
                                  "  N&L0876543270: N&L|0876543270|||10000|0\n");
}

TEST(XmlListingTest, InvalidFilesAreRefusedWithoutSideEffects) {
    for (const char* fixture : {
             "malformed-unclosed-element.xml",
             "malformed-truncated.xml",
             "dtd-with-entities.xml",
             "two-document-elements.xml",
             "text-after-document-element.xml",
             "unknown-document-element.xml",
             "document-element-in-other-case.xml",
             "no-document-element.xml",
             "utf8-declared-windows1252-bytes.xml",
         }) {
        TXmlRun run;
        EXPECT_FALSE(run.ReadFixture(fixture)) << fixture;
        EXPECT_EQ(run.DeclType, dtUnknown) << fixture;
        EXPECT_EQ(run.DeclList.Count(), 0) << fixture;
        EXPECT_EQ(run.Confirmations, 0) << fixture;
        EXPECT_EQ(Show(run.Profile), "|||||") << fixture;
    }
}

TEST(XmlListingTest, EveryTruncatedFileIsRefusedWithoutFault) {
    const std::string whole = test::ReadFile(FixturePath("text-rules.xml"));
    const std::string lastTag = "</ns2:ClientListingConsignment>";
    const std::size_t complete = whole.rfind(lastTag) + lastTag.size();
    for (std::size_t n = 0; n < complete; ++n) {
        TXmlRun run;
        std::istringstream in(whole.substr(0, n));
        TReaderContext ctx = run.Context();
        EXPECT_FALSE(ReadXmlListing(in, ctx)) << n;
        EXPECT_EQ(run.DeclList.Count(), 0) << n;
    }
    TXmlRun run;
    std::istringstream in(whole.substr(0, complete));
    TReaderContext ctx = run.Context();
    EXPECT_TRUE(ReadXmlListing(in, ctx));
}

TEST(XmlListingTest, MixedWithFixedRecordFilesInOneBatch) {
    using test::TRecord;
    const std::string fixed = test::JoinRecords({
        TRecord("000000")
            .At(7, "Brouwerij Segers")
            .At(39, "Markt 2")
            .At(63, "9000GENT")
            .At(91, "0403002237")
            .At(101, "0000000000")
            .At(111, "0000000000")
            .At(121, "E")
            .At(122, "2012"),
        TRecord("100001").At(91, "0123456749").At(101, "0000010000").At(111, "0000002100"),
        TRecord("999999"),
    });
    TXmlRun run;
    ASSERT_TRUE(run.ReadBytes(fixed));
    ASSERT_TRUE(run.ReadFixture("vatlist-client.xml"));
    // One declaration: the XML file, read last, gives its fields; the details add up.
    EXPECT_EQ(
        Dump(run.DeclList),
        "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|-123451|1\n"
        "  BE0123456749: BE|0123456749|||39950|8390\n"
        "  BE0876543270: BE|0876543270|||0|0\n");
}

// Everything a reading leaves behind, to compare two readings of one file.
std::string Outcome(bool read, const TXmlRun& run) {
    std::string statuses;
    for (const std::string& status : run.Statuses)
        statuses += status + ";";
    return std::string(read ? "read" : "not read") + " type " + std::to_string(run.DeclType) +
           " confirmations " + std::to_string(run.Confirmations) + "\n" + Show(run.Profile) + "\n" +
           statuses + "\n" + Dump(run.DeclList);
}

// Large files are read in pieces. Every file, cut anywhere, in pieces of any size, and with the
// sender's confirmation declined at any listing, leaves what the whole document's reading
// leaves, unless the piecewise reading leaves the file to the whole reading, which it must not
// do for a well-formed listing without document type declaration or byte-order mark.
TEST(XmlListingTest, ReadingInPiecesLeavesWhatTheWholeReadingLeaves) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(LISVERT_XML_FIXTURES))
        files.push_back(test::ReadFile(entry.path().string()));
    // Clients of two listings with comments, CDATA, quoted ">" and "/" and empty elements
    // between and inside them, and the declarant after the clients.
    files.push_back(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!-- a > b -->\r\n"
        "<ClientListingConsignment a=\"x>y\" b='/>'><Representative><Name>Caf\xe9 > "
        "</Name></Representative>\r\n<ClientListing x=\"1\"><Period>2012</Period>"
        "<Client><CompanyVATNumber issuedBy=\"BE\">0123456749</CompanyVATNumber>"
        "<TurnOver>1.5</TurnOver><!-- <Client> --><VATAmount><![CDATA[0.5]]></VATAmount></Client>"
        "<client q=\"/>\"><CompanyVATNumber>0123456749</CompanyVATNumber><TurnOver>2</TurnOver>"
        "</client><Other/><Client/>text<?pi > ?>"
        "<Declarant><VATNumber>0403002237</VATNumber><Name>Segers</Name></Declarant>"
        "</ClientListing ><ClientListing/><ClientListing><Declarant><VATNumber>0403002237"
        "</VATNumber></Declarant><Client><CompanyVATNumber>0876543270</CompanyVATNumber>"
        "<TurnOver>3</TurnOver></Client></ClientListing></ClientListingConsignment>\r\n");
    const std::size_t wellFormed = files.size();
    for (std::size_t f = 0; f < wellFormed; ++f)
        for (std::size_t cut : {std::size_t{1}, files[f].size() / 3, files[f].size() / 2})
            files.push_back(files[f].substr(0, files[f].size() - cut));

    int decidedReads = 0;
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (std::size_t piece : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 20}) {
            for (const std::deque<bool>& answers :
                 {std::deque<bool>{}, std::deque<bool>{true, false}, std::deque<bool>{false}}) {
                TXmlRun whole;
                whole.Answers = answers;
                std::istringstream wholeIn(files[f]);
                TReaderContext wholeCtx = whole.Context();
                bool wholeRead = ReadWholeXmlListing(wholeIn, wholeCtx);

                TXmlRun pieces;
                pieces.Answers = answers;
                std::istringstream piecesIn(files[f]);
                TReaderContext piecesCtx = pieces.Context();
                bool decided = false;
                bool piecesRead = ReadXmlListingInPieces(piecesIn, piecesCtx, piece, decided);
                if (!decided) {
                    EXPECT_EQ(Outcome(false, pieces), Outcome(false, TXmlRun{})) << f;
                    EXPECT_TRUE(!wholeRead || files[f].find("<!DOCTYPE") != std::string::npos)
                        << "a listing read whole is read in pieces too: file " << f;
                    continue;
                }
                decidedReads += piecesRead;
                EXPECT_EQ(Outcome(piecesRead, pieces), Outcome(wholeRead, whole))
                    << "file " << f << ", pieces of " << piece;
            }
        }
    }
    EXPECT_GT(decidedReads, 50);
}

TDetlList& AddDeclaration(TDeclList& list, const char* vatN, const char* name, const char* street,
                          const char* city, const char* period, std::int64_t franchTO = 0,
                          std::int32_t farmer = 0) {
    TDeclObj& d = list.FindOrAddCode(std::string(period) + vatN);
    d.DclVatN = vatN;
    d.DclName = name;
    d.DclStrt = street;
    d.DclCity = city;
    d.DclPeri = period;
    d.FranchTO = TMoney::FromUnits(franchTO);
    d.Farmer = farmer;
    return d.Declaration;
}

void AddDetail(TDetlList& details, const char* ctry, const char* vatN, const char* peri,
               const char* code, std::int64_t trnovr, std::int64_t amount) {
    details.UpdateDetail(ctry, vatN, peri, code, TMoney::FromUnits(trnovr),
                         TMoney::FromUnits(amount));
}

TEST(XmlListingTest, ReadsBackWhatTheWriterWrites) {
    const TSenderProfile profile{"0123456749",     "Fiduciaire Dupont & Zonen",
                                 "Wetstraat 16",   "1000BRUSSEL",
                                 "info@dupont.be", "021234567"};
    for (TDeclType type : {dtVatList, dtVatIntra}) {
        TDeclList model;
        if (type == dtVatList) {
            TDetlList& a = AddDeclaration(model, "0403002237", "Brasserie Ségaert & Fils <NV>",
                                          "Korenmarkt 1", "9000GENT", "2012", 123450, 1);
            AddDetail(a, "BE", "0123456749", "", "", 30000, 6300);
            AddDetail(a, "BE", "0876543270", "", "", 125040, 26258);
            TDetlList& b = AddDeclaration(model, "0403002238", "Janssens \"BV\"", "Dorp 2",
                                          "2000ANTWERPEN", "2012");
            AddDetail(b, "BE", "0123456749", "", "", 25000, -100);
            TDetlList& c = AddDeclaration(model, "0403002237", "Brasserie Ségaert & Fils <NV>",
                                          "Korenmarkt 1", "9000GENT", "2013", -5000);
            AddDetail(c, "BE", "0876543270", "", "", 99999999999, 0);
        } else {
            TDetlList& a = AddDeclaration(model, "0403002237", "Brasserie Ségaert & Fils <NV>",
                                          "Korenmarkt 1", "9000GENT", "312012");
            AddDetail(a, "NL", "123456789B01", "", "L", 0, 1500000);
            AddDetail(a, "DE", "123456789", "342011", "S", 0, 100050);
            TDetlList& b = AddDeclaration(model, "0403002238", "Janssens BV", "Dorp 2",
                                          "2000ANTWERPEN", "032012");
            AddDetail(b, "FR", "12345678901", "112011", "T", 0, -2000);
            AddDeclaration(model, "0403002239", "Peeters", "Markt 3", "3000LEUVEN", "002012");
        }
        const std::string expected = Dump(model);

        TStringSink sink;
        WriteIntervatDocument({type, model, profile, 7, nullptr}, sink);
        ASSERT_EQ(Dump(model), expected) << "nothing may be pruned for the comparison";

        TXmlRun run;
        ASSERT_TRUE(run.ReadBytes(sink.Bytes)) << sink.Bytes;
        EXPECT_EQ(run.DeclType, type);
        EXPECT_EQ(Dump(run.DeclList), expected) << sink.Bytes;
        EXPECT_EQ(Show(run.Profile), Show(profile));
    }
}

} // namespace
} // namespace lisvert
