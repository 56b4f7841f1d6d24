/*
 * Checks CheckModel, which lists the problems of a set of declarations before it is sent. TModel
 * builds a model without problems, a test spoils something in it, and the list found is compared
 * with the one expected, order included. The table of broken rules serves twice: once against the
 * check and once against the published schema, which judges the document written from the same
 * model. The last test does this with random models. Tests that need the schema skip themselves
 * where the shared folder is absent.
 */
#include "check/ModelCheck.h"

#include "model/Text.h"
#include "model/Tr.h"
#include "model/Tuning.h"
#include "output/ByteSink.h"
#include "output/IntervatDocument.h"
#include "output/SchemaCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <tuple>

namespace lisvert {
namespace {

// Amounts are whole cents, so 30000 is 300,00 euro.
TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

// A model the check passes and the schemas accept: one declaration with two clients, of the
// client listing or of the intra-community listing.
struct TModel {
    TDeclType Type = dtVatList;
    // The number is a valid one: its last two digits are 97 minus the rest of the first eight
    // divided by 97. Here 1234567 leaves 48, and 97 - 48 = 49.
    TSenderProfile Sender{"0123456749",  "Fiduciaire Dupont", "Wetstraat 16",
                          "1000Brussel", "info@dupont.be",    "02 123 45 67"};
    std::int32_t CtrlRef = 8;
    TDeclList List;

    // A valid model, or an empty one.
    explicit TModel(TDeclType type, bool valid = true) : Type(type) {
        // The empty model keeps its good sender and control reference; a test that asks for it
        // adds the declarations itself.
        if (!valid)
            return;
        if (type == dtVatList) {
            TDeclObj& d = Declaration("0403002237", "2025");
            // Both clients are above the threshold of 250,00 euro, so the model gives no notice
            // either. The VAT is 21% of the turnover: 63,00 on 300,00.
            d.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(30000), Cents(6300));
            d.Declaration.UpdateDetail("BE", "0202239951", "", "", Cents(125000), Cents(26250));
        } else {
            // The first two digits of the period are a month, or 30 plus the quarter: 332025 is
            // the third quarter of 2025.
            TDeclObj& d = Declaration("0403002237", "332025");
            d.Declaration.UpdateDetail("NL", "123456789B01", "", "L", TMoney(), Cents(1500000));
            // A negative amount that corrects an earlier quarter. Clients are kept in code order,
            // so this German one, although added last, is Client(0) and the Dutch one is
            // Client(1).
            d.Declaration.UpdateDetail("DE", "123456789", "322025", "S", TMoney(), Cents(-2500));
        }
    }

    TDeclObj& Declaration(const std::string& vat, const std::string& period) {
        // The code is the period followed by the number. Another declaration in the same model
        // therefore needs at least one of the two to differ.
        TDeclObj& d = List.FindOrAddCode(period + vat);
        d.DclVatN = vat;
        d.DclName = "Bakkerij Peeters BV";
        d.DclStrt = "Veldstraat 12";
        d.DclCity = "9000Gent";
        d.DclPeri = period;
        return d;
    }

    TDeclObj& First() { return List.GetDeclaration(0); }
    TDetlObj& Client(int i) { return First().Declaration.GetDetail(i); }

    // Looks at the model as it is at the moment of the call, so a test may change fields, check,
    // and change them again.
    std::vector<TProblem> Check() const { return CheckModel({Type, List, Sender, CtrlRef}); }

