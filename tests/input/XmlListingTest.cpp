#include "input/XmlListing.h"
#include "input/ListingFile.h"
#include "input/XmlText.h"
#include "model/Errors.h"
#include "model/Text.h"
#include "model/Tuning.h"
#include "output/IntervatDocument.h"

#include "support/BreakingBuffer.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <istream>
#include <sstream>
#include <stdexcept>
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

// The whole model, one line per declaration, per detail line and per figure its files state
// otherwise ("~ name: stated / read"), fields separated by "|".
std::string Dump(const TDeclList& list) {
    std::ostringstream out;
    list.ForEach([&](std::string_view code, const TDeclObj& d) {
        out << code << ": " << d.DclVatN << '|' << d.DclName << '|' << d.DclStrt << '|' << d.DclCity
            << '|' << d.DclPeri << '|' << Cents(d.FranchTO) << '|' << d.Farmer << '\n';
        d.Declaration.ForEach([&](std::string_view detailCode, const TDetlObj& t) {
            out << "  " << detailCode << ": " << t.DetCtry << '|' << t.DetVatN << '|' << t.DetPeri
                << '|' << t.DetCode << '|' << Cents(t.Trnovr) << '|' << Cents(t.Amount) << '\n';
        });
        for (const TStatedFigure& figure : d.StatedFigures)
            out << "  ~ " << figure.Name << ": " << figure.Stated << " / " << figure.Read << '\n';
    });
    return out.str();
}

std::string Show(const TSenderProfile& p) {
    return p.ExpVatN + '|' + p.ExpName + '|' + p.ExpStrt + '|' + p.ExpCity + '|' + p.ExpMail + '|' +
           p.ExpPhon;
}

// Sender data that a confirmation takes as they are.
TSenderProfile CompleteSender() {
    return {"0123456749",  "Fiduciaire Dupont", "Wetstraat 16",
            "1000BRUSSEL", "info@dupont.be",    "021234567"};
}

// A reader's run state with recorded status lines and preset confirmation answers.
struct TXmlRun {
    TDeclType DeclType = dtUnknown;
    TSenderProfile Profile;
    TDeclList DeclList;
    std::vector<std::string> Statuses;
    std::deque<bool> Answers; // confirmation answers in order; confirmed once they run out
    int Confirmations = 0;
    std::string Refusal; // why the last file was refused; empty when it was not

    TReaderContext Context() {
        TReaderContext ctx{DeclType, Profile, DeclList,
                           [this](const std::string& text) { Statuses.push_back(text); },
                           [this] {
                               ++Confirmations;
                               if (Answers.empty())
                                   return true;
                               bool answer = Answers.front();
                               Answers.pop_front();
                               return answer;
                           }};
        ctx.FileName = "listing.xml";
        return ctx;
    }

    // Through the fixed-record reader's hand-over, as the Open batch reads a file. False for a
    // refused file (its reason in Refusal) or a declined confirmation.
    bool ReadFixture(std::string_view name) {
        TReaderContext ctx = Context();
        return Refused([&] { return ReadListingFile(FixturePath(name), ctx); });
    }

    bool ReadBytes(const std::string& bytes) {
        std::istringstream in(bytes);
        TReaderContext ctx = Context();
        return Refused([&] { return ReadListing(in, ctx); });
    }

    template <class F> bool Refused(F read) {
        Refusal.clear();
        try {
            return read();
        } catch (const EInvalidListing& refusal) {
            Refusal = refusal.what();
            return false;
        }
    }
};

TEST(XmlListingTest, ClientListingUnderPrefixedRootWithPlainDeclarantChildren) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("client-ns2-root-plain-declarant.xml"));
    EXPECT_EQ(run.DeclType, dtVatList);
    // The unprefixed TurnOver and Client, the Remark and the trailing Note are not read; the
    // client 0000000000 is skipped, but counts in the figures the listing states of its clients;
    // the two contributions of 0123456749 are added up.
    EXPECT_EQ(Dump(run.DeclList),
              "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|123450|1\n"
              "  BE0123456749: BE|0123456749|||30050|6311\n"
              "  BE0876543270: BE|0876543270|||125040|26258\n");
    EXPECT_EQ(Show(run.Profile),
              "0123456749|Fiduciaire Dupont|Wetstraat 16|1000BRUSSEL|info@dupont.be|02 123 45 67");
    EXPECT_EQ(run.Statuses, std::vector<std::string>{"BE0403002237"});
    EXPECT_EQ(run.Confirmations, 1);
    EXPECT_EQ(run.DeclList.GetDeclaration(0).Sources, std::vector<std::string>{"listing.xml"});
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
        ASSERT_TRUE(run.ReadFixture(fixture)) << fixture << ": " << run.Refusal;
        EXPECT_EQ(Show(run.Profile), "0999999999|Kantoor Peeters|Kerkstraat 1|9000Gent||")
            << fixture;
    }
}

TEST(XmlListingTest, IntraListingPeriodCodes) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("intra-periods.xml")) << run.Refusal;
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
    ASSERT_TRUE(run.ReadFixture("vatlist-client.xml")) << run.Refusal;
    EXPECT_EQ(run.DeclType, dtVatList);
    // AgentRepr replaces four fields; only the leading "BE" of the VAT number goes.
    EXPECT_EQ(Show(run.Profile), "0123.456.749|Fiduciaire Dupont|Wetstraat 16|1000BRUSSEL|"
                                 "boekhouding@dupont.be|021234567");
    // Amounts are cents with the sign rules of the fixed records; blank amounts read as 0.
    EXPECT_EQ(
        Dump(run.DeclList),
        "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|-123451|1\n"
        "  BE0123456749: BE|0123456749|||29950|6290\n"
        "  BE0876543270: BE|0876543270|||0|0\n");
}

