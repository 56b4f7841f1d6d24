/*
 * Tests the check of clients' VAT numbers at VIES without a window: collecting distinct numbers
 * from declarations, asking for them one by one, and wording the results, the summary and the
 * question beforehand. A fake service holds an answer per number or one for the rest, and records
 * what it receives with the time. The tests compare that record with the results and the progress
 * events, and so see what was asked, in which order and how long after the previous request.
 * Pauses are zero unless a test measures them. A cache carries answers from one check to the next
 * where a test passes one.
 */
#include "sender/ClientVatCheck.h"

#include "model/Tr.h"
#include "sender/FakeVies.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

namespace lisvert {
namespace {

using namespace std::chrono_literals;
using test::TFakeVies;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TMoney Cents(std::int64_t cents) {
    return TMoney::FromCents(cents);
}

TClientVatKey Key(std::string country, std::string number) {
    return {std::move(country), std::move(number)};
}

TFakeVies::TAnswer Valid(const std::string& name) {
    return {200,
            TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", name),
                                      TFakeVies::Element("address", "KERKSTRAAT 1\n9000 GENT"))};
}

// VIES puts "---" where it has no name or address; the check must turn that into an empty name.
TFakeVies::TAnswer Invalid() {
    return {200, TFakeVies::CheckVatAnswer(false, TFakeVies::Element("name", "---"),
                                           TFakeVies::Element("address", "---"))};
}

// SOAP 1.1 sends a fault with HTTP status 500, so that status alone does not mean that the service
// is silent: the code in the body decides.
TFakeVies::TAnswer Fault(std::string_view code) {
    return {500, TFakeVies::Fault(code)};
}

// "NL812345678B01" for each post, in order.
std::vector<std::string> Asked(const TFakeVies& vies) {
    std::vector<std::string> asked;
    for (const TFakeVies::TRequest& post : vies.Posts())
        asked.push_back(post.Country + post.Number);
    return asked;
}

// Holds a fake service and options without pauses. A number for which a test sets no answer is
// answered as valid.
class ClientVatCheckTest : public testing::Test {
protected:
    TFakeVies Vies;
    TClientVatCheckOptions Options;