    // Writes the document without checking first. That is what lets the schema judge a model with
    // a broken rule.
    std::string Document() {
        TStringSink sink;
        WriteIntervatDocument({Type, List, Sender, CtrlRef, {}}, sink);
        return sink.Bytes;
    }
};

// Keeps the order of the problems, so comparing the result also tests the order and catches a
// problem too many.
std::vector<TProblemId> Ids(const std::vector<TProblem>& problems) {
    std::vector<TProblemId> ids;
    for (const TProblem& p : problems)
        ids.push_back(p.Id);
    return ids;
}

TEST(ModelCheckTest, ValidModelsHaveNoProblem) {
    for (TDeclType type : {dtVatList, dtVatIntra}) {
        TModel m(type);
        // The message is only put together when the expectation fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(m.Check().empty()) << ProblemLine(m.Check().front());
    }
}

TEST(ModelCheckTest, ValidModelsPassThePublishedSchema) {
    // An empty path means that the schemas are not on this machine.
    if (test::SharedDirForPublishedTest().empty())
        GTEST_SKIP() << "no shared schemas";
    for (TDeclType type : {dtVatList, dtVatIntra})
        EXPECT_EQ(test::SchemaErrors(TModel(type).Document()), "");
}

// One rule broken at a time: the check names exactly that problem, and where the rule is the
// schema's, the schema refuses the document too.
struct TBreak {
    const char* Name;
    TDeclType Type;
    // Gets a fresh valid model and spoils one thing in it.
    std::function<void(TModel&)> Apply;
    TProblemId Expected;
    // False where the schema cannot see the fault, such as check digits that do not fit the
    // number.
    bool SchemaRefuses;
};

const TBreak kBreaks[] = {
    {"declarant number of nine digits", dtVatList,
     [](TModel& m) { m.First().DclVatN = "040300223"; }, TProblemId::DeclarantVatNumberForm, true},
    {"declarant check digits", dtVatList, [](TModel& m) { m.First().DclVatN = "0403002238"; },
     TProblemId::DeclarantVatNumberCheck, false},
    {"declarant number starting with 2", dtVatIntra,
     [](TModel& m) { m.First().DclVatN = "2000000042"; }, TProblemId::DeclarantVatNumberCheck,
     false},
    {"client number with a letter", dtVatList,
     [](TModel& m) { m.Client(0).DetVatN = "087654327A"; }, TProblemId::ClientVatNumberForm, true},
    {"client check digits", dtVatList, [](TModel& m) { m.Client(0).DetVatN = "0876543271"; },
     TProblemId::ClientVatNumberCheck, false},
    {"client-listing client of another country", dtVatList,
     [](TModel& m) { m.Client(0).DetCtry = "NL"; }, TProblemId::ClientCountryNotBelgian, true},
    {"sender number of eight digits", dtVatList, [](TModel& m) { m.Sender.ExpVatN = "01234567"; },
     TProblemId::SenderVatNumberForm, false},
    {"sender check digits", dtVatIntra, [](TModel& m) { m.Sender.ExpVatN = "0123456748"; },
     TProblemId::SenderVatNumberCheck, false},
    {"negative control reference", dtVatList, [](TModel& m) { m.CtrlRef = -5; },
     TProblemId::RepresentativeReferenceTooLong, true},
    {"year of five digits", dtVatList, [](TModel& m) { m.First().DclPeri = "20251"; },
     TProblemId::Year, true},
    {"empty year", dtVatList, [](TModel& m) { m.First().DclPeri = ""; }, TProblemId::Year, true},
    {"month 13", dtVatIntra, [](TModel& m) { m.First().DclPeri = "132025"; }, TProblemId::Month,
     true},
    {"quarter 5", dtVatIntra, [](TModel& m) { m.First().DclPeri = "352025"; }, TProblemId::Quarter,
     true},
    {"correcting month 13", dtVatIntra, [](TModel& m) { m.Client(0).DetPeri = "132024"; },
     TProblemId::Month, true},
    {"declarant name of 201 characters", dtVatList,
     [](TModel& m) { m.First().DclName = std::string(201, 'x'); }, TProblemId::TextTooLong, true},
    {"sender street of 201 characters", dtVatIntra,
     [](TModel& m) { m.Sender.ExpStrt = std::string(200, 'x') + "\u00e9"; },
     TProblemId::TextTooLong, true},
    {"empty e-mail address", dtVatList, [](TModel& m) { m.Sender.ExpMail = " "; },
     TProblemId::SenderMail, true},
    {"e-mail address without a domain", dtVatIntra,
     [](TModel& m) { m.Sender.ExpMail = "info@dupont"; }, TProblemId::SenderMail, true},
    {"e-mail address with a blank", dtVatList,
     [](TModel& m) { m.Sender.ExpMail = "in fo@dupont.be"; }, TProblemId::SenderMail, true},
    {"letters in the phone number", dtVatList, [](TModel& m) { m.Sender.ExpPhon = "tel 09"; },
     TProblemId::SenderPhone, true},
    {"phone number of 21 digits", dtVatIntra,
     [](TModel& m) { m.Sender.ExpPhon = std::string(21, '1'); }, TProblemId::SenderPhone, true},
    {"client turnover above the range", dtVatList,
     [](TModel& m) { m.Client(0).Trnovr = Cents(10'000'000'000'000); },
     TProblemId::AmountOutOfRange, true},
    {"declarant turnover below the range", dtVatList,
     [](TModel& m) { m.First().FranchTO = Cents(-10'000'000'000'000); },
     TProblemId::AmountOutOfRange, true},
    {"intra amount above the range", dtVatIntra,
     [](TModel& m) { m.Client(1).Amount = Cents(10'000'000'000'000); },
     TProblemId::AmountOutOfRange, true},
    {"unknown country", dtVatIntra, [](TModel& m) { m.Client(0).DetCtry = "GR"; },
     TProblemId::IntraCountryUnknown, true},
    {"Belgium as a customer's country", dtVatIntra, [](TModel& m) { m.Client(0).DetCtry = "BE"; },
     TProblemId::IntraCountryUnknown, true},
    {"Northern Ireland", dtVatIntra, [](TModel& m) { m.Client(0).DetCtry = "XI"; },
     TProblemId::IntraCountryNewRelease, true},
    {"customer number of 13 characters", dtVatIntra,
     [](TModel& m) { m.Client(0).DetVatN = "1234567890123"; }, TProblemId::IntraVatNumberTooLong,
     true},
    {"customer number with its country", dtVatIntra,
     [](TModel& m) { m.Client(0).DetVatN = "de123456789"; }, TProblemId::IntraVatNumberWithPrefix,
     false},
    {"customer number missing", dtVatIntra, [](TModel& m) { m.Client(0).DetVatN = " "; },
     TProblemId::IntraVatNumberEmpty, false},
    {"transaction code X", dtVatIntra, [](TModel& m) { m.Client(0).DetCode = "X"; },
     TProblemId::TransactionCode, true},
    {"transaction code with blanks", dtVatIntra, [](TModel& m) { m.Client(0).DetCode = " T"; },
     TProblemId::TransactionCode, true},
    {"intra listing without clients", dtVatIntra,
     [](TModel& m) {
         // The last client goes first; deleting index 0 first would move the other one down to 0.
         m.First().Declaration.Delete(1);
         m.First().Declaration.Delete(0);
     },
     TProblemId::IntraListingWithoutClients, true},
};

TEST(ModelCheckTest, EachBrokenRuleIsNamed) {
    for (const TBreak& b : kBreaks) {
        TModel m(b.Type);
        b.Apply(m);
        std::vector<TProblem> problems = m.Check();
        // The whole list is compared, so a second problem caused by the same change fails the case
        // too.
        EXPECT_EQ(Ids(problems), std::vector<TProblemId>{b.Expected}) << b.Name;
        // The size is tested before the first entry is used. Northern Ireland is left out because
        // it has an id of its own that does not count as a plain refusal; the random test below
        // treats it apart as well.
        if (problems.size() == 1 && b.Expected != TProblemId::IntraCountryNewRelease) {
            EXPECT_EQ(problems[0].Kind, TProblemKind::Refused) << b.Name;
        }
    }
}

// Amounts and counts in the sentences are grouped as the window groups them, in the language's
// marks; the values kept beside the sentence stay plain.
TEST(ModelCheckTest, NumbersInTheSentencesUseTheLanguagesMarks) {
    TModel m(dtVatList);
    m.Client(0).Trnovr = Cents(12'127'960'188'140);
    for (const auto& [marks, amount, limit] :
         {std::tuple{TNumberMarks{}, "121.279.601.881,40", "99.999.999.999,99"},
          std::tuple{TNumberMarks{',', '.'}, "121,279,601,881.40", "99,999,999,999.99"}}) {
        // The marks hold for the whole process and are used while the sentences are made, so they
        // are set before the check runs.
        SetNumberMarks(marks);
        std::vector<TProblem> problems = m.Check();
        // Finds the sentence of one problem. Where it is missing the result is an empty text, so
        // the expectations fail and the test does not crash.
        auto text = [&](TProblemId id) {
            auto found = std::find_if(problems.begin(), problems.end(),
                                      [id](const TProblem& p) { return p.Id == id; });
            return found == problems.end() ? std::string() : found->Text;
        };
        const std::string range = text(TProblemId::AmountOutOfRange);
        EXPECT_NE(range.find(std::string("(") + amount + " euro)"), std::string::npos) << range;
        // The words stay Dutch in both rounds, as only the marks were changed, not the language.
        EXPECT_NE(range.find(std::string("hoogstens ") + limit + " euro"), std::string::npos)
            << range;
        // Shifting by 20 multiplies by 1048576, so this is the size of 1234 MB: four digits, the
        // fewest that need a group mark.
        const std::string size = CheckContainerSize(std::uintmax_t{1234} << 20).at(0).Text;
        EXPECT_NE(size.find(marks.Group == '.' ? "1.234 MB" : "1,234 MB"), std::string::npos)
            << size;
    }
    // Back to the default marks, which later tests expect in their sentences.
    SetNumberMarks({});
}

TEST(ModelCheckTest, EachBrokenRuleOfTheSchemaIsRefusedByThePublishedSchema) {
    if (test::SharedDirForPublishedTest().empty())
        GTEST_SKIP() << "no shared schemas";
    for (const TBreak& b : kBreaks) {
        TModel m(b.Type);
        b.Apply(m);
        // Works both ways: the schema must refuse where the table says so, and must accept where
        // it does not. A rule marked wrongly fails in either direction.
        EXPECT_EQ(test::SchemaErrors(m.Document()).empty(), !b.SchemaRefuses) << b.Name;
    }
}

TEST(ModelCheckTest, ProblemsSayWhereTheyAre) {
    TModel m(dtVatIntra);
    m.Client(0).DetCode = "X";
    m.Sender.ExpMail = "";
    std::vector<TProblem> problems = m.Check();
    // The sender's problem comes before the client's, although it was caused last.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(ProblemLine(problems[0]),
              "Wordt geweigerd: afzender: Het e-mailadres van de afzender ontbreekt. Vul het in "
              "bij de afzendergegevens.");
    const TProblem& code = problems[1];
    EXPECT_EQ(code.DeclIndex, 0);
    // The code is the country, number, period and transaction code joined together when the client
    // was added. It still ends in S, although the field now holds X, so it goes on pointing at the
    // same client.
    EXPECT_EQ(code.ClientCode, "DE123456789322025S");
    EXPECT_EQ(code.Field, "Code");
    // The line names the place in readable form: period 332025 becomes quarter 3/2025, and the
    // customer is given by country and number alone.
    EXPECT_EQ(ProblemLine(code),
              "Wordt geweigerd: aangever BE0403002237, periode kwartaal 3/2025, klant DE123456789: "
              "De code van de handeling, \"X\", moet L (levering), S (dienst) of T "
              "(driehoeksverkeer) zijn. Verbeter ze in het invoerbestand.");
}