TEST(XmlListingTest, VatIntraFiveCharacterPeriods) {
    TXmlRun run;
    ASSERT_TRUE(run.ReadFixture("vatintra-five-char-periods.xml")) << run.Refusal;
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
    ASSERT_TRUE(run.ReadFixture("client-amount-texts.xml")) << run.Refusal;
    EXPECT_EQ(Dump(run.DeclList), "20120403002237: 0403002237||||2012|0|0\n"
                                  "  BE0000000001: BE|0000000001|||12345|0\n"
                                  "  BE0000000002: BE|0000000002|||15000|0\n"
                                  "  BE0000000004: BE|0000000004|||0|0\n"
                                  "  BE0000000005: BE|0000000005|||0|0\n"
                                  "  BE0000000006: BE|0000000006|||0|0\n"
                                  "  BE0000000007: BE|0000000007|||0.0200|0\n"
                                  "  BE0000000008: BE|0000000008|||-123|0\n"
                                  "  BE0000000009: BE|0000000009|||50|0\n"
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
    EXPECT_EQ(first.Refusal, "");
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

TEST(XmlListingTest, DeclarantWithoutChildrenRefusesTheFile) {
    // The second listing's Declarant holds only a comment: the file is refused whole, before
    // the sender data are asked for that listing.
    TXmlRun run;
    EXPECT_FALSE(run.ReadFixture("client-second-declarant-without-children.xml"));
    EXPECT_EQ(run.Refusal, "regel 16, kolom 5, ns2:Declarant: bevat geen elementen");
    EXPECT_EQ(run.DeclList.Count(), 0);
    EXPECT_EQ(run.Confirmations, 1);
    EXPECT_EQ(run.Statuses, std::vector<std::string>{"BE0403002237"});

    // Blanks and a line break before the declaration: still handed over as XML.
    TXmlRun blank;
    EXPECT_FALSE(blank.ReadBytes("\r\n  <?xml version=\"1.0\"?>\n"
                                 "<VatList><DeclarantList><CompanyInfo> </CompanyInfo>"
                                 "<ClientList><CompanyInfo><VATNum>0123456749</VATNum>"
                                 "</CompanyInfo></ClientList></DeclarantList></VatList>"));
    EXPECT_EQ(blank.Refusal, "regel 3, kolom 25, CompanyInfo: bevat geen elementen");
    EXPECT_EQ(blank.Confirmations, 0);
    EXPECT_EQ(blank.DeclList.Count(), 0);
    EXPECT_EQ(blank.DeclType, dtVatList);

    TXmlRun missing;
    EXPECT_FALSE(missing.ReadBytes("<IntraConsignment>\n <IntraListing><Period><Year>2025</Year>"
                                   "</Period></IntraListing>\n</IntraConsignment>"));
    EXPECT_EQ(missing.Refusal, "regel 2, kolom 2, IntraListing: Declarant ontbreekt");
}

TEST(XmlListingTest, FileWithoutListingElementIsRefused) {
    TXmlRun run;
    EXPECT_FALSE(run.ReadBytes("<?xml version=\"1.0\"?>\n<IntraConsignment><Representative>"
                               "<RepresentativeID>BE0123456749</RepresentativeID>"
                               "<Name>Dupont</Name></Representative></IntraConsignment>"));
    EXPECT_EQ(run.Refusal, "het bestand bevat geen aangifte: geen element IntraListing");
    // The type is decided; the sender is not taken from a file that holds no listing.
    EXPECT_EQ(run.DeclType, dtVatIntra);
    EXPECT_EQ(Show(run.Profile), "|||||");
    EXPECT_EQ(run.Confirmations, 0);

    TXmlRun vatList;
    EXPECT_FALSE(vatList.ReadBytes("<ns:VatIntra><ns:AgentRepr/></ns:VatIntra>"));
    EXPECT_EQ(vatList.Refusal, "het bestand bevat geen aangifte: geen element ns:DeclarantList");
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
        EXPECT_EQ(run.Refusal, inForce == dtVatIntra
                                   ? "een klantenlisting, terwijl de geopende bestanden een "
                                     "intracommunautaire opgave zijn"
                                   : "een intracommunautaire opgave, terwijl de geopende "
                                     "bestanden een klantenlisting zijn")
            << fixture;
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

    // Without a declaration a listing is UTF-8, as XML has it; a byte-order mark says UTF-8 to a
    // declaration without encoding, and is skipped before one that names another encoding.
    const std::string body = "<ClientListingConsignment><ClientListing><Declarant><VATNumber>"
                             "0403002237</VATNumber><Name>Ségaert €</Name></Declarant>"
                             "<Period>2012</Period></ClientListing></ClientListingConsignment>";
    const std::string expected = "20120403002237: 0403002237|Ségaert €|||2012|0|0\n";
    const std::string bom(kUtf8Bom);
    for (const std::string& bytes :
         {body, "\n\t " + body, bom + body, bom + "<?xml version=\"1.0\"?>" + body,
          bom + "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + Utf8ToCp1252(body)}) {
        TXmlRun run;
        ASSERT_TRUE(run.ReadBytes(bytes)) << bytes << ": " << run.Refusal;
        EXPECT_EQ(Dump(run.DeclList), expected) << bytes;
    }

    // Bytes that are no UTF-8 in a file read as UTF-8: the first of them is named.
    TXmlRun undeclared;
    EXPECT_FALSE(undeclared.ReadBytes("<ClientListingConsignment>\n<ClientListing><Declarant>\n"
                                      "<Name>S\xE9gaert</Name>"));
    EXPECT_EQ(undeclared.Refusal, "regel 3, kolom 8: een bestand zonder XML-declaratie is UTF-8, "
                                  "maar dit is geen geldige UTF-8");
    TXmlRun declared;
    EXPECT_FALSE(declared.ReadFixture("utf8-declared-windows1252-bytes.xml"));
    EXPECT_EQ(declared.Refusal.substr(declared.Refusal.find(':')),
              ": het bestand is UTF-8 verklaard maar is geen geldige UTF-8");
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

// The quick name match agrees with CompareText: letter case ignored, also beyond ASCII.
TEST(XmlListingTest, NamesMatchAsCompareTextMatchesThem) {
    const char* names[] = {"Amount",
                           "amount",
                           "AMOUNT",
                           "Amoun",
                           "Amounts",
                           "Amo\xC3\xBCnt",
                           "AMO\xC3\x9CNT",
                           "\xC3\x89l\xC3\xA8ve",
                           "\xC3\xA9L\xC3\x88VE",
                           "",
                           "A",
                           "\xC3",
                           "Amount\xC3\xA9",
                           "\xC3\xA9"};
    for (const char* written : names)
        for (const char* name : names)
            EXPECT_EQ(xml::IsName(written, name), CompareText(written, name) == 0)
                << written << " / " << name;
}

TEST(XmlListingTest, InvalidFilesAreRefusedWithTheirReasonAndWithoutSideEffects) {
    const std::pair<const char*, const char*> cases[] = {
        {"malformed-unclosed-element.xml", "regel 7, kolom 5: geen goedgevormde XML (Start-end "
                                           "tags mismatch)"},
        {"malformed-truncated.xml",
         "regel 7, kolom 12: geen goedgevormde XML (Error parsing start element tag)"},
        {"dtd-with-entities.xml", "regel 2, kolom 1: een documenttypedeclaratie (DOCTYPE), die "
                                  "niet aanvaard wordt"},
        {"two-document-elements.xml", "regel 10, kolom 1: een tweede documentelement "
                                      "(ns2:ClientListingConsignment)"},
        {"text-after-document-element.xml", "regel 10, kolom 1: tekst buiten het documentelement"},
        {"unknown-document-element.xml",
         "regel 2, kolom 1, documentelement: \"ns2:Consignment\" gevonden; verwacht: "
         "ClientListingConsignment, IntraConsignment, VatList of VatIntra"},
        {"document-element-in-other-case.xml",
         "regel 2, kolom 1, documentelement: \"ns2:clientListingConsignment\" gevonden; "
         "verwacht: ClientListingConsignment, IntraConsignment, VatList of VatIntra"},
        {"no-document-element.xml", "het bestand bevat geen documentelement"},
        {"utf8-declared-windows1252-bytes.xml",
         "regel 6, kolom 24: het bestand is UTF-8 verklaard maar is geen geldige UTF-8"},
    };
    for (auto [fixture, reason] : cases) {
        TXmlRun run;
        EXPECT_FALSE(run.ReadFixture(fixture)) << fixture;
        EXPECT_EQ(run.Refusal, reason) << fixture;
        EXPECT_EQ(run.DeclType, dtUnknown) << fixture;
        EXPECT_EQ(run.DeclList.Count(), 0) << fixture;
        EXPECT_EQ(run.Confirmations, 0) << fixture;
        EXPECT_EQ(Show(run.Profile), "|||||") << fixture;
    }
}

TEST(XmlListingTest, EveryTruncatedFileIsRefusedWithAReason) {
    const std::string whole = test::ReadFile(FixturePath("text-rules.xml"));
    const std::string lastTag = "</ns2:ClientListingConsignment>";
    const std::size_t complete = whole.rfind(lastTag) + lastTag.size();
    for (std::size_t n = 0; n < complete; ++n) {
        TXmlRun run;
        EXPECT_FALSE(run.ReadBytes(whole.substr(0, n))) << n;
        EXPECT_NE(run.Refusal, "") << n;
        EXPECT_EQ(run.DeclList.Count(), 0) << n;
    }
    TXmlRun run;
    EXPECT_TRUE(run.ReadBytes(whole.substr(0, complete))) << run.Refusal;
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
    ASSERT_TRUE(run.ReadBytes(fixed)) << run.Refusal;
    ASSERT_TRUE(run.ReadFixture("vatlist-client.xml")) << run.Refusal;
    // One declaration: the XML file, read last, gives its fields; the details add up.
    EXPECT_EQ(
        Dump(run.DeclList),
        "20120403002237: 0403002237|Brouwerij Segers NV|Korenmarkt 1|9000GENT|2012|-123451|1\n"
        "  BE0123456749: BE|0123456749|||39950|8390\n"
        "  BE0876543270: BE|0876543270|||0|0\n");
}

// An intra-community listing in the INTERVAT vocabulary, one element a line: the listing's
// Period holds period (line 5), its one IntraClient holds client (line 6).
std::string IntraListing(const std::string& period, const std::string& client) {
    return "<?xml version=\"1.0\"?>\n"
           "<IntraConsignment>\n"
           "<IntraListing>\n"
           "<Declarant><VATNumber>0403002237</VATNumber></Declarant>\n"
           "<Period>" +
           period +
           "</Period>\n"
           "<IntraClient>" +
           client +
           "</IntraClient>\n"
           "</IntraListing>\n"
           "</IntraConsignment>\n";
}

// The declaration's period and the client's, or the refusal.
std::string Periods(const std::string& bytes) {
    TXmlRun run;
    if (!run.ReadBytes(bytes))
        return run.Refusal;
    const TDeclObj& decl = run.DeclList.GetDeclaration(0);
    return decl.DclPeri + " " + std::string(decl.Declaration.GetDetail(0).DetPeri.View());
}

TEST(XmlListingTest, PeriodsAreReadAsTheSchemaTypesThem) {
    // Month, Quarter and Year are integers (blanks around, a sign, leading zeros); the codes
    // are six characters.
    const std::string year = "<Year>2025</Year>";
    const std::string client = "<CompanyVATNumber issuedBy=\"NL\">1</CompanyVATNumber>";
    const std::pair<std::string, std::string> cases[] = {
        {"<Month>3</Month>" + year, "032025 "},
        {"<Month>03</Month>" + year, "032025 "},
        {"<Month> +003 </Month>" + year, "032025 "},
        {year + "<Month>12</Month>", "122025 "},
        {"<Quarter>+2</Quarter><Year>02025</Year>", "322025 "},
        {"<Quarter>4</Quarter><Year>9999</Year>", "349999 "},
        {year, "002025 "},
        {"<Month>13</Month>" + year,
         "regel 5, kolom 9, Month: \"13\" gevonden; verwacht: een maand van 1 tot 12"},
        {"<Month>0</Month>" + year,
         "regel 5, kolom 9, Month: \"0\" gevonden; verwacht: een maand van 1 tot 12"},
        {"<Month>-3</Month>" + year,
         "regel 5, kolom 9, Month: \"-3\" gevonden; verwacht: een maand van 1 tot 12"},
        {"<Month>3.0</Month>" + year,
         "regel 5, kolom 9, Month: \"3.0\" gevonden; verwacht: een maand van 1 tot 12"},
        {"<Month/>" + year,
         "regel 5, kolom 9, Month: \"\" gevonden; verwacht: een maand van 1 tot 12"},
        {"<Quarter>5</Quarter>" + year,
         "regel 5, kolom 9, Quarter: \"5\" gevonden; verwacht: een kwartaal van 1 tot 4"},
        {"<Year>999</Year>", "regel 5, kolom 9, Year: \"999\" gevonden; verwacht: een jaar van "
                             "vier cijfers, bijvoorbeeld 2025"},
        {"<Year>10000</Year>", "regel 5, kolom 9, Year: \"10000\" gevonden; verwacht: een jaar "
                               "van vier cijfers, bijvoorbeeld 2025"},
        {"<Year>25</Year>", "regel 5, kolom 9, Year: \"25\" gevonden; verwacht: een jaar van "
                            "vier cijfers, bijvoorbeeld 2025"},
        {"<Month>3</Month>", "regel 5, kolom 1, Period: Year ontbreekt"},
    };
    for (const auto& [period, expected] : cases)
        EXPECT_EQ(Periods(IntraListing(period, client)), expected) << period;

    // A correcting period by the same rules.
    EXPECT_EQ(Periods(IntraListing(year, client + "<CorrectingPeriod><Month>1</Month><Year>2024"
                                                  "</Year></CorrectingPeriod>")),
              "002025 012024");
    EXPECT_EQ(Periods(IntraListing(year, client + "<CorrectingPeriod><Quarter>0</Quarter><Year>"
                                                  "2024</Year></CorrectingPeriod>")),
              "regel 6, kolom 84, Quarter: \"0\" gevonden; verwacht: een kwartaal van 1 tot 4");
    EXPECT_EQ(Periods("<IntraConsignment><IntraListing><Declarant><VATNumber>1</VATNumber>"
                      "</Declarant></IntraListing></IntraConsignment>"),
              "regel 1, kolom 19, IntraListing: Period ontbreekt");

    // The client listing's period is a year of the same form.
    auto clientListing = [](const std::string& period) {
        TXmlRun run;
        if (!run.ReadBytes("<ClientListingConsignment>\n<ClientListing>\n<Declarant><VATNumber>1"
                           "</VATNumber></Declarant>\n" +
                           period + "\n</ClientListing>\n</ClientListingConsignment>"))
            return run.Refusal;
        return run.DeclList.GetDeclaration(0).DclPeri;
    };
    EXPECT_EQ(clientListing("<Period> +02025 </Period>"), "2025");
    EXPECT_EQ(clientListing("<Period>25</Period>"),
              "regel 4, kolom 1, Period: \"25\" gevonden; verwacht: een jaar van vier cijfers, "
              "bijvoorbeeld 2025");
    EXPECT_EQ(clientListing(""), "regel 2, kolom 1, ClientListing: Period ontbreekt");
}

TEST(XmlListingTest, VatListPeriodsEndAsPeriodCodes) {
    // An intra-community listing's periods of five characters get their first character in
    // front; any period that is then no period code refuses the file. A client's period may be
    // missing.
    auto intra = [](const std::string& period, const std::string& clientPeriod) {
        TXmlRun run;
        if (!run.ReadBytes("<VatIntra><DeclarantList>\n<CompanyInfo><VATNum>1</VATNum>"
                           "</CompanyInfo>\n" +
                           period + "\n<ClientList>" + clientPeriod +
                           "</ClientList></DeclarantList></VatIntra>"))
            return run.Refusal;
        const TDeclObj& decl = run.DeclList.GetDeclaration(0);
        return decl.DclPeri + " " + std::string(decl.Declaration.GetDetail(0).DetPeri.View());
    };
    const std::string expected =
        "verwacht: een periode als 032025 (maand), 312025 of 12025 (kwartaal), 002025 of 02025 "
        "(jaar)";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"<Period>12025</Period>", "<Period>42011</Period>", "312025 342011"},
        {"<Period>02025</Period>", "", "002025 "},
        {"<Period>032025</Period>", "<Period> </Period>", "032025 "},
        {"<Period>342025</Period>", "<Period>112024</Period>", "342025 112024"},
        {"<Period>132025</Period>", "",
         "regel 3, kolom 1, Period: \"132025\" gevonden; " + expected},
        {"<Period>52025</Period>", "", "regel 3, kolom 1, Period: \"52025\" gevonden; " + expected},
        {"<Period>2025</Period>", "", "regel 3, kolom 1, Period: \"2025\" gevonden; " + expected},
        {"<Period>03202A</Period>", "",
         "regel 3, kolom 1, Period: \"03202A\" gevonden; " + expected},
        {"<Period>032025</Period>", "<Period>3</Period>",
         "regel 4, kolom 13, Period: \"3\" gevonden; " + expected},
        {"", "", "regel 1, kolom 11, DeclarantList: Period ontbreekt"},
    };
    for (const auto& [period, clientPeriod, result] : cases)
        EXPECT_EQ(intra(period, clientPeriod), result) << period << clientPeriod;

    // A client listing's period is a year of four digits.
    auto clientListing = [](const std::string& period) {
        TXmlRun run;
        if (!run.ReadBytes("<VatList><DeclarantList><CompanyInfo><VATNum>1</VATNum></CompanyInfo>" +
                           period + "</DeclarantList></VatList>"))
            return run.Refusal;
        return run.DeclList.GetDeclaration(0).DclPeri;
    };
    EXPECT_EQ(clientListing("<Period>2025</Period>"), "2025");
    EXPECT_EQ(clientListing("<Period>12025</Period>"),
              "regel 1, kolom 70, Period: \"12025\" gevonden; verwacht: een jaar van vier "
              "cijfers, bijvoorbeeld 2025");
    EXPECT_EQ(clientListing(""), "regel 1, kolom 10, DeclarantList: Period ontbreekt");
}

TEST(XmlListingTest, UnreadableValuesRefuseTheFileWithTheirPlace) {
    // Lines end in LF alone, and several right after an element's name, where the parser
    // writes into its copy of the text: the place is counted as the file has it.
    const std::string intervat = "<?xml version=\"1.0\"?>\n"
                                 "<ClientListingConsignment>\n"
                                 "<ClientListing\n"
                                 " ClientsNbr=\"1\">\n"
                                 "<Declarant><VATNumber>0403002237</VATNumber></Declarant>\n"
                                 "<Period>2025</Period>\n"
                                 "<Client\n"
                                 " SequenceNumber=\"1\">\n"
                                 "<CompanyVATNumber\n"
                                 " issuedBy=\"BE\">0123456749</CompanyVATNumber>\n"
                                 "  <!-- é -->\n"
                                 "        <TurnOver>AMOUNT</TurnOver>\n"
                                 "</Client>\n"
                                 "</ClientListing>\n"
                                 "</ClientListingConsignment>\n";
    auto withAmount = [&intervat](const std::string& amount) {
        std::string bytes = intervat;
        return bytes.replace(bytes.find("AMOUNT"), 6, amount);
    };
    const std::string form = "verwacht: een bedrag met een punt als decimaalteken, bijvoorbeeld "
                             "1234.56";
    const std::string range = "verwacht: een bedrag tussen -9223372036854.77 en 9223372036854.77";
    const std::string cents = "verwacht: een bedrag in cent: cijfers, met een minteken of als "
                              "laatste teken een negatief overpunch-teken (} of J tot R)";
    const std::string vatList = "<VatList>\n<DeclarantList><CompanyInfo><VATNum>1</VATNum>"
                                "</CompanyInfo><Period>2025</Period>\nFARMER\n<ClientList>"
                                "<CompanyInfo><VATNum>0000000000</VATNum></CompanyInfo>"
                                "\n<TurnOver>AMOUNT</TurnOver></ClientList>\n</DeclarantList>"
                                "</VatList>";
    auto vatListWith = [&vatList](const std::string& farmer, const std::string& amount) {
        std::string bytes = vatList;
        bytes.replace(bytes.find("AMOUNT"), 6, amount);
        return bytes.replace(bytes.find("FARMER"), 6, farmer);
    };
    const std::pair<std::string, std::string> cases[] = {
        {withAmount("1.234,56"), "regel 12, kolom 9, TurnOver: \"1.234,56\" gevonden; " + form},
        {withAmount("12,50"), "regel 12, kolom 9, TurnOver: \"12,50\" gevonden; " + form},
        {withAmount("1 000"), "regel 12, kolom 9, TurnOver: \"1 000\" gevonden; " + form},
        {withAmount("EUR 5"), "regel 12, kolom 9, TurnOver: \"EUR 5\" gevonden; " + form},
        {withAmount("1E999"), "regel 12, kolom 9, TurnOver: \"1E999\" gevonden; " + range},
        {withAmount("9223372036854.78"),
         "regel 12, kolom 9, TurnOver: \"9223372036854.78\" gevonden; " + range},
        {withAmount("-9223372036854.78"),
         "regel 12, kolom 9, TurnOver: \"-9223372036854.78\" gevonden; " + range},
        // Control characters in what was found are shown visibly.
        {withAmount("1\x01"
                    "5"),
         "regel 12, kolom 9, TurnOver: \"1\\x015\" gevonden; " + form},
        // Also the amounts of a client left out for its VAT number are read.
        {vatListWith("", "12.50"), "regel 5, kolom 1, TurnOver: \"12.50\" gevonden; " + cents},
        {vatListWith("", "1234567890123456789"),
         "regel 5, kolom 1, TurnOver: \"1234567890123456789\" gevonden; verwacht: een bedrag van "
         "hoogstens 922337203685477 cent"},
        {vatListWith("<Farmer>ja</Farmer>", ""),
         "regel 3, kolom 1, Farmer: \"ja\" gevonden; verwacht: een geheel getal"},
        {vatListWith("<Farmer>3000000000</Farmer>", ""),
         "regel 3, kolom 1, Farmer: \"3000000000\" gevonden; verwacht: een geheel getal"},
    };
    for (const auto& [bytes, reason] : cases) {
        TXmlRun run;
        EXPECT_FALSE(run.ReadBytes(bytes)) << reason;
        EXPECT_EQ(run.Refusal, reason);
        EXPECT_EQ(run.DeclList.Count(), 0) << reason;
    }

    // The same place in a Windows-1252 file, where the parser reads a converted copy, and in
    // lines that end in CR LF or in CR alone.
    std::string cp1252 = Utf8ToCp1252(withAmount("x"));
    cp1252.replace(0, cp1252.find('\n'), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    std::string crlf, cr;
    for (char ch : withAmount("x")) {
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        cr += ch == '\n' ? '\r' : ch;
    }
    for (const std::string& bytes : {cp1252, crlf, cr}) {
        TXmlRun run;
        EXPECT_FALSE(run.ReadBytes(bytes));
        EXPECT_EQ(run.Refusal, "regel 12, kolom 9, TurnOver: \"x\" gevonden; " + form);
    }

    // Blank amounts and numbers read as 0; the largest amounts are read.
    auto read = [](const std::string& bytes) {
        TXmlRun run;
        return run.ReadBytes(bytes) ? Dump(run.DeclList) : run.Refusal;
    };
    const std::string declaration = "20250403002237: 0403002237||||2025|0|0\n";
    EXPECT_EQ(read(withAmount(" ")), declaration + "  BE0123456749: BE|0123456749|||0|0\n");
    EXPECT_EQ(read(withAmount("&#32;")), declaration + "  BE0123456749: BE|0123456749|||0|0\n");
    EXPECT_EQ(read(withAmount("9223372036854.77")),
              declaration + "  BE0123456749: BE|0123456749|||922337203685477|0\n");
    EXPECT_EQ(read(withAmount("-9223372036854.77")),
              declaration + "  BE0123456749: BE|0123456749|||-922337203685477|0\n");
    EXPECT_EQ(read(vatListWith("<Farmer> </Farmer>", "-922337203685477")),
              "20251: 1||||2025|0|0\n");
    EXPECT_EQ(read(vatListWith("<Farmer>+7</Farmer>", "")), "20251: 1||||2025|0|7\n");
}

// Clients in several batches are added beside the reading, in the file's order: a sum out of
// range early in the listing refuses the file before a bad value later in it, read whole or in
// pieces, in one pass or in two. A large listing's clients are sorted in beside the reading of
// the next one, also when that one is the same declarant's.
TEST(XmlListingTest, LargeListingsAreAddedInTheFilesOrder) {
    constexpr int kClients = 2 * static_cast<int>(tuning::kDetailBatch) + 1000;
    auto listing = [](int overflowAt, int badAt, int clients, int listings = 1) {
        std::string bytes = "<IntraConsignment><Representative><RepresentativeID>0123456749"
                            "</RepresentativeID><Name>Fiduciaire Dupont</Name></Representative>";
        for (int l = 0; l < listings; ++l) {
            bytes += "<IntraListing><Declarant><VATNumber>0403002237</VATNumber>"
                     "</Declarant><Period><Quarter>1</Quarter><Year>2025</Year></Period>\n";
            for (int n = 0; n < clients; ++n) {
                // Every hundredth client comes again as the next one (an amount out of range is put
                // at such a pair).
                const int number = n % 100 == 1 ? n - 1 : n;
                const std::string amount = n == badAt ? "1,5"
                                           : n == overflowAt || n == overflowAt + 1
                                               ? "9223372036854.77"
                                               : "1.25";
                bytes += "<IntraClient><CompanyVATNumber issuedBy=\"DE\">" +
                         std::to_string(100000000 + number) +
                         "</CompanyVATNumber><Code>L</Code>"
                         "<Amount>" +
                         amount + "</Amount></IntraClient>\n";
            }
            bytes += "</IntraListing>";
        }
        return bytes + "</IntraConsignment>\n";
    };
    // The same code twice, so that its sum is out of range.
    const std::string overflowLate = listing((kClients / 100 - 1) * 100, -1, kClients);
    // The sum out of range in the batch being added when the bad value is read.
    const std::string bothBad = listing(static_cast<int>(tuning::kDetailBatch) + 4,
                                        2 * static_cast<int>(tuning::kDetailBatch) + 500, kClients);
    const std::string badLate =
        listing(-10, 2 * static_cast<int>(tuning::kDetailBatch) + 500, kClients);
    const std::string good = listing(-10, -1, kClients);
    const std::string twice = listing(-10, -1, tuning::kSortBesideFrom + 1000, 2);
    const std::string outOfRange = "Bedrag buiten bereik: de som van de bedragen is te groot.";
    const std::string badPlace = "regel " +
                                 std::to_string(2 * static_cast<int>(tuning::kDetailBatch) + 502) +
                                 ", kolom 88, Amount: \"1,5\" gevonden; verwacht: een bedrag met "
                                 "een punt als decimaalteken, bijvoorbeeld 1234.56";
    for (const auto& [bytes, refusal] :
         std::vector<std::pair<std::string, std::string>>{{good, ""},
                                                          {twice, ""},
                                                          {overflowLate, outOfRange},
                                                          {bothBad, outOfRange},
                                                          {badLate, badPlace}}) {
        std::vector<std::string> outcomes;
        for (int way = 0; way < 3; ++way) {
            TXmlRun run;
            if (way == 2)
                run.Profile = CompleteSender();
            std::istringstream in(bytes);
            TReaderContext ctx = run.Context();
            if (way == 2)
                ctx.ConfirmsWithoutAsking = [] { return true; };
            bool decided = true;
            const bool read = run.Refused([&] {
                return ReadWholeOrNothing(ctx, [&](TReaderContext& own) {
                    return way == 0 ? ReadWholeXmlListing(in, own)
                                    : ReadXmlListingInPieces(in, own, 64 * 1024, decided);
                });
            });
            ASSERT_TRUE(decided);
            EXPECT_EQ(run.Refusal, refusal) << way;
            EXPECT_EQ(read, refusal.empty()) << way;
            outcomes.push_back(Dump(run.DeclList));
        }
        EXPECT_EQ(outcomes[1], outcomes[0]);
        EXPECT_EQ(outcomes[2], outcomes[0]);
        if (refusal.empty()) {
            const std::string first = bytes == twice ? "500" : "250";
            EXPECT_EQ(outcomes[0].rfind("3120250403002237: ", 0), 0u);
            EXPECT_NE(outcomes[0].find("  DE100000000L: DE|100000000||L|0|" + first +
                                       "\n  DE100000002L: "),
                      std::string::npos);
        } else {
            EXPECT_EQ(outcomes[0], "");
        }
    }
}

// A reading broken off (the window closed) while pieces are read beside the scanning leaves
// nothing of the file, in one pass or in two.
TEST(XmlListingTest, ABreakOffWhilePiecesAreReadBesideLeavesNothing) {
    std::string bytes = "<IntraConsignment><Representative><Name>Fiduciaire Dupont</Name>"
                        "</Representative><IntraListing><Declarant><VATNumber>0403002237"
                        "</VATNumber></Declarant><Period><Year>2025</Year></Period>\n";
    for (int n = 0; n < 3 * static_cast<int>(tuning::kDetailBatch); ++n)
        bytes += "<IntraClient><CompanyVATNumber issuedBy=\"DE\">" + std::to_string(100000000 + n) +
                 "</CompanyVATNumber><Code>L</Code><Amount>1.25</Amount></IntraClient>\n";
    bytes += "</IntraListing></IntraConsignment>\n";

    for (bool onePass : {false, true}) {
        // In the one pass, at its middle and near its end; in two, in the first and the second.
        for (std::size_t breakAt :
             {bytes.size() / 2, onePass ? bytes.size() - 100 : bytes.size() + bytes.size() / 2}) {
            TXmlRun run;
            if (onePass)
                run.Profile = CompleteSender();
            test::TBreakingBuffer buffer(bytes, breakAt, 4096);
            std::istream in(&buffer);
            in.exceptions(std::ios::badbit);
            TReaderContext ctx = run.Context();
            if (onePass)
                ctx.ConfirmsWithoutAsking = [] { return true; };
            bool decided = false;
            EXPECT_THROW(ReadWholeOrNothing(ctx,
                                            [&](TReaderContext& own) {
                                                return ReadXmlListingInPieces(in, own, 16 * 1024,
                                                                              decided);
                                            }),
                         std::runtime_error)
                << onePass << " " << breakAt;
            EXPECT_EQ(run.DeclList.Count(), 0);
        }
    }
}

TEST(XmlListingTest, FiguresTheListingStatesOtherwiseAreKept) {
    // A peer's file where a client nested inside another was dropped: the listing states three
    // clients and their totals, two were read. Such a file is read; the review tells.
    TXmlRun nested;
    ASSERT_TRUE(nested.ReadFixture("client-nested-client-dropped.xml")) << nested.Refusal;
    EXPECT_EQ(Dump(nested.DeclList), "20240403002237: 0403002237|Brouwerij Segers NV|||2024|0|0\n"
                                     "  BE0123456749: BE|0123456749|||40000|8400\n"
                                     "  BE0202239951: BE|0202239951|||20000|4200\n"
                                     "  ~ ClientsNbr: 3 / 2\n"
                                     "  ~ TurnOverSum: 1300.25 / 600.00\n"
                                     "  ~ VATAmountSum: 273.05 / 126.00\n");
    for (const TStatedFigure& figure : nested.DeclList.GetDeclaration(0).StatedFigures)
        EXPECT_EQ(figure.Source, "listing.xml");

    // The number of listings goes with every declaration of the file; a figure that is no
    // number differs; one of another form but the same value does not.
    const std::string intra =
        "<IntraConsignment intralistingsnbr=\"3\">"
        "<IntraListing ClientsNbr=\" 002 \" AmountSum=\"15.5\"><Declarant><VATNumber>1"
        "</VATNumber></Declarant><Period><Year>2025</Year></Period>"
        "<IntraClient><CompanyVATNumber issuedBy=\"NL\">1</CompanyVATNumber><Amount>10.25</Amount>"
        "</IntraClient><IntraClient><CompanyVATNumber issuedBy=\"NL\">2</CompanyVATNumber>"
        "<Amount>5.25</Amount></IntraClient></IntraListing>"
        "<IntraListing ClientsNbr=\"two\" AmountSum=\"\"><Declarant><VATNumber>2</VATNumber>"
        "</Declarant><Period><Year>2025</Year></Period><IntraClient><CompanyVATNumber "
        "issuedBy=\"DE\">1</CompanyVATNumber><Amount>1</Amount></IntraClient></IntraListing>"
        "<IntraListing AmountSum=\"-0.004\"><Declarant><VATNumber>2</VATNumber></Declarant>"
        "<Period><Year>2025</Year></Period></IntraListing>"
        "<IntraListing ClientsNbr=\"1\" AmountSum=\"0.00\"><Declarant><VATNumber>3"
        "</VATNumber></Declarant><Period><Year>2025</Year></Period></IntraListing>"
        "</IntraConsignment>";
    TXmlRun run;
    ASSERT_TRUE(run.ReadBytes(intra)) << run.Refusal;
    EXPECT_EQ(Dump(run.DeclList), "0020251: 1||||002025|0|0\n"
                                  "  NL1: NL|1|||0|1025\n"
                                  "  NL2: NL|2|||0|525\n"
                                  "  ~ intralistingsnbr: 3 / 4\n"
                                  "0020252: 2||||002025|0|0\n"
                                  "  DE1: DE|1|||0|100\n"
                                  "  ~ ClientsNbr: two / 1\n"
                                  "  ~ AmountSum:  / 1.00\n"
                                  "  ~ AmountSum: -0.004 / 0.00\n"
                                  "  ~ intralistingsnbr: 3 / 4\n"
                                  "0020253: 3||||002025|0|0\n"
                                  "  ~ ClientsNbr: 1 / 0\n"
                                  "  ~ intralistingsnbr: 3 / 4\n");

    // A sum beyond what the amount type holds is still told as it was read, to the cent.
    TXmlRun large;
    ASSERT_TRUE(large.ReadBytes(
        "<IntraConsignment><IntraListing AmountSum=\"1.00\"><Declarant><VATNumber>1</VATNumber>"
        "</Declarant><Period><Year>2025</Year></Period><IntraClient><CompanyVATNumber>1"
        "</CompanyVATNumber><Amount>9000000000000.006</Amount></IntraClient><IntraClient>"
        "<CompanyVATNumber>2</CompanyVATNumber><Amount>9000000000000</Amount></IntraClient>"
        "</IntraListing></IntraConsignment>"))
        << large.Refusal;
    EXPECT_EQ(large.DeclList.GetDeclaration(0).StatedFigures.at(0).Read, "18000000000000.01");
}

// Everything a reading leaves behind, to compare two readings of one file; without what it told
// on the status line and how often it confirmed when told is false.
std::string Outcome(bool read, const TXmlRun& run, bool told = true) {
    std::string statuses;
    for (const std::string& status : run.Statuses)
        statuses += status + ";";
    return std::string(read ? "read" : "not read") + " type " + std::to_string(run.DeclType) +
           (told ? " confirmations " + std::to_string(run.Confirmations) : "") + "\n" +
           run.Refusal + "\n" + Show(run.Profile) + "\n" + (told ? statuses : "") + "\n" +
           Dump(run.DeclList);
}

// A client listing whose every element carries the root prefix, in the file's encoding: UTF-8
// text, written as Windows-1252 bytes unless the declaration names UTF-8 or there is none.
std::string PrefixedListing(const std::string& prefix, const std::string& declaration) {
    const std::string& p = prefix;
    std::string text =
        declaration + "<" + p + "ClientListingConsignment ClientListingsNbr=\"1\">\n<" + p +
        "Representative><" + p + "Name>Fiduciaire Château</" + p + "Name></" + p +
        "Representative>\n<" + p + "ClientListing ClientsNbr=\"2\" TurnOverSum=\"3.00\"><" + p +
        "Declarant><" + p + "VATNumber>0403002237</" + p + "VATNumber><" + p +
        "Name>Brasserie Œuvre</" + p + "Name></" + p + "Declarant><" + p + "Period>2025</" + p +
        "Period>\n<" + p + "Client><" + p + "CompanyVATNumber issuedBy=\"BE\">0123456749</" + p +
        "CompanyVATNumber><" + p + "TurnOver>1.00</" + p + "TurnOver></" + p + "Client>\n<" + p +
        "Client><" + p + "CompanyVATNumber>0876543270</" + p + "CompanyVATNumber><" + p +
        "TurnOver>1.5</" + p + "TurnOver></" + p + "Client>\n</" + p + "ClientListing>\n</" + p +
        "ClientListingConsignment>\n";
    const bool utf8 = declaration.empty() || declaration.find("UTF-8") != std::string::npos;
    return utf8 ? text : Utf8ToCp1252(text);
}

// Large files are read in pieces. Every file, cut anywhere, in pieces of any size, and with the
// sender's confirmation declined at any listing, leaves what the whole document's reading
// leaves, and is refused for the same reason, unless the piecewise reading leaves the file to
// the whole reading, which it may do only for a file that reading refuses. With complete sender
// data, whose confirmation asks no one, a file is checked and read in one pass: a refused file
// may then have told a declarant on the status line, and no more.
TEST(XmlListingTest, ReadingInPiecesLeavesWhatTheWholeReadingLeaves) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(LISVERT_XML_FIXTURES))
        files.push_back(test::ReadFile(entry.path().string()));
    // Clients of two listings with comments, CDATA, quoted ">" and "/" and empty elements
    // between and inside them, and the declarant after the clients.
    const std::size_t twoListings = files.size();
    files.push_back(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!-- a > b -->\r\n"
        "<ClientListingConsignment a=\"x>y\" b='/>'><Representative><Name>Caf\xe9 > "
        "</Name></Representative>\r\n<ClientListing x=\"1\"><Period>2012</Period>"
        "<Client><CompanyVATNumber issuedBy=\"BE\">0123456749</CompanyVATNumber>"
        "<TurnOver>1.5</TurnOver><!-- <Client> --><VATAmount><![CDATA[0.5]]></VATAmount></Client>"
        "<client q=\"/>\"><CompanyVATNumber>0123456749</CompanyVATNumber><TurnOver>2</TurnOver>"
        "</client><Other/><Client/>text<?pi > ?>"
        "<Declarant><VATNumber>0403002237</VATNumber><Name>Segers</Name></Declarant>"
        "</ClientListing ><ClientListing ClientsNbr='1'><Declarant><VATNumber>0403002237"
        "</VATNumber></Declarant><Period>2012</Period><Client><CompanyVATNumber>0876543270"
        "</CompanyVATNumber><TurnOver>3</TurnOver></Client></ClientListing>"
        "</ClientListingConsignment>\r\n");
    // Root prefixes with a letter beyond ASCII, in every encoding a listing is read in.
    const std::size_t prefixedFrom = files.size();
    for (const std::string& prefix : std::vector<std::string>{"é:", "Š:", "Œ:", "ns2:"})
        for (const std::string& declaration : std::vector<std::string>{
                 "", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
                 "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", "<?xml version=\"1.0\"?>\n"})
            files.push_back(PrefixedListing(prefix, declaration));
    const std::size_t prefixedTo = files.size();
    // Markup before and after the document element, well-formed or not, and a byte-order mark.
    const std::string listing = PrefixedListing("", "");
    for (const std::string& markup :
         std::vector<std::string>{"<!-- fine -->", "<?pi fine?>", "<?1?>",
                                  "<?"
                                  "?>",
                                  std::string("<!-- \0 -->", 10), std::string("\0", 1), "x",
                                  "<!DOCTYPE x>", "<![CDATA[x]]>", "<x/>", "</x>"}) {
        files.push_back(markup + "\n" + listing);
        files.push_back(listing + markup + "\n");
        files.push_back(listing + markup);
    }
    files.push_back(std::string(kUtf8Bom) + listing);
    files.push_back(std::string(kUtf8Bom) + "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                    Utf8ToCp1252(listing));
    // A value refused in the second listing, after what the first one stored.
    std::string refused = files[twoListings];
    refused.replace(refused.find("<TurnOver>3<"), 12, "<TurnOver>3,0<");
    files.push_back(refused);

    const std::size_t wellFormed = files.size();
    for (std::size_t f = 0; f < wellFormed; ++f)
        for (std::size_t cut : {std::size_t{1}, files[f].size() / 3, files[f].size() / 2})
            files.push_back(files[f].substr(0, files[f].size() - cut));

    int decidedReads = 0, decidedRefusals = 0;
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (std::size_t piece : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 20}) {
            for (const std::deque<bool>& answers :
                 {std::deque<bool>{}, std::deque<bool>{true, false}, std::deque<bool>{false}})
                for (bool onePass : {false, true}) {
                    if (onePass && !answers.empty())
                        continue;
                    // As the Open batch reads a file: nothing of a refused file stays in the model.
                    const TSenderProfile before = onePass ? CompleteSender() : TSenderProfile{};
                    TXmlRun whole;
                    whole.Answers = answers;
                    whole.Profile = before;
                    std::istringstream wholeIn(files[f]);
                    TReaderContext wholeCtx = whole.Context();
                    bool wholeRead = whole.Refused([&] {
                        return ReadWholeOrNothing(wholeCtx, [&](TReaderContext& own) {
                            return ReadWholeXmlListing(wholeIn, own);
                        });
                    });

                    TXmlRun pieces;
                    pieces.Answers = answers;
                    pieces.Profile = before;
                    std::istringstream piecesIn(files[f]);
                    TReaderContext piecesCtx = pieces.Context();
                    if (onePass)
                        piecesCtx.ConfirmsWithoutAsking = [] { return true; };
                    bool decided = false;
                    bool piecesRead = pieces.Refused([&] {
                        return ReadWholeOrNothing(piecesCtx, [&](TReaderContext& own) {
                            return ReadXmlListingInPieces(piecesIn, own, piece, decided);
                        });
                    });
                    if (f >= prefixedFrom && f < prefixedTo && answers.empty() && !onePass) {
                        EXPECT_TRUE(wholeRead) << whole.Refusal << "\n" << files[f];
                        EXPECT_EQ(Show(whole.Profile), "|Fiduciaire Château||||") << files[f];
                    }
                    if (!decided) {
                        TXmlRun untouched;
                        untouched.Profile = before;
                        EXPECT_EQ(Outcome(false, pieces, !onePass),
                                  Outcome(false, untouched, !onePass))
                            << f;
                        EXPECT_NE(whole.Refusal, "")
                            << "a listing read whole is read in pieces too: file " << f << "\n"
                            << files[f];
                        continue;
                    }
                    decidedReads += piecesRead;
                    decidedRefusals += !pieces.Refusal.empty();
                    const bool told = !onePass || wholeRead;
                    EXPECT_EQ(Outcome(piecesRead, pieces, told), Outcome(wholeRead, whole, told))
                        << "file " << f << ", pieces of " << piece << (onePass ? ", one pass" : "")
                        << "\n"
                        << files[f];
                }
        }
    }
    EXPECT_GT(decidedReads, 50);
    EXPECT_GT(decidedRefusals, 20);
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
    d.FranchTO = TMoney::FromCents(franchTO);
    d.Farmer = farmer;
    return d.Declaration;
}