    void SetUp() override {
        Options.Vies = Vies.Options();
        Options.Pause = 0ms;
        Options.BusyPause = 0ms;
    }
    // Runs a check without a cache, so that each call asks its numbers afresh. Tests of what is
    // remembered call the overload with a cache themselves.
    TClientVatCheckRun Check(const std::vector<TClientVatKey>& keys, std::stop_token stop = {},
                             const TClientVatCheckEvents& events = {}) {
        return CheckClientVatNumbers(keys, Options, stop, events);
    }
};

TEST(ClientVatNumbersTest, DistinctNumbersOfTheDeclarations) {
    TDeclList decls;
    TDeclObj& first = decls.FindOrAddCode("3320250403002237");
    // The same number on two lines of one declaration, under L and S, counts once.
    first.Declaration.UpdateDetail("NL", "812345678B01", "", "L", {}, Cents(100));
    first.Declaration.UpdateDetail("NL", "812345678B01", "", "S", {}, Cents(100));
    first.Declaration.UpdateDetail("DE", "123 456 789", "322025", "L", {}, Cents(100));
    TDeclObj& second = decls.FindOrAddCode("3320250202239951");
    // Small letters, dots, hyphens and spaces do not make another number: "nl" with
    // "8123.45.678.b01" becomes NL 812345678B01, the number already found above.
    second.Declaration.UpdateDetail("nl", "8123.45.678.b01", "", "L", {}, Cents(100));
    second.Declaration.UpdateDetail("DE", "123-456-789 ", "", "L", {}, Cents(100));
    // A line without a number is kept, so that the check can report the number as missing.
    second.Declaration.UpdateDetail("AT", "", "", "L", {}, Cents(100));
    // Six lines give three keys, ordered by country and not by where they were found.
    EXPECT_THAT(CollectClientVatNumbers(dtVatIntra, decls, false),
                ElementsAre(Key("AT", ""), Key("DE", "123456789"), Key("NL", "812345678B01")));

    TDeclList clients;
    TDeclObj& year = clients.FindOrAddCode("20250403002237");
    // 300.00 here and 500.00 under the other declaration, with and without dots: one client.
    year.Declaration.UpdateDetail("BE", "0876.543.270", "", "", Cents(30000), Cents(6300));
    // Exactly 250.00 is still included, and one cent less on the next line is not.
    year.Declaration.UpdateDetail("BE", "0202239951", "", "", Cents(25000), Cents(0));
    year.Declaration.UpdateDetail("BE", "0417497106", "", "", Cents(24999), Cents(0)); // left out
    TDeclObj& other = clients.FindOrAddCode("20250202239951");
    other.Declaration.UpdateDetail("BE", "0876543270", "", "", Cents(50000), Cents(0));
    EXPECT_THAT(CollectClientVatNumbers(dtVatList, clients, true),
                ElementsAre(Key("BE", "0202239951"), Key("BE", "0876543270")));
    // Without the flag the client listing yields nothing, whereas the intra-Community declarations
    // above gave their numbers without it. An unknown kind of declaration yields nothing even with
    // the flag.
    EXPECT_THAT(CollectClientVatNumbers(dtVatList, clients, false), ElementsAre());
    EXPECT_THAT(CollectClientVatNumbers(dtUnknown, decls, true), ElementsAre());
}

TEST_F(ClientVatCheckTest, AnswersPerNumberWithProgress) {
    Vies.SetAnswersFor("0403002237", {Valid("NV VOORBEELD")});
    Vies.SetAnswersFor("812345678B01", {Invalid()});
    Vies.SetAnswersFor("123456789", {Valid("---")}); // the member state withholds the name
    std::vector<TClientVatProgress> progress;
    std::vector<std::string> announced;
    TClientVatCheckEvents events;
    // Both callbacks only collect; the order and the counts are compared after the check has
    // returned.
    events.OnProgress = [&](const TClientVatProgress& p) { progress.push_back(p); };
    events.OnResult = [&](const TClientVatResult& r) { announced.push_back(ClientVatText(r.Key)); };

    TClientVatCheckRun run = Check(
        {Key("BE", "0403002237"), Key("NL", "812345678B01"), Key("DE", "123456789")}, {}, events);

    EXPECT_FALSE(run.Stopped);
    ASSERT_EQ(run.Results.size(), 3u);
    EXPECT_EQ(run.Results[0].Status, TClientVatStatus::Valid);
    // The legal form NV moves from the front of the name to the end.
    EXPECT_EQ(run.Results[0].Name, "VOORBEELD NV");
    EXPECT_EQ(run.Results[0].Reason, TClientVatReason::None);
    EXPECT_EQ(run.Results[1].Status, TClientVatStatus::Invalid);
    // The "---" of an invalid number is not shown as a name.
    EXPECT_EQ(run.Results[1].Name, "");
    EXPECT_EQ(run.Results[2].Status, TClientVatStatus::Valid);
    EXPECT_EQ(run.Results[2].Name, "");
    EXPECT_THAT(Asked(Vies), ElementsAre("BE0403002237", "NL812345678B01", "DE123456789"));
    EXPECT_THAT(announced, ElementsAre("BE0403002237", "NL812345678B01", "DE123456789"));
    // Progress is reported before a number is asked, with the count of those already done. Three
    // numbers therefore give 0, 1 and 2, and a window that wants to show the last as done must use
    // the result.
    ASSERT_EQ(progress.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(progress[i].Done, i);
        EXPECT_EQ(progress[i].Total, 3);
        EXPECT_EQ(progress[i].Current, run.Results[i].Key);
        EXPECT_EQ(progress[i].Retry, 0);
    }
    // One client for the whole check: the WSDL is read once.
    EXPECT_EQ(Vies.Requests().size(), 4u);
}

// What failed reads as a sentence; the fault code or the library's text, and the address asked,
// are kept as the detail.
TEST_F(ClientVatCheckTest, FaultsAndFailuresReadAsSentencesWithTheTechnicalTextAsDetail) {
    // Without retries the faults for a busy service are reported at once, and their texts do not
    // mention new attempts.
    Options.BusyRetries = 0;
    const std::string later = " Probeer het later opnieuw.";
    struct TCase {
        const char* What;
        TFakeVies::TAnswer Answer;
        TClientVatStatus Status;
        TClientVatReason Reason;
        std::string Text;
        std::string Detail; // a part of the detail, besides the endpoint's address
    };
    // Only INVALID_INPUT makes the number itself not askable; the other cases leave it open, so
    // that it can be asked later. A fault is recognised by its body under HTTP 200 too, and an
    // unknown code is kept in the detail. The last answer is a well-formed envelope whose response
    // is empty, and the detail names the first element found missing.
    const TCase cases[] = {
        {"INVALID_INPUT", Fault("INVALID_INPUT"), TClientVatStatus::NotAskable,
         TClientVatReason::InvalidInput,
         "VIES weigerde de vraag: de landcode of het nummer is niet geldig.", "INVALID_INPUT"},
        {"SERVICE_UNAVAILABLE", Fault("SERVICE_UNAVAILABLE"), TClientVatStatus::NotAnswered,
         TClientVatReason::ServiceUnavailable, "VIES is tijdelijk niet beschikbaar." + later,
         "SERVICE_UNAVAILABLE"},
        {"MS_UNAVAILABLE", Fault("MS_UNAVAILABLE"), TClientVatStatus::NotAnswered,
         TClientVatReason::MemberStateUnavailable,
         "De btw-dienst van lidstaat NL antwoordt niet of is niet beschikbaar." + later,
         "MS_UNAVAILABLE"},
        {"TIMEOUT", Fault("TIMEOUT"), TClientVatStatus::NotAnswered, TClientVatReason::Timeout,
         "VIES kreeg niet op tijd antwoord van de btw-dienst van lidstaat NL." + later, "TIMEOUT"},
        {"MS_MAX_CONCURRENT_REQ", Fault("MS_MAX_CONCURRENT_REQ"), TClientVatStatus::NotAnswered,
         TClientVatReason::MemberStateBusy,
         "De btw-dienst van lidstaat NL krijgt te veel vragen tegelijk." + later,
         "MS_MAX_CONCURRENT_REQ"},
        {"GLOBAL_MAX_CONCURRENT_REQ", Fault("GLOBAL_MAX_CONCURRENT_REQ"),
         TClientVatStatus::NotAnswered, TClientVatReason::ServiceBusy,
         "VIES krijgt te veel vragen tegelijk." + later, "GLOBAL_MAX_CONCURRENT_REQ"},
        {"fault with HTTP 200",
         {200, TFakeVies::Fault("MS_UNAVAILABLE")},
         TClientVatStatus::NotAnswered,
         TClientVatReason::MemberStateUnavailable,
         "De btw-dienst van lidstaat NL antwoordt niet of is niet beschikbaar." + later,
         "MS_UNAVAILABLE"},
        {"unknown fault", Fault("NEW_FAULT"), TClientVatStatus::NotAnswered,
         TClientVatReason::OtherFault,
         "VIES antwoordde met een fout die dit programma niet kent." + later, "NEW_FAULT"},
        {"HTTP error",
         {503, ""},
         TClientVatStatus::NotAnswered,
         TClientVatReason::NoAnswer,
         "VIES is niet bereikbaar." + later,
         "HTTP-status 503"},
        {"not SOAP",
         {200, "<html/>", "text/html"},
         TClientVatStatus::NotAnswered,
         TClientVatReason::NoAnswer,
         "Het antwoord van VIES kon niet gelezen worden." + later,
         "het is geen SOAP 1.1-envelop"},
        {"answer without valid",
         {200, "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"
               "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:"
               "types\"/></env:Body></env:Envelope>"},
         TClientVatStatus::NotAnswered,
         TClientVatReason::NoAnswer,
         "Het antwoord van VIES kon niet gelezen worden." + later,
         "element \"countryCode\" ontbreekt"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Vies.SetAnswer(c.Answer);
        // A check of its own for each case: within one check, NL would no longer be asked after
        // MS_UNAVAILABLE, and the cases after it would get the wrong reason.
        TClientVatCheckRun run = Check({Key("NL", "812345678B01")});
        ASSERT_EQ(run.Results.size(), 1u);
        const TClientVatResult& result = run.Results[0];
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Reason, c.Reason);
        EXPECT_EQ(result.Text, c.Text);
        EXPECT_THAT(result.Detail, HasSubstr(c.Detail));
        // The detail names the address the question was sent to, also where an answer did come
        // back.
        EXPECT_THAT(result.Detail, HasSubstr(Vies.EndpointUrl()));
        EXPECT_EQ(result.Name, "");
    }
}

TEST_F(ClientVatCheckTest, PublishedFaultMessages) {
    // The published messages lie outside the tests' own data; where the folder is absent the test
    // is skipped and does not fail.
    std::string shared = test::SharedDirForPublishedTest();
    if (shared.empty())
        GTEST_SKIP() << "no shared folder";
    Options.BusyRetries = 0;
    for (const char* fault : {"INVALID_INPUT", "SERVICE_UNAVAILABLE", "MS_UNAVAILABLE", "TIMEOUT",
                              "MS_MAX_CONCURRENT_REQ", "GLOBAL_MAX_CONCURRENT_REQ"}) {
        SCOPED_TRACE(fault);
        Vies.SetAnswer(
            {500, test::ReadFile(shared + "/vies/messages/fault-" + std::string(fault) + ".xml")});
        TClientVatCheckRun run = Check({Key("NL", "812345678B01")});
        ASSERT_EQ(run.Results.size(), 1u);
        // The code belongs in the detail and not in the sentence for the user. OtherFault would
        // mean that the check did not recognise a published code.
        EXPECT_THAT(run.Results[0].Detail, HasSubstr(fault));
        EXPECT_THAT(run.Results[0].Text, Not(HasSubstr(fault)));
        EXPECT_NE(run.Results[0].Reason, TClientVatReason::OtherFault);
    }
}

TEST_F(ClientVatCheckTest, NumbersThatCannotBeAskedAreReportedWithoutARequest) {
    struct TCase {
        TClientVatKey Key;
        TClientVatReason Reason;
        std::string Text;
    };
    // An empty number has a reason of its own and is not reported as a wrong form. "8" is one
    // character short of the minimum of 2, and "NL812345678B01", with the country repeated in the
    // number, has 14 where 12 is the maximum. "12/345" and the number ending in a UTF-8 é have a
    // fitting length and are refused for their characters.
    const TCase cases[] = {
        {Key("NL", ""), TClientVatReason::EmptyNumber, "Het btw-nummer ontbreekt."},
        {Key("GR", "123456789"), TClientVatReason::UnknownCountry,
         "De landcode \"GR\" is geen lidstaat"},
        {Key("GB", "123456789"), TClientVatReason::UnknownCountry, "\"GB\""},
        {Key("", "123456789"), TClientVatReason::UnknownCountry,
         "De landcode van het btw-nummer "
         "ontbreekt."},
        {Key("NL", "8"), TClientVatReason::NumberForm, "2 tot 12 letters en cijfers"},
        {Key("NL", "NL812345678B01"), TClientVatReason::NumberForm, "\"NL812345678B01\""},
        {Key("FR", "12/345"), TClientVatReason::NumberForm, "\"12/345\""},
        {Key("DE", "12345678\xC3\xA9"), TClientVatReason::NumberForm, "niet nakijken"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(ClientVatText(c.Key));
        TClientVatCheckRun run = Check({c.Key});
        ASSERT_EQ(run.Results.size(), 1u);
        EXPECT_EQ(run.Results[0].Status, TClientVatStatus::NotAskable);
        EXPECT_EQ(run.Results[0].Reason, c.Reason);
        EXPECT_THAT(run.Results[0].Text, HasSubstr(c.Text));
    }
    // Not even the WSDL was fetched: the list of requests would hold that as well.
    EXPECT_THAT(Vies.Requests(), ElementsAre());
    // The edges of what may be asked.
    Check({Key("EL", "12"), Key("XI", "123456789012"), Key("ES", "X1234567*")});
    // Two and twelve characters are both allowed, and so is an asterisk. Greece is asked as EL,
    // while GR was refused above.
    EXPECT_THAT(Asked(Vies), ElementsAre("EL12", "XI123456789012", "ESX1234567*"));
}

TEST_F(ClientVatCheckTest, SlowAnswerIsLeftAtTheTimeLimitOfItsOwnRequest) {
    // Each request gets the whole limit: a slow first one leaves the next one its own time.
    Options.Vies = Vies.Options(700ms);
    // The first answer takes 20 s against a limit of 700 ms; the second takes 300 ms. With one
    // limit for the whole check, the first would have used it up and the second would fail too.
    Vies.SetAnswersFor("111111111", {{200, Valid("A").Body, "text/xml", "", 20s}});
    Vies.SetAnswersFor("222222222", {{200, Valid("B").Body, "text/xml", "", 300ms}});
    TClientVatCheckRun run = Check({Key("DE", "111111111"), Key("DE", "222222222")});
    ASSERT_EQ(run.Results.size(), 2u);
    EXPECT_EQ(run.Results[0].Status, TClientVatStatus::NotAnswered);
    EXPECT_EQ(run.Results[0].Reason, TClientVatReason::NoAnswer);
    EXPECT_EQ(run.Results[0].Text, "VIES antwoordde niet op tijd. Probeer het later opnieuw.");
    // The sentence for the user is Dutch, while the detail keeps the library's own words.
    EXPECT_THAT(run.Results[0].Detail, HasSubstr("timed out"));
    EXPECT_EQ(run.Results[1].Status, TClientVatStatus::Valid);
    EXPECT_EQ(run.Results[1].Name, "B");
}

TEST_F(ClientVatCheckTest, UnreachableOrInsecureServiceIsNotAnswered) {
    TViesOptions gone;
    {
        // The block ends the fake, and its port with it, while the copied options still hold the
        // address.
        TFakeVies closed; // a port that nothing listens on any more
        gone = closed.Options();
    }
    // A server that does not speak TLS where TLS is asked for.
    TViesOptions plain = Vies.Options();
    // Replaces the four characters of "http", leaving host, port and path as they are, so the
    // client starts TLS with a server that answers in plain text.
    plain.WsdlLocation.replace(0, 4, "https");
    const std::tuple<const char*, TViesOptions, std::string> cases[] = {
        {"refused connection", gone, "VIES is niet bereikbaar. Probeer het later opnieuw."},
    // Schannel under Wine waits for the server's TLS answer until the time limit instead of
    // refusing the plain one; that case is one for real Windows.
#ifndef _WIN32
        {"no TLS", plain,
         "Er kon geen beveiligde verbinding met VIES gemaakt worden. Probeer het later opnieuw."},
#endif
    };
    for (const auto& [what, vies, text] : cases) {
        SCOPED_TRACE(what);
        Options.Vies = vies;
        TClientVatCheckRun run = Check({Key("DE", "111111111")});
        ASSERT_EQ(run.Results.size(), 1u);
        EXPECT_EQ(run.Results[0].Status, TClientVatStatus::NotAnswered);
        EXPECT_EQ(run.Results[0].Reason, TClientVatReason::NoAnswer);
        EXPECT_EQ(run.Results[0].Text, text);
        // The WSDL is the first thing read, so its address is the one in the detail, not that of
        // the endpoint.
        EXPECT_THAT(run.Results[0].Detail, HasSubstr(vies.WsdlLocation));
    }
}

TEST_F(ClientVatCheckTest, PauseBetweenRequestsIsHonoured) {
    Options.Pause = 80ms;
    // Two of the five get no request: "1" is too short and GR is not accepted. They stand before
    // and between the others, to show that they do not shorten the pause between real requests.
    Check({Key("NL", "1"), Key("NL", "11"), Key("GR", "22"), Key("NL", "33"), Key("NL", "44")});
    std::vector<TFakeVies::TRequest> posts = Vies.Posts();
    ASSERT_EQ(posts.size(), 3u); // "1" and the GR number are not asked
    // Measured where the requests arrive. Only the lower bound is tested, because a slow machine
    // may add any delay.
    for (std::size_t i = 1; i < posts.size(); ++i)
        EXPECT_GE(posts[i].Received - posts[i - 1].Received, Options.Pause) << i;
}

TEST_F(ClientVatCheckTest, BusyServiceIsAskedAgainAfterLongerWaits) {
    Options.Pause = 10ms;
    Options.BusyPause = 40ms;
    Options.BusyRetries = 2;
    // Both busy codes lead to a new try, whether the member state or VIES itself is overloaded,
    // and the third try succeeds. The second number has one answer, which serves for all its
    // tries.
    Vies.SetAnswersFor("111111111", {Fault("MS_MAX_CONCURRENT_REQ"),
                                     Fault("GLOBAL_MAX_CONCURRENT_REQ"), Valid("A")});
    Vies.SetAnswersFor("222222222", {Fault("GLOBAL_MAX_CONCURRENT_REQ")});
    std::vector<int> retries;
    TClientVatCheckEvents events;
    events.OnProgress = [&](const TClientVatProgress& p) { retries.push_back(p.Retry); };
    TClientVatCheckRun run = Check({Key("DE", "111111111"), Key("DE", "222222222")}, {}, events);

    ASSERT_EQ(run.Results.size(), 2u);
    EXPECT_EQ(run.Results[0].Status, TClientVatStatus::Valid);
    EXPECT_EQ(run.Results[1].Status, TClientVatStatus::NotAnswered);
    EXPECT_EQ(run.Results[1].Reason, TClientVatReason::ServiceBusy);
    EXPECT_THAT(run.Results[1].Text, HasSubstr("ook na 2 nieuwe pogingen"));
    // Progress is reported for each try, with the count starting again at 0 for a new number. One
    // first try and two retries for two numbers make the six requests below.
    EXPECT_THAT(retries, ElementsAre(0, 1, 2, 0, 1, 2));
    std::vector<TFakeVies::TRequest> posts = Vies.Posts();
    ASSERT_EQ(posts.size(), 6u);
    // Waits of 40 and 80 ms before the tries again; the plain pause before a new number.
    const std::chrono::milliseconds waits[] = {40ms, 80ms, 10ms, 40ms, 80ms};
    // The wait at index i - 1 is the one between request i - 1 and request i. The third, 10 ms,
    // lies between the two numbers: the longer waits of the first do not carry over.
    for (std::size_t i = 1; i < posts.size(); ++i)
        EXPECT_GE(posts[i].Received - posts[i - 1].Received, waits[i - 1]) << i;
}

TEST_F(ClientVatCheckTest, UnavailableMemberStateIsNotAskedAgainInTheSameCheck) {
    // Only the first DE number has this answer; the second would be valid if it were asked.
    Vies.SetAnswersFor("111111111", {Fault("MS_UNAVAILABLE")});
    TClientVatCheckRun run =
        Check({Key("DE", "111111111"), Key("DE", "222222222"), Key("NL", "333333333B01")});
    // The skipped number still gets a result, so that the user can see why it has no answer.
    ASSERT_EQ(run.Results.size(), 3u);
    EXPECT_EQ(run.Results[1].Status, TClientVatStatus::NotAnswered);
    EXPECT_EQ(run.Results[1].Reason, TClientVatReason::MemberStateSkipped);
    EXPECT_THAT(run.Results[1].Text, HasSubstr("Niet gevraagd: de btw-dienst van lidstaat DE"));
    // Another member state is not affected by the one that is down.
    EXPECT_EQ(run.Results[2].Status, TClientVatStatus::Valid);
    EXPECT_THAT(Asked(Vies), ElementsAre("DE111111111", "NL333333333B01"));
}

// Once the service is silent, the numbers left are neither asked nor counted as done: they get
// no result and no progress, so that a later check asks them.
TEST_F(ClientVatCheckTest, CheckEndsAfterTheServiceIsSilentSeveralTimesInARow) {
    // The answer for the numbers that have none of their own below.
    Vies.SetAnswer({503, ""});
    Vies.SetAnswersFor("33", {Valid("C")});
    Vies.SetAnswersFor("44", {Fault("MS_UNAVAILABLE")}); // an answer about one member state
    // The check ends after three silences in a row. 11 and 22 are two, and the answer for 33
    // starts the count again. The fault for 44 comes from VIES itself and is no silence: if it
    // counted, the check would end at 66. So 55, 66 and 77 are the three, and 88 and 99 are left.
    const std::vector<TClientVatKey> keys = {Key("NL", "11"), Key("NL", "22"), Key("NL", "33"),
                                             Key("DE", "44"), Key("NL", "55"), Key("NL", "66"),
                                             Key("NL", "77"), Key("GR", "88"), Key("NL", "99")};
    std::vector<int> progress;
    TClientVatCheckEvents events;
    events.OnProgress = [&](const TClientVatProgress& p) { progress.push_back(p.Done); };
    TViesAnswerCache cache;
    TClientVatCheckRun run = CheckClientVatNumbers(keys, cache, Options, {}, events);
    EXPECT_TRUE(run.GaveUp);
    EXPECT_FALSE(run.Stopped);
    EXPECT_THAT(Asked(Vies), ElementsAre("NL11", "NL22", "NL33", "DE44", "NL55", "NL66", "NL77"));
    ASSERT_EQ(run.Results.size(), 7u);
    EXPECT_EQ(run.Results[6].Reason, TClientVatReason::NoAnswer);
    EXPECT_THAT(progress, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // GR 88 would have needed no request, but it comes after the end and gets no result either.
    EXPECT_EQ(cache.Find(Key("GR", "88")), nullptr);
    // All but 33, in the order given: those asked without an answer come back together with those
    // that were not reached.
    EXPECT_THAT(cache.ToAsk(keys),
                ElementsAre(Key("NL", "11"), Key("NL", "22"), Key("DE", "44"), Key("NL", "55"),
                            Key("NL", "66"), Key("NL", "77"), Key("GR", "88"), Key("NL", "99")));

    // Silence on the last number leaves nothing unasked: the check ran to its end.
    Vies.SetAnswersFor("33", {{503, ""}});
    // Three silences again, as many as ended the check above, but with no number left after them.
    EXPECT_FALSE(Check({Key("NL", "11"), Key("NL", "22"), Key("NL", "33")}).GaveUp);
}

TEST_F(ClientVatCheckTest, StopBetweenRequestsEndsThePauseAndAsksNoMore) {
    Options.Pause = 60s;
    std::stop_source stop;
    TClientVatCheckEvents events;
    // Asks for the stop while the first result is being handed over, so before the pause of 60 s
    // begins.
    events.OnResult = [&](const TClientVatResult&) { stop.request_stop(); };
    auto start = std::chrono::steady_clock::now();
    TClientVatCheckRun run =
        Check({Key("DE", "111111111"), Key("DE", "222222222")}, stop.get_token(), events);
    // A pause that did not listen to the stop would take the full 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, Options.Pause / 2); // not waited out
    EXPECT_TRUE(run.Stopped);
    // The result that was already there is kept; a stop does not discard earlier answers.
    ASSERT_EQ(run.Results.size(), 1u);
    EXPECT_EQ(run.Results[0].Status, TClientVatStatus::Valid);
    EXPECT_THAT(Asked(Vies), ElementsAre("DE111111111"));
}

TEST_F(ClientVatCheckTest, StopBreaksOffTheRequestInFlight) {
    // Above the 30 s of the answer, so that the time limit cannot be what ends the request.
    Options.Vies = Vies.Options(60s);
    Vies.SetAnswer({200, Valid("A").Body, "text/xml", "", 30s});
    std::stop_source stop;
    // The check blocks this thread, so another one has to ask for the stop. It waits until the
    // request has arrived; an earlier stop would find nothing in flight.
    std::thread canceller([&] {
        while (Vies.Posts().empty())
            std::this_thread::sleep_for(5ms);
        stop.request_stop();
    });
    auto start = std::chrono::steady_clock::now();
    TClientVatCheckRun run =
        Check({Key("DE", "111111111"), Key("DE", "222222222")}, stop.get_token());
    auto took = std::chrono::steady_clock::now() - start;
    // Joined after the time was taken, so that the thread's end is not measured, and before it
    // goes out of scope, since destroying a thread that is not joined ends the program.
    canceller.join();
    EXPECT_LT(took, 15s); // the answer would have come after 30 s
    EXPECT_TRUE(run.Stopped);
    EXPECT_THAT(run.Results, ElementsAre()); // the number broken off has no result
    EXPECT_EQ(Vies.Posts().size(), 1u);
}

TEST_F(ClientVatCheckTest, CacheAsksOnlyWhatIsNotKnownYet) {
    TViesAnswerCache cache;
    // Each list is used up in order, one answer per request: the first check gets the fault, the
    // second the valid answer.
    Vies.SetAnswersFor("111111111B01", {Fault("SERVICE_UNAVAILABLE"), Valid("N")});
    Vies.SetAnswersFor("U11111111", {Fault("MS_UNAVAILABLE"), Valid("A")});
    Vies.SetAnswersFor("333333333", {Invalid()});
    const std::vector<TClientVatKey> keys = {Key("NL", "111111111B01"), Key("BE", "0403002237"),
                                             Key("AT", "U11111111"), Key("DE", "333333333"),
                                             Key("GR", "1")};
    CheckClientVatNumbers(keys, cache, Options);
    // Failures are stored too, so that they can be shown; being in the cache does not mean that a
    // number is settled.
    EXPECT_EQ(cache.Count(), 5);
    EXPECT_EQ(cache.Find(Key("AT", "U11111111"))->Status, TClientVatStatus::NotAnswered);
    EXPECT_EQ(cache.Find(Key("NL", "111111111B01"))->Status, TClientVatStatus::NotAnswered);
    EXPECT_EQ(cache.Find(Key("GR", "1"))->Status, TClientVatStatus::NotAskable);
    // Only a number without an answer is asked again. Valid, invalid and not askable are final,
    // and asking again would not change them.
    EXPECT_THAT(cache.ToAsk(keys), ElementsAre(Key("NL", "111111111B01"), Key("AT", "U11111111")));
    std::size_t before = Vies.Posts().size();

    TClientVatCheckRun second = CheckClientVatNumbers(keys, cache, Options);
    std::vector<std::string> asked = Asked(Vies);
    // Cuts off the requests of the first check and leaves those of the second, in the order of the
    // keys.
    EXPECT_THAT(std::vector<std::string>(asked.begin() + static_cast<long>(before), asked.end()),
                ElementsAre("NL111111111B01", "ATU11111111"));
    // The results hold what this check asked; what was known before is in the cache alone.
    EXPECT_EQ(second.Results.size(), 2u);
    EXPECT_EQ(cache.Find(Key("AT", "U11111111"))->Name, "A");
    EXPECT_EQ(cache.Find(Key("NL", "111111111B01"))->Name, "N");
    EXPECT_EQ(cache.Find(Key("DE", "333333333"))->Status, TClientVatStatus::Invalid);
    EXPECT_THAT(cache.ToAsk(keys), ElementsAre());
    // With nothing left to ask, a third check returns at once, without results and without a
    // request.
    EXPECT_THAT(CheckClientVatNumbers(keys, cache, Options).Results, ElementsAre());
    EXPECT_EQ(Vies.Posts().size(), before + 2);
}

TEST_F(ClientVatCheckTest, NumberUnderTwoDeclarationsIsAskedOnce) {
    TDeclList decls;
    decls.FindOrAddCode("3320250403002237")
        .Declaration.UpdateDetail("NL", "812345678B01", "", "L", {}, Cents(100));
    decls.FindOrAddCode("3320250202239951")
        .Declaration.UpdateDetail("NL", "8123.4567.8B01", "", "S", {}, Cents(100));
    decls.FindOrAddCode("3320250202239951")
        .Declaration.UpdateDetail("DE", "123456789", "", "L", {}, Cents(100));
    TViesAnswerCache cache;
    // Collecting removes the double, since both spellings become the same key. The order is by
    // country, so DE is asked first although it was added last.
    CheckClientVatNumbers(CollectClientVatNumbers(dtVatIntra, decls, false), cache, Options);
    EXPECT_THAT(Asked(Vies), ElementsAre("DE123456789", "NL812345678B01"));
}

TEST(ClientVatCheckSummaryTest, CountsWhatWasAskedApartFromWhatWasNot) {
    // Takes the counts in the order in which the summary names them.
    auto tally = [](int valid, int invalid, int notAskable, int noAnswer, int notAsked) {
        TClientVatTally t;
        t.Valid = valid;
        t.Invalid = invalid;
        t.NotAskable = notAskable;
        t.NoAnswer = noAnswer;
        t.NotAsked = notAsked;
        return t;
    };
    using End = TClientVatCheckEnd;
    // The counts of a case add up to its total, as 1,200 + 16 + 47,200 = 48,416. Valid and invalid
    // appear together, even when one of them is 0, and are left out when both are; the other
    // groups appear only when they are not 0. A total of 1 takes the singular.
    const std::tuple<std::int64_t, TClientVatTally, End, std::string> cases[] = {
        {3, tally(2, 1, 0, 0, 0), End::Done,
         "VIES-controle van 3 btw-nummers: 2 geldig, 1 niet "
         "geldig."},
        {1, tally(0, 1, 0, 0, 0), End::Done,
         "VIES-controle van 1 btw-nummer: 0 geldig, 1 niet "
         "geldig."},
        {4, tally(1, 1, 1, 1, 0), End::Done,
         "VIES-controle van 4 btw-nummers: 1 geldig, 1 niet geldig; 1 niet na te vragen; 1 "
         "gevraagd, geen antwoord."},
        {468135, tally(0, 0, 0, 3, 468132), End::GaveUp,
         "VIES antwoordt niet meer; VIES-controle van 468.135 btw-nummers gestopt: 3 gevraagd, "
         "geen antwoord; 468.132 niet gevraagd."},
        {48416, tally(1200, 16, 0, 0, 47200), End::Cancelled,
         "VIES-controle van 48.416 btw-nummers geannuleerd: 1.200 geldig, 16 niet geldig; 47.200 "
         "niet gevraagd."},
    };
    for (const auto& [count, t, end, text] : cases)
        EXPECT_EQ(ClientVatCheckSummary(count, t, end), text);

    // The tally takes a member state skipped for not asked, and any other silence for asked.
    TClientVatTally counted;
    // Three results with the same status, told apart by their reason alone.
    for (TClientVatReason reason : {TClientVatReason::MemberStateSkipped,
                                    TClientVatReason::NoAnswer, TClientVatReason::Timeout})
        counted.Add({Key("DE", "1"), TClientVatStatus::NotAnswered, "", reason, "", ""});
    // VIES itself refused this one, so a request was made, yet it counts as not askable because
    // the number is at fault.
    counted.Add(
        {Key("DE", "1"), TClientVatStatus::NotAskable, "", TClientVatReason::InvalidInput, "", ""});
    EXPECT_EQ(counted.NotAsked, 1);
    EXPECT_EQ(counted.NoAnswer, 2);
    EXPECT_EQ(counted.NotAskable, 1);
}

TEST(ClientVatCheckSummaryTest, QuestionSaysHowManyAndHowLongAtLeast) {
    using namespace std::chrono;
    // Durations are rounded down, so that "at least" stays true: 59.999 s is 59 seconds. From an
    // hour on a second unit is added when it is not 0, and what is smaller is dropped: 130 hours
    // and 2 minutes are 5 days and 10 hours, without the minutes.
    const std::pair<milliseconds, const char*> durations[] = {
        {500ms, "500 milliseconden"},
        {1s, "1 seconde"},
        {59s + 999ms, "59 seconden"},
        {minutes(1), "1 minuut"},
        {minutes(5) + 59s, "5 minuten"},
        {hours(1), "1 uur"},
        {hours(13) + minutes(26) + 55s, "13 uur en 26 minuten"},
        {hours(24), "1 dag"},
        {hours(130) + minutes(2), "5 dagen en 10 uur"},
    };
    for (const auto& [duration, text] : durations)
        EXPECT_EQ(DurationForUser(duration), text) << duration.count();

    TClientVatCheckOptions options; // the pause the check keeps
    // The pauses lie between the requests, so there is one fewer than there are numbers: 48,415
    // pauses of 1 s, or 13 hours, 26 minutes and 55 seconds. A single number has no pause. The
    // time the answers take is not counted.
    EXPECT_EQ(LeastClientVatCheckTime(48416, options), seconds(48415));
    EXPECT_EQ(LeastClientVatCheckTime(1, options), milliseconds(0));
    EXPECT_EQ(ClientVatCheckQuestion(48416, options),
              "48.416 btw-nummers nakijken bij VIES duurt met een pauze van 1 seconde tussen twee "
              "vragen minstens 13 uur en 26 minuten, en langer naarmate VIES trager antwoordt.\n\n"
              "Doorgaan?");
    // The marks are shared by the whole process: they are kept here and put back at the end, or
    // later tests would read "48,416" where they expect "48.416".
    const TNumberMarks dutch = NumberMarks();
    SetNumberMarks({',', '.'});
    EXPECT_THAT(ClientVatCheckQuestion(48416, options), testing::StartsWith("48,416 "));
    SetNumberMarks(dutch);
}

} // namespace
} // namespace lisvert