TEST(ModelCheckTest, WorthALook) {
    // Clients under the threshold, with their count and total; refusals come first.
    TModel list(dtVatList);
    // One cent under the threshold.
    list.First().Declaration.UpdateDetail("BE", "0417497106", "", "", Cents(24999), Cents(0));
    // A negative turnover counts as under the threshold too, and lowers the total: 249,99 - 1,00 =
    // 248,99.
    list.First().Declaration.UpdateDetail("BE", "0203201340", "", "", Cents(-100), Cents(0));
    list.First().DclVatN = "0403002238";
    std::vector<TProblem> problems = list.Check();
    // The wrong check digits are a refusal and so come before the notice. The two clients of the
    // valid model, at 300,00 and 1.250,00, are not in its count.
    ASSERT_EQ(Ids(problems), (std::vector<TProblemId>{TProblemId::DeclarantVatNumberCheck,
                                                      TProblemId::ClientsBelowThreshold}));
    EXPECT_EQ(problems[1].Kind, TProblemKind::WorthALook);
    EXPECT_EQ(problems[1].Text, "2 klanten met een omzet onder 250,00 euro (samen 248,99 euro) "
                                "worden niet in de listing opgenomen.");

    // One customer under two codes that differ in blanks; the sender files as the declarant.
    TModel intra(dtVatIntra);
    // Same customer, period and transaction code as the client already there. The blanks give it
    // another code, so the list takes it as a new client and only the check sees that the two are
    // one.
    intra.First().Declaration.UpdateDetail("DE", "123 456 789", "322025", "S", TMoney(), Cents(1));
    // The sender now has the declarant's own number.
    intra.Sender.ExpVatN = "0403002237";
    EXPECT_EQ(Ids(intra.Check()), (std::vector<TProblemId>{TProblemId::RepresentativeIsDeclarant,
                                                           TProblemId::DuplicateClient}));
}