void AddDetail(TDetlList& details, const char* ctry, const char* vatN, const char* peri,
               const char* code, std::int64_t trnovr, std::int64_t amount) {
    details.UpdateDetail(ctry, vatN, peri, code, TMoney::FromCents(trnovr),
                         TMoney::FromCents(amount));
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

        // Everything read back, and what the document states of its listings agrees.
        TXmlRun run;
        ASSERT_TRUE(run.ReadBytes(sink.Bytes)) << sink.Bytes << run.Refusal;
        EXPECT_EQ(run.DeclType, type);
        EXPECT_EQ(Dump(run.DeclList), expected) << sink.Bytes;
        EXPECT_EQ(Show(run.Profile), Show(profile));
    }
}

// A listing from the size on which it is read in pieces gives what its whole reading gives,
// its statuses and questions too.
TEST(XmlListingTest, AListingFromThePieceSizeOnReadsAsAWholeOne) {
    std::string listing = "<IntraConsignment><IntraListing><Declarant><VATNumber>0403002237"
                          "</VATNumber></Declarant><Period><Month>3</Month><Year>2025</Year>"
                          "</Period>\n";
    for (int n = 0; listing.size() < tuning::kXmlInPiecesFrom; ++n)
        listing += "<IntraClient><CompanyVATNumber issuedBy=\"DE\">" +
                   std::to_string(100000000 + n) + "</CompanyVATNumber><Code>S</Code><Amount>" +
                   std::to_string(n % 1000) + ".25</Amount></IntraClient>\n";
    listing += "</IntraListing></IntraConsignment>\n";
    ASSERT_GT(listing.size(), 2 * tuning::kXmlPieceBytes) << "more than one piece";

    TXmlRun dispatched;
    const bool read = dispatched.ReadBytes(listing);
    ASSERT_TRUE(read) << dispatched.Refusal;
    TXmlRun whole;
    std::istringstream wholeIn(listing);
    TReaderContext ctx = whole.Context();
    const bool wholeRead = whole.Refused([&] { return ReadWholeXmlListing(wholeIn, ctx); });
    EXPECT_EQ(Outcome(read, dispatched), Outcome(wholeRead, whole));
}

} // namespace
} // namespace lisvert