// What the reading of the files tells: a declaration added up from two files, what a file states
// of itself that was not read, characters ISO-8859-1 lacks. Each is worth a look, in words.
TEST(ModelCheckTest, WhatTheFilesTell) {
    TModel list(dtVatList);
    list.First().Sources = {"/data/a.xml", "/data/b.xml"};
    // The file, the figure's name, what the file states and what was read: 3 clients stated, 2
    // found.
    list.First().StatedFigures.push_back({"/data/a.xml", "ClientsNbr", "3", "2"});
    // ISO-8859-1 has neither the curly quote nor the euro sign, so both need a replacement. The
    // notice names each of them with what is written in its place.
    list.First().DclName = "Bakkerij \u2018t Hoekske \u20ac";
    std::vector<TProblem> problems = list.Check();
    // The order is fixed as well: the declarant's name, then the files it came from, then their
    // stated figures.
    ASSERT_EQ(Ids(problems), (std::vector<TProblemId>{TProblemId::CharactersWrittenPlainly,
                                                      TProblemId::SeveralSources,
                                                      TProblemId::StatedFigureDiffers}));
    for (const TProblem& p : problems)
        EXPECT_EQ(p.Kind, TProblemKind::WorthALook);
    EXPECT_EQ(problems[0].Text, "De naam van de aangever bevat tekens die INTERVAT niet kent; ze "
                                "worden geschreven als: \"\u2018\" als \"'\", \"\u20ac\" als "
                                "\"EUR\".");
    EXPECT_EQ(problems[1].Text, "Deze aangifte komt uit 2 bestanden: /data/a.xml, /data/b.xml; de "
                                "bedragen zijn opgeteld. Kijk na of geen bestand dezelfde "
                                "verrichtingen nog eens bevat.");
    EXPECT_EQ(problems[2].Text, "Het bestand /data/a.xml vermeldt ClientsNbr=\"3\", maar "
                                "ingelezen is \"2\". Kijk na of het bestand volledig en zonder "
                                "fouten gemaakt is.");
    // A value with control characters shows them, in the sentence and in the values.
    TModel intra(dtVatIntra);
    // An escape character followed by a bracket, as a damaged input file might hold.
    intra.Client(0).DetCtry = "\x1b]";
    problems = intra.Check();
    ASSERT_FALSE(problems.empty());
    // The control character is shown as the four visible characters \x1B, so the user can see what
    // is wrong with the value.
    EXPECT_NE(problems[0].Text.find("\"\\x1B]\""), std::string::npos) << problems[0].Text;
    // The raw character must not be in any sentence, nor in the customer number kept beside it.
    for (const TProblem& p : problems)
        EXPECT_EQ((p.Text + p.ClientVatN).find('\x1b'), std::string::npos);
}

// A declaration of many clients is checked in two halves at once: the problems still come in
// the clients' order, the clients under the threshold of both halves are counted together, and
// a duplicate whose two codes lie in different halves is found.
TEST(ModelCheckTest, ManyClientsAreCheckedInTheirOrder) {
    // Starts without declarations, so that all clients come from the loop below.
    TModel m(dtVatList, false);
    TDetlList& clients = m.Declaration("0403002237", "2025").Declaration;
    std::vector<std::string> expected; // the clients with a problem, in code order
    std::string last;
    int below = 0;
    // Half as many again as the number from which the check works in halves, so the split does
    // take place.
    for (int i = 0; i < tuning::kReviewHalvesFrom + tuning::kReviewHalvesFrom / 2; ++i) {
        // Every 997th number has wrong check digits; every 1000th turnover is too small.
        const int base = i * 7, check = 97 - base % 97;
        const bool bad = i % 997 == 0, small = i % 1000 == 1;
        char vat[16];
        // A wrong number gets the next value, with 97 going round to 1, so it stays in range but
        // differs from the right one. The zeros in front give every number ten digits, so code
        // order is the order of i.
        std::snprintf(vat, sizeof vat, "%08d%02d", base, bad ? check % 97 + 1 : check);
        clients.UpdateDetail("BE", vat, "", "", Cents(small ? 100 : 30000), Cents(0));
        below += small ? 1 : 0;
        // A client under the threshold is not put in the listing, so a wrong number is not
        // expected to be reported for it.
        if (bad && !small)
            expected.push_back(std::string("BE") + vat);
        last = vat;
    }
    // The last client again, under a code with a blank that sorts it first.
    clients.UpdateDetail("BE", " " + last, "", "", Cents(30000), Cents(0));
    // The number with the blank is itself refused, and as the first of all.
    expected.insert(expected.begin(), "BE " + last);
    std::vector<TProblem> problems = m.Check();
    std::vector<std::string> refused;
    for (const TProblem& p : problems)
        if (p.Id == TProblemId::ClientVatNumberCheck || p.Id == TProblemId::ClientVatNumberForm)
            refused.push_back(p.ClientCode);
    // A half that reported before its turn would upset this order.
    EXPECT_EQ(refused, expected);
    ASSERT_GE(problems.size(), 2u);
    // The two findings about the declaration as a whole come after those of the single clients.
    EXPECT_EQ(problems[problems.size() - 2].Id, TProblemId::ClientsBelowThreshold);
    // Each small client has 1,00 euro, so the total in euro equals the count. Had the halves been
    // counted apart, there would be two notices with smaller numbers.
    EXPECT_EQ(problems[problems.size() - 2].Values,
              (std::vector<std::string>{std::to_string(below), std::to_string(below) + ",00"}));
    EXPECT_EQ(problems.back().Id, TProblemId::DuplicateClient);
    EXPECT_EQ(problems.back().Values, (std::vector<std::string>{"BE " + last, "BE" + last}));
}

TEST(ModelCheckTest, UploadLimits) {
    TModel m(dtVatList);
    // Each round needs a new code. The years run from 2000 to 2024 and every 25 rounds one more
    // blank follows: i = 25 gives 2000 and one blank, i = 999 gives 2024 and 39 blanks. With the
    // 2025 of the valid model that makes 1000.
    for (int i = 1; i < 1000; ++i)
        m.Declaration("0403002237", std::to_string(2000 + i % 25) + std::string(i / 25, ' '));
    m.List.GetDeclaration(1).Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(30000),
                                                      Cents(0));
    // Had two codes been the same, there would be fewer declarations and the limit might not be
    // reached.
    ASSERT_EQ(m.List.Count(), 1000);
    std::vector<TProblem> problems = m.Check();
    ASSERT_FALSE(problems.empty());
    // The problem about the whole set comes before those of the single declarations.
    EXPECT_EQ(problems[0].Id, TProblemId::TooManyDeclarations);

    // The limit itself is still allowed; the first byte above it is refused.
    EXPECT_TRUE(CheckContainerSize(kMaxContainerBytes).empty());
    std::vector<TProblem> large = CheckContainerSize(kMaxContainerBytes + 1);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].Kind, TProblemKind::Refused);
    EXPECT_EQ(large[0].Values, std::vector<std::string>{"21"});
}

// Random models from pools of good and bad values: every model without refusing problems
// gives a document the schema accepts, and every document the schema refuses was flagged.
TEST(ModelCheckTest, GeneratedModelsAgreeWithThePublishedSchema) {
    std::string shared = test::SharedDirForPublishedTest();
    if (shared.empty())
        GTEST_SKIP() << "no shared schemas";
    // Each pool: the good values, then the bad ones; a field takes a good value mostly.
    struct TPool {
        std::vector<std::string> Good, Bad;
    };
    // The bad values include some that only the check objects to, such as wrong check digits, and
    // others that the schema refuses as well.
    const TPool vats{{"0403002237", "1000003682", "0876543270"},
                     {"0403002238", "403002237", "04030022 7", "2000000042"}};
    const TPool years{{"2025", "2012", "0999"}, {"20251", "", "abcd"}};
    const TPool periods{{"332025", "032025", "002025", "122012"},
                        {"132025", "352025", "3", "00202"}};
    const TPool countries{{"NL", "DE", "EL", "LU"}, {"XI", "GR", "BE", "nl", ""}};
    const TPool intraVats{{"123456789B01", "123456789", "12 34"},
                          {"1234567890123", "NL123456789", " "}};
    const TPool codes{{"", "L", "S", "T"}, {"X", " T", "l"}};
    const TPool mails{{"info@dupont.be", "x@y.museum", "a.b-c_d@e-f.g.nl"},
                      {"", "a@b", "a b@c.de", "x@y.c0m"}};
    const TPool phones{{"02 123 45 67", "+32 2 123", "", "(02)123"}, {"tel", std::string(22, '9')}};
    const std::vector<std::int64_t> goodAmounts = {30000, -2500, 9'999'999'999'999};
    const std::vector<std::int64_t> badAmounts = {10'000'000'000'000, -10'000'000'000'000};
    // A fixed seed, so the generator gives the same numbers in each run and a failure can be
    // looked into again.
    std::mt19937 random(20261215);
    auto choose = [&](const auto& good, const auto& bad) {
        // A model without clients already takes six values from the pools, and 0.94 to the sixth
        // power is about 0.69. Clients lower that chance further, so a larger share of bad values
        // would soon leave hardly any valid models.
        if (random() % 100 < 94)
            return good[random() % good.size()];
        return bad[random() % bad.size()];
    };
    auto pick = [&](const TPool& pool) { return choose(pool.Good, pool.Bad); };
    auto amount = [&] { return Cents(choose(goodAmounts, badAmounts)); };

    test::TTempDir dir;
    // Kept by type, because one run of xmllint checks all its files against one schema.
    std::map<TDeclType, std::vector<std::pair<std::string, bool>>> files; // file, flagged
    for (int i = 0; i < 240; ++i) {
        // Even numbers are client listings, odd ones intra-community listings: 120 of each.
        TDeclType type = i % 2 ? dtVatIntra : dtVatList;
        TModel m(type, false);
        m.Sender.ExpMail = pick(mails);
        m.Sender.ExpPhon = pick(phones);
        for (int d = 0; d < 2; ++d) {
            TDeclObj& decl =
                m.Declaration(pick(vats), type == dtVatList ? pick(years) : pick(periods));
            // From 0 to 2 clients. Zero matters for the intra listing, where having no clients is
            // a problem in itself.
            int clients = static_cast<int>(random() % 3);
            for (int c = 0; c < clients; ++c) {
                if (type == dtVatList)
                    decl.Declaration.UpdateDetail(random() % 50 ? "BE" : "NL", pick(vats), "", "",
                                                  amount(), amount());
                else
                    decl.Declaration.UpdateDetail(pick(countries), pick(intraVats),
                                                  random() % 4 ? "" : pick(periods), pick(codes),
                                                  TMoney(), amount());
            }
        }
        std::vector<TProblem> problems = m.Check();
        // Northern Ireland is added by hand: the check does not count it among the refusing
        // problems, yet this schema does refuse it.
        bool flagged = HasRefusingProblem(problems) ||
                       std::any_of(problems.begin(), problems.end(), [](const TProblem& p) {
                           return p.Id == TProblemId::IntraCountryNewRelease;
                       });
        std::string name = "m" + std::to_string(i) + ".xml";
        // Flagged models are written too, since the schema's verdict on them is counted below.
        dir.Write(name, m.Document());
        files[type].emplace_back(name, flagged);
    }

    int passed = 0, refused = 0;
    for (const auto& [type, list] : files) {
        std::string schema =
            shared + (type == dtVatIntra ? "/xsd/NewICO-in_v0_9.xsd" : "/xsd/NewLK-in_v0_9.xsd");
        std::vector<std::string> arguments{"--noout", "--nonet", "--schema", schema};
        for (const auto& [name, flagged] : list)
            arguments.push_back(dir.File(name));
        // One run for the 120 files of a type; the answers are then looked up by file name.
        test::TXmllintRun run = test::RunXmllint(arguments);
        for (const auto& [name, flagged] : list) {
            bool valid = run.Validates(dir.File(name));
            (valid ? passed : refused) += 1;
            // Only this direction is a fault. A flagged document may well pass the schema, for
            // instance with wrong check digits, but one that is not flagged must pass.
            if (!flagged) {
                EXPECT_TRUE(valid) << name << " passed the check but not the schema";
            }
        }
    }
    // The pools give both outcomes in numbers.
    EXPECT_GT(passed, 20);
    // If nearly all documents went the same way, the loop above would prove little. Of the 240,
    // more than 20 must fall on each side.
    EXPECT_GT(refused, 20);
}

} // namespace
} // namespace lisvert
