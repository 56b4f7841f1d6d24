#include "sender/VatCPort.h"

#include "sender/FakeVies.h"
#include "support/Environment.h"
#include "support/TempDir.h"
#include "support/UiRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace lisvert {
namespace {

using test::TFakeVies;
using testing::ElementsAre;
using testing::StartsWith;

// The line feed parts the street from the postal code and town. The fake's default answer carries
// the same address: CheckVatPortTest compares against this constant without setting an answer.
const std::string kStreetAndTown = "VOORBEELDSTRAAT 12\n9000 GENT";

// The answer with its valid element replaced (by default: removed).
std::string ReplaceValid(std::string answer, const std::string& by = "") {
    // The answer must hold the element with this exact prefix. Without the opening tag, find gives
    // npos and replace throws std::out_of_range.
    std::size_t from = answer.find("<ns2:valid>");
    // Adding the 12 characters of the closing tag puts the end behind it, so the whole element
    // goes: for a value of "true" that is 11 + 4 + 12 = 27 characters.
    std::size_t to = answer.find("</ns2:valid>") + std::string_view("</ns2:valid>").size();
    return answer.replace(from, to - from, by);
}

// GoogleTest builds a new fixture for each test, so a test starts with the fake's default answer
// and an empty recorder. Tests that loop over cases share one fixture and have to reset Ui
// themselves.
class FetchCompanyDataTest : public testing::Test {
protected:
    TFakeVies Vies;
    test::TUiRecorder Ui;
    // Filled beforehand: the lookup must empty it.
    TCompanyData Data{"old name", "old street", "0000", "old town"};

    // The second argument bounds the exchange with the service. Five seconds is ample for a local
    // fake, and the timeout test passes a much shorter limit.
    bool Fetch(const std::string& vatNumber = "BE0123456749",
               std::chrono::milliseconds exchange = std::chrono::seconds(5)) {
        return FetchCompanyData(vatNumber, Data, Ui, Vies.Options(exchange));
    }
    // A depth of 0 would also hold if the lookup never touched the wait cursor, so the call count
    // has to show that it was really used.
    void ExpectCursorRestored() {
        EXPECT_EQ(Ui.WaitCursorDepth, 0);
        EXPECT_GE(Ui.WaitCursorCalls, 2);
    }
};

// The result follows the valid element alone: a valid number whose name and address are nil,
// absent or "---" still gives true, with those fields empty.
TEST_F(FetchCompanyDataTest, AnswersOfTheService) {
    struct TCase {
        const char* What;
        TFakeVies::TAnswer Answer;
        bool Result;
        TCompanyData Data;
    };
    // The last case checks that reading depends on namespaces and XML rules, not on the fake's own
    // spelling. The message uses a default namespace, "1" is the other XML Schema form of true,
    // and CDATA lets the ampersand stand unescaped. The character reference for the carriage
    // return survives XML line-end normalisation, so the lookup itself must strip it from the
    // street.
    const TCase cases[] = {
        {"valid, two-line address",
         {200, TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", "NV VOORBEELD"),
                                         TFakeVies::Element("address", kStreetAndTown))},
         true,
         {"VOORBEELD NV", "VOORBEELDSTRAAT 12", "9000", "GENT"}},
        {"invalid",
         {200, TFakeVies::CheckVatAnswer(false, TFakeVies::Element("name", "---"),
                                         TFakeVies::Element("address", "---"))},
         false,
         {}},
        {"nil name",
         {200, TFakeVies::CheckVatAnswer(true, TFakeVies::NilElement("name"),
                                         TFakeVies::Element("address", kStreetAndTown))},
         true,
         {"", "VOORBEELDSTRAAT 12", "9000", "GENT"}},
        {"name and address absent, nil address",
         {200, TFakeVies::CheckVatAnswer(true, "", TFakeVies::NilElement("address"))},
         true,
         {}},
        {"data withheld: ---",
         {200, TFakeVies::CheckVatAnswer(true, TFakeVies::Element("name", "---"),
                                         TFakeVies::Element("address", "---"))},
         true,
         {}},
        {"other prefixes, CDATA and a carriage return",
         {200, "<?xml version='1.0'?><S:Envelope xmlns:S='http://schemas.xmlsoap.org/soap/"
               "envelope/'><S:Body><checkVatResponse xmlns='urn:ec.europa.eu:taxud:vies:"
               "services:checkVat:types'><countryCode>BE</countryCode><vatNumber>0123456749"
               "</vatNumber><requestDate>2025-03-14Z</requestDate><valid>1</valid><name><![CDATA["
               "bvba A&B]]></name><address>KERKSTRAAT 1&#13;\n9000 GENT</address>"
               "</checkVatResponse></S:Body></S:Envelope>"},
         true,
         {"A&B bvba", "KERKSTRAAT 1", "9000", "GENT"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The recorder accumulates. Without this reset, cursor calls from an earlier case could
        // satisfy ExpectCursorRestored for a later one.
        Ui = {};
        // Stale values go in again before each case, so an expected empty field proves that the
        // lookup cleared it.
        Data = {"old name", "old street", "0000", "old town"};
        Vies.SetAnswer(c.Answer);
        EXPECT_EQ(Fetch(), c.Result);
        EXPECT_EQ(Data, c.Data);
        // An invalid number gives false without a message. That silence is what tells it apart
        // from a failed lookup, which also gives false.
        EXPECT_THAT(Ui.Messages, ElementsAre());
        ExpectCursorRestored();
    }
}

// A failure has one fixed outcome whatever its cause: false, emptied data, one message and a
// restored cursor.
TEST_F(FetchCompanyDataTest, FailuresAreShownOnceWithTheirOwnText) {
    // The messages quote the address that was called, so the expected texts are built from the
    // running fake's own URL.
    const std::string endpoint = "\"" + Vies.EndpointUrl() + "\"";
    struct TCase {
        const char* What;
        TFakeVies::TAnswer Answer;
        std::string Message; // the whole text, or its start when it ends with "..."
    };
    std::vector<TCase> cases;
    // The fault text is the whole message. It takes precedence over the HTTP status: these answers
    // also come with 500, yet the status is not mentioned.
    for (const char* fault : {"INVALID_INPUT", "GLOBAL_MAX_CONCURRENT_REQ", "MS_MAX_CONCURRENT_REQ",
                              "SERVICE_UNAVAILABLE", "MS_UNAVAILABLE", "TIMEOUT"})
        cases.push_back({fault, {500, TFakeVies::Fault(fault)}, fault});
    // SOAP 1.1 sends faults with status 500, but the body decides here: a fault under status 200
    // must not pass for an answer.
    cases.push_back(
        {"fault with HTTP 200", {200, TFakeVies::Fault("MS_UNAVAILABLE")}, "MS_UNAVAILABLE"});
    // With no body there is no fault to read, so the status line is what remains to report.
    cases.push_back(
        {"HTTP 500 without a body",
         {500, ""},
         "De dienst op " + endpoint + " antwoordde met HTTP-status 500 Internal Server Error."});
    // The fourth field is the redirect target. The client names it in the message but does not go
    // there.
    cases.push_back({"redirect",
                     {301, "", "text/html", "https://elsewhere.example/checkVat"},
                     "De dienst op " + endpoint +
                         " antwoordde met HTTP-status 301 Moved Permanently (doorverwezen naar "
                         "\"https://elsewhere.example/checkVat\"; doorverwijzingen worden niet "
                         "gevolgd)."});
    // Envelope and Body are never closed. What follows the colon is the detail of the parse error,
    // so only the start of the message is compared.
    cases.push_back(
        {"malformed XML",
         {200, "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"},
         "Het antwoord van " + endpoint + " kan niet gelezen worden: ..."});
    // This parses as XML, so it gets past the malformed case and is refused because its root is no
    // SOAP envelope.
    cases.push_back({"not SOAP",
                     {200, "<html><body>Service down</body></html>", "text/html"},
                     "Het antwoord van " + endpoint +
                         " kan niet gelezen worden: het is geen SOAP 1.1-envelop."});
    cases.push_back({"empty answer with HTTP 200",
                     {200, ""},
                     "Het antwoord van " + endpoint + " kan niet gelezen worden: het is leeg."});
    // An answer that does not say whether the number is valid must be reported. Reading the gap as
    // false would silently call the number invalid.
    cases.push_back(
        {"answer without valid",
         {200, ReplaceValid(TFakeVies::CheckVatAnswer(true, "", ""))},
         "Het antwoordbericht checkVatResponse kan niet gelezen worden: element \"valid\" "
         "ontbreekt."});
    // XML Schema's boolean knows only true, false, 1 and 0, so "yes" is refused instead of being
    // taken for either outcome.
    cases.push_back(
        {"valid that is no boolean",
         {200, ReplaceValid(TFakeVies::CheckVatAnswer(true, "", ""), "<ns2:valid>yes</ns2:valid>")},
         "Het antwoordbericht checkVatResponse kan niet gelezen worden: \"yes\" is geen waarde "
         "van element \"valid\"."});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Ui = {};
        Data = {"old name", "old street", "0000", "old town"};
        Vies.SetAnswer(c.Answer);
        EXPECT_FALSE(Fetch());
        EXPECT_EQ(Data, TCompanyData());
        // This has to be an ASSERT: the lines below read Messages[0], which does not exist when
        // nothing was shown.
        ASSERT_EQ(Ui.Messages.size(), 1u);
        // Three dots mark a prefix comparison and are cut off before it. Complete texts end in a
        // single full stop or in a fault code, so they fall into the exact comparison.
        if (c.Message.ends_with("..."))
            EXPECT_THAT(Ui.Messages[0], StartsWith(c.Message.substr(0, c.Message.size() - 3)));
        else
            EXPECT_EQ(Ui.Messages[0], c.Message);
        // The recorder keeps Errors apart from Messages; a failed lookup must use the latter and
        // leave the former empty.
        EXPECT_THAT(Ui.Errors, ElementsAre());
        ExpectCursorRestored();
    }
}

TEST_F(FetchCompanyDataTest, RequestIsAQualifiedCheckVatPostedAsSoap11) {
    // The blank and tab around the number must not reach the service. The first two letters travel
    // as countryCode and the ten digits as vatNumber, as the last check of this test shows.
    EXPECT_TRUE(Fetch(" BE0123456749 \t"));
    std::vector<TFakeVies::TRequest> requests = Vies.Requests();
    // One GET for the WSDL and one POST for the question, in that order.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path, TFakeVies::kWsdlPath);
    const TFakeVies::TRequest& post = requests[1];
    EXPECT_EQ(post.Method, "POST");
    EXPECT_EQ(post.Path, TFakeVies::kEndpointPath);
    // text/xml is the media type of SOAP 1.1; SOAP 1.2 uses application/soap+xml.
    EXPECT_EQ(post.ContentType, "text/xml; charset=utf-8");
    // An empty action still goes out as a pair of quotes, because SOAP 1.1 over HTTP requires the
    // header on a request.
    EXPECT_EQ(post.SoapAction, "\"\"");

    // Read back by namespace: checkVat holding countryCode then vatNumber, all qualified.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(post.Body.c_str()));
    pugi::xml_node envelope = doc.document_element();
    ASSERT_TRUE(soap::IsElement(envelope, soap::kEnvelopeNs, "Envelope"));
    pugi::xml_node body = soap::FindChild(envelope, soap::kEnvelopeNs, "Body");
    pugi::xml_node request = body.first_child();
    ASSERT_TRUE(soap::IsElement(request, kCheckVatTypesNs, "checkVat"));
    std::vector<std::string> children;
    for (pugi::xml_node child : request.children()) {
        EXPECT_EQ(soap::NamespaceOf(child), kCheckVatTypesNs) << child.name();
        // Local names are collected in document order, so the comparison below also fails when the
        // elements are swapped or an extra one appears.
        children.push_back(std::string(soap::LocalName(child.name())) + "=" + child.text().get());
    }
    EXPECT_THAT(children, ElementsAre("countryCode=BE", "vatNumber=0123456749"));
}

// The fake service serves the published WSDL when the shared folder is there (the other tests
// fall back to a small one without it): the client finds its endpoint, and what it posts is valid
// against the service's published types.
TEST_F(FetchCompanyDataTest, PublishedServiceDescriptionAndTypes) {
    std::string shared = test::SharedDirForPublishedTest();
    if (shared.empty())
        GTEST_SKIP() << "no shared folder";
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(Data, (TCompanyData{"VOORBEELD NV", "VOORBEELDSTRAAT 12", "9000", "GENT"}));
    std::vector<TFakeVies::TRequest> requests = Vies.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Path, TFakeVies::kEndpointPath);
    bool ok = false;
    // The validator reports its verdict through ok; its text is kept to explain a failure.
    std::string output =
        test::ValidateBodyElement(requests[1].Body, shared + "/vies/types.xsd", ok);
    EXPECT_TRUE(ok) << output;
}

TEST_F(FetchCompanyDataTest, WsdlIsReadForEveryLookupAndGivesTheSoapAction) {
    Vies.SetWsdl(TFakeVies::Wsdl(Vies.EndpointUrl(), "urn:checkVat"));
    EXPECT_TRUE(Fetch());
    EXPECT_TRUE(Fetch());
    std::vector<TFakeVies::TRequest> requests = Vies.Requests();
    // Two lookups make GET, POST, GET, POST. Index 2 being a GET shows that the second lookup read
    // the WSDL again, and index 3 is its POST.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].Method, "GET");
    EXPECT_EQ(requests[3].SoapAction, "\"urn:checkVat\"");
}

TEST_F(FetchCompanyDataTest, WsdlWithoutTheEndpointIsAnError) {
    std::string wsdl = TFakeVies::Wsdl(Vies.EndpointUrl());
    std::size_t at = wsdl.find("name=\"checkVatPort\"");
    ASSERT_NE(at, std::string::npos);
    // 19 is the length of the text searched for: 6 characters up to the opening quote, 12 for
    // checkVatPort and 1 for the closing quote. Renaming the port leaves the WSDL well formed, so
    // the lookup fails on the absent port and not on parsing.
    wsdl.replace(at, 19, "name=\"otherPort\"");
    Vies.SetWsdl(wsdl);
    EXPECT_FALSE(Fetch());
    EXPECT_THAT(Ui.Messages, ElementsAre("De dienstbeschrijving \"" + Vies.WsdlUrl() +
                                         "\" geeft geen SOAP-adres voor poort \"checkVatPort\" "
                                         "van dienst \"checkVatService\"."));
    EXPECT_EQ(Vies.Requests().size(), 1u); // nothing posted
}

TEST_F(FetchCompanyDataTest, UnreadableWsdlIsAnError) {
    // The tag is cut off before its closing bracket, so parsing fails. The message must then name
    // the WSDL's address, not the endpoint's.
    Vies.SetWsdl("<wsdl:definitions");
    EXPECT_FALSE(Fetch());
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_THAT(Ui.Messages[0], StartsWith("De dienstbeschrijving \"" + Vies.WsdlUrl() +
                                           "\" kan niet gelezen worden: "));
}

TEST_F(FetchCompanyDataTest, SlowAnswerGivesUpWithAnError) {
    // The answer is held back for 20 seconds while the lookup below may wait 500 milliseconds, so
    // the time limit ends the exchange.
    Vies.SetAnswer(
        {200, TFakeVies::CheckVatAnswer(true, "", ""), "text/xml", "", std::chrono::seconds(20)});
    EXPECT_FALSE(Fetch("BE0123456749", std::chrono::milliseconds(500)));
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_THAT(Ui.Messages[0], testing::HasSubstr("timed out"));
    EXPECT_EQ(Data, TCompanyData());
    ExpectCursorRestored();
}

// The lookup without a user interface gives its failure back instead of showing it, and stops
// when it is told to, in the middle of a request.
TEST_F(FetchCompanyDataTest, LookupWithoutUserInterface) {
    TCompanyLookup found = LookUpCompanyData("BE0123456749", Data, Vies.Options());
    EXPECT_TRUE(found.Valid);
    EXPECT_FALSE(found.Failed);
    EXPECT_EQ(Data, (TCompanyData{"VOORBEELD NV", "VOORBEELDSTRAAT 12", "9000", "GENT"}));

    using namespace std::chrono;
    // The answer takes 60 seconds and the client may wait 120, so neither can end the second
    // lookup within the 15 seconds allowed below. Only the stop callback can.
    Vies.SetAnswer({200, TFakeVies::CheckVatAnswer(true, "", ""), "text/xml", "", seconds(60)});
    auto start = steady_clock::now();
    // The first lookup made one post, so a count of 2 means that the second request has arrived
    // and is waiting for its answer. The callback therefore turns true in the middle of the
    // exchange.
    TCompanyLookup stopped = LookUpCompanyData("BE0123456749", Data, Vies.Options(seconds(120)),
                                               [this] { return Vies.Posts().size() == 2; });
    EXPECT_LT(steady_clock::now() - start, seconds(15)); // the answer would come after 60 s
    EXPECT_FALSE(stopped.Valid);
    EXPECT_TRUE(stopped.Failed);
    EXPECT_THAT(stopped.Error, testing::HasSubstr("is afgebroken"));
    // The first lookup had filled Data, so an aborted one must clear it too.
    EXPECT_EQ(Data, TCompanyData());
    EXPECT_EQ(Vies.Posts().size(), 2u);
    // Neither call was given the recorder, so it must have stayed untouched.
    EXPECT_EQ(Ui.WaitCursorCalls, 0);
    EXPECT_THAT(Ui.Messages, ElementsAre());
}

TEST_F(FetchCompanyDataTest, UnreachableServiceShowsTheTransportError) {
    // Declared outside the block so that the address outlives the fake, which is destroyed at the
    // closing brace.
    std::string wsdl;
    {
        TFakeVies gone; // a port that nothing listens on any more
        wsdl = gone.WsdlUrl();
    }
    TViesOptions options;
    // The options are built by hand because Vies.Options would point at the fixture's fake, which
    // is still running.
    options.WsdlLocation = wsdl;
    EXPECT_FALSE(FetchCompanyData("BE0123456749", Data, Ui, options));
    ASSERT_EQ(Ui.Messages.size(), 1u);
    // Our sentence first, libcurl's own text kept after it as the detail.
    const std::string sentence = "De vraag aan \"" + wsdl + "\" is mislukt. ";
    EXPECT_THAT(Ui.Messages[0], StartsWith(sentence));
    // The start alone would also match a message without detail; the extra length demands that
    // some text follows the sentence.
    EXPECT_GT(Ui.Messages[0].size(), sentence.size() + 5) << Ui.Messages[0];
    EXPECT_EQ(Data, TCompanyData());
    ExpectCursorRestored();
}

// Sets environment variables for its lifetime.
class TEnvironment {
public:
    // Names in the list must differ. The destructor restores from front to back, so a name given
    // twice would end on its first temporary value.
    explicit TEnvironment(std::vector<std::pair<std::string, std::string>> values) {
        for (auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied before the variable is changed, because the pointer from
            // getenv may no longer be usable once the environment is modified. A null pointer
            // becomes nullopt.
            Saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            test::SetEnvironment(name, value);
        }
    }
    ~TEnvironment() {
        for (const auto& [name, old] : Saved_)
            test::SetEnvironment(name, old);
    }

private:
    // nullopt stands for a variable that was not set at all, as distinct from one set to an empty
    // string.
    std::vector<std::pair<std::string, std::optional<std::string>>> Saved_;
};

TEST_F(FetchCompanyDataTest, HttpEndpointOnTheServiceHostIsReachedOverHttps) {
    // The published WSDL names the service's own host over http. Through a proxy (the fake
    // server) the client then asks for a tunnel to port 443 instead of posting in the clear.
    Vies.SetWsdl(
        TFakeVies::Wsdl("http://ec.europa.eu/taxation_customs/vies/services/checkVatService"));
    {
        // Both proxy variables point at the fake. no_proxy exempts the loopback address, so the
        // WSDL request goes to the fake directly and only the call to the service host takes the
        // proxy. The block restores the environment before the checks.
        TEnvironment proxy({{"http_proxy", Vies.Url("")},
                            {"https_proxy", Vies.Url("")},
                            {"no_proxy", "127.0.0.1"}});
        // The lookup fails here, but the fake has recorded the tunnel request by then, and that
        // request is what the test is about.
        EXPECT_FALSE(Fetch());
    }
    std::vector<TFakeVies::TRequest> requests = Vies.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "GET"); // the WSDL, directly
    EXPECT_EQ(requests[1].Method, "CONNECT");
    EXPECT_EQ(requests[1].Path, "ec.europa.eu:443");
    EXPECT_EQ(Ui.Messages.size(), 1u);
    ExpectCursorRestored();
}

TEST_F(FetchCompanyDataTest, PublishedSampleMessages) {
    std::string shared = test::SharedDirForPublishedTest();
    if (shared.empty())
        GTEST_SKIP() << "no shared folder";
    namespace fs = std::filesystem;
    int faults = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(shared) / "vies" / "messages")) {
        std::string name = entry.path().stem().string();
        // The file name carries the expected message: a stem of "fault-TIMEOUT" loses its
        // 6-character prefix below and leaves "TIMEOUT".
        if (!name.starts_with("fault-"))
            continue;
        SCOPED_TRACE(name);
        Ui = {};
        Vies.SetAnswer({500, test::ReadFile(entry.path().string())});
        EXPECT_FALSE(Fetch());
        EXPECT_THAT(Ui.Messages, ElementsAre(name.substr(6)));
        ++faults;
    }
    // Without the count, a folder holding no fault files would let the loop pass without testing
    // anything.
    EXPECT_EQ(faults, 6);

    struct TCase {
        const char* File;
        bool Result;
        TCompanyData Data;
    };
    // File paths are relative to the vies folder. The last sample is a valid number whose details
    // are withheld, so true goes together with empty data.
    const TCase cases[] = {
        {"messages/response-valid-BE.xml",
         true,
         {"VOORBEELD NV", "VOORBEELDSTRAAT 12", "9000", "GENT"}},
        {"messages/response-invalid-BE.xml", false, {}},
        {"messages/response-nil-name-BE.xml", true, {"", "VOORBEELDSTRAAT 12", "9000", "GENT"}},
        {"captured/zapadi-vies-dotnet-issue13-DE-valid-dashes.xml", true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        Ui = {};
        Vies.SetAnswer({200, test::ReadFile(shared + "/vies/" + c.File)});
        EXPECT_EQ(Fetch(), c.Result);
        EXPECT_EQ(Data, c.Data);
        EXPECT_THAT(Ui.Messages, ElementsAre());
    }
}

TEST(CheckVatPortTest, PortWithoutWsdlPostsToTheGivenEndpoint) {
    TFakeVies vies;
    // Passing false makes the port use the given address as the endpoint. That is why a single
    // POST, with no GET before it, is expected below.
    std::shared_ptr<checkVatPortType> port = NewCheckVatPort(false, vies.EndpointUrl());
    vies::checkVatResponse answer = port->checkVat({"BE", "0123456749"});
    EXPECT_TRUE(answer.valid);
    // The port hands over name and address as sent. Moving "NV" to the end and splitting the
    // address happen only in the lookup built on top of it.
    EXPECT_EQ(answer.name_, "NV VOORBEELD");
    EXPECT_EQ(answer.address, kStreetAndTown);
    // The last field is the time zone offset in minutes, so 60 means one hour ahead of UTC.
    EXPECT_EQ(answer.requestDate, (vies::TXsdDate{2025, 3, 14, 60}));
    std::vector<TFakeVies::TRequest> requests = vies.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
}

// A checkVatApprox request with some of its optional fields set, serialised into a SOAP body.
void WriteApproxRequest(pugi::xml_document& doc) {
    vies::checkVatApprox request;
    request.countryCode = "BE";
    request.vatNumber = "0123456749";
    // The ampersand makes the tests cover escaping: it must be written as an entity and come back
    // as a plain character.
    request.traderName = "Voorbeeld & Co";
    request.requesterVatNumber = "0987654321";
    pugi::xml_node envelope = doc.append_child("soap:Envelope");
    envelope.append_attribute("xmlns:soap") = "http://schemas.xmlsoap.org/soap/envelope/";
    WriteSoapMessage(envelope.append_child("soap:Body"), request);
}

// The one serialiser: only set optional fields are written, in the order of the type.
TEST(SoapMessageTest, OptionalFieldsAreWrittenOnlyWhenSet) {
    pugi::xml_document doc;
    WriteApproxRequest(doc);

    // Steps down from the envelope through its Body to the message element.
    pugi::xml_node element = doc.document_element().first_child().first_child();
    ASSERT_TRUE(soap::IsElement(element, kCheckVatTypesNs, "checkVatApprox"));
    std::vector<std::string> children;
    for (pugi::xml_node child : element.children())
        children.push_back(std::string(soap::LocalName(child.name())) + "=" + child.text().get());
    EXPECT_THAT(children,
                ElementsAre("countryCode=BE", "vatNumber=0123456749", "traderName=Voorbeeld & Co",
                            "requesterVatNumber=0987654321"));

    vies::checkVatApprox back;
    // A leftover value in an optional field must be cleared when the element is absent; otherwise
    // data from an earlier message would survive the read.
    back.traderCity = "stale";
    ReadSoapMessage(element, back);
    EXPECT_EQ(back.traderName, "Voorbeeld & Co");
    EXPECT_EQ(back.requesterVatNumber, "0987654321");
    EXPECT_FALSE(back.traderCity.has_value());
    EXPECT_FALSE(back.traderCompanyType.has_value());
}

TEST(SoapMessageTest, OptionalFieldsAreValidAgainstThePublishedTypes) {
    std::string shared = test::SharedDirForPublishedTest();
    if (shared.empty())
        GTEST_SKIP() << "no shared folder";
    pugi::xml_document doc;
    WriteApproxRequest(doc);
    std::ostringstream text;
    // The validator takes text, so the document is serialised first, which also puts the escaping
    // of the ampersand to the test.
    doc.save(text);
    bool ok = false;
    std::string output = test::ValidateBodyElement(text.str(), shared + "/vies/types.xsd", ok);
    EXPECT_TRUE(ok) << output;
}

TEST(SoapMessageTest, ApproxAnswerWithMatchCodesAndNil) {
    const char* xml =
        "<r:checkVatApproxResponse xmlns:r='urn:ec.europa.eu:taxud:vies:services:checkVat:types' "
        "xmlns:i='http://www.w3.org/2001/XMLSchema-instance'><r:countryCode>BE</r:countryCode>"
        "<r:vatNumber>0123456749</r:vatNumber><r:requestDate>2025-03-14-05:30</r:requestDate>"
        "<r:valid>true</r:valid><r:traderName i:nil='true'/><r:traderCompanyType>BE-1"
        "</r:traderCompanyType><r:traderNameMatch>2</r:traderNameMatch><r:traderCityMatch>1"
        "</r:traderCityMatch><r:requestIdentifier>WAPIAAAAX</r:requestIdentifier>"
        "</r:checkVatApproxResponse>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml));
    vies::checkVatApproxResponse answer;
    ReadSoapMessage(doc.document_element(), answer);
    // "-05:30" is 5 × 60 + 30 = 330 minutes behind UTC, and the sign covers the minutes as well as
    // the hours.
    EXPECT_EQ(answer.requestDate, (vies::TXsdDate{2025, 3, 14, -330}));
    // A nil element reads as an empty string, while an element that is absent, such as
    // traderStreetMatch below, leaves its field without a value.
    EXPECT_EQ(answer.traderName, "");
    EXPECT_EQ(answer.traderCompanyType, "BE-1");
    EXPECT_EQ(answer.traderNameMatch, vies::matchCode::_2);
    EXPECT_EQ(answer.traderCityMatch, vies::matchCode::_1);
    EXPECT_FALSE(answer.traderStreetMatch.has_value());
    EXPECT_EQ(answer.requestIdentifier, "WAPIAAAAX");

    // Written again and read back, it is the same answer.
    pugi::xml_document again;
    // The document itself serves as the parent here, so the message becomes its root element with
    // no envelope around it.
    WriteSoapMessage(again, answer);
    vies::checkVatApproxResponse back;
    ReadSoapMessage(again.document_element(), back);
    EXPECT_EQ(back.requestDate, answer.requestDate);
    EXPECT_EQ(back.traderNameMatch, answer.traderNameMatch);
    EXPECT_EQ(back.traderCompanyType, answer.traderCompanyType);

    // Not an element of the schema's value space, not nillable: both unreadable.
    for (const char* bad :
         {"<r:traderCityMatch>3</r:traderCityMatch>", "<r:valid i:nil='true'/>"}) {
        // Each bad element goes into a fresh copy of the good answer, in place of its correct
        // counterpart, so it is the sole cause of the exception.
        std::string text = xml;
        std::string_view replaced = std::string_view(bad).starts_with("<r:valid")
                                        ? "<r:valid>true</r:valid>"
                                        : "<r:traderCityMatch>1</r:traderCityMatch>";
        text.replace(text.find(replaced), replaced.size(), bad);
        pugi::xml_document broken;
        ASSERT_TRUE(broken.load_string(text.c_str()));
        EXPECT_THROW(ReadSoapMessage(broken.document_element(), back), ESoapError) << bad;
    }
}

TEST(CompanyDataTest, NameReshaping) {
    // A leading legal form is recognised in upper or lower case and moves to the end with its
    // spelling kept and the blanks after it dropped. It must be the very first word: " NV ACME" is
    // trimmed but not reordered. A form with nothing after it stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"NV ACME BELGIUM", "ACME BELGIUM NV"},
        {"bvba Bakkerij Noord", "Bakkerij Noord bvba"},
        {"BVBA   Bakkerij Noord", "Bakkerij Noord BVBA"},
        {"ACME NV", "ACME NV"},
        {"N.V. ACME", "N.V. ACME"},
        {"ACME", "ACME"},
        {" NV ACME", "NV ACME"},
        {"NV ", "NV"},
        {"Gmbh Müller Söhne", "Müller Söhne Gmbh"},
        {"SPRLU ACME", "SPRLU ACME"}, // a longer word is no legal form
        {"", ""},
    };
    for (const auto& [name, shaped] : cases)
        EXPECT_EQ(ReshapeCompanyName(name), shaped) << '"' << name << '"';
    // The rest after the legal form is cut to 128 characters.
    EXPECT_EQ(ReshapeCompanyName("NV " + std::string(200, 'x')), std::string(128, 'x') + " NV");
}

TEST(CompanyDataTest, AddressSplitting) {
    // The first line feed ends the street. In the rest, the text before the first blank becomes
    // the postal code if it has one to ten characters; otherwise everything goes to the town. So
    // "1234567890 X" is split, while "12345678901 X" is not. A leading blank also prevents the
    // split. The town is cut to 30 characters, and further lines stay in it.
    const std::pair<std::string, TCompanyData> cases[] = {
        {"KERKSTRAAT 1\n9000 GENT", {"", "KERKSTRAAT 1", "9000", "GENT"}},
        {"KERKSTRAAT 1\r\n9000 GENT\n", {"", "KERKSTRAAT 1", "9000", "GENT"}},
        {"KERKSTRAAT 1", {"", "KERKSTRAAT 1", "", ""}},
        {"KERKSTRAAT 1\nGENT", {"", "KERKSTRAAT 1", "", "GENT"}},
        {"KERKSTRAAT 1\nSINT-MARTENS-LATEM 9830",
         {"", "KERKSTRAAT 1", "", "SINT-MARTENS-LATEM 9830"}},
        {"KERKSTRAAT 1\n 9000 GENT", {"", "KERKSTRAAT 1", "", "9000 GENT"}},
        {"KERKSTRAAT 1\n9000 GENT\nBELGIE", {"", "KERKSTRAAT 1", "9000", "GENT\nBELGIE"}},
        {"KERKSTRAAT 1\n1234567890 X", {"", "KERKSTRAAT 1", "1234567890", "X"}},    // blank at 11
        {"KERKSTRAAT 1\n12345678901 X", {"", "KERKSTRAAT 1", "", "12345678901 X"}}, // at 12
        {"KERKSTRAAT 1\nL-1234 LËTZEBUERG", {"", "KERKSTRAAT 1", "L-1234", "LËTZEBUERG"}},
        {"KERKSTRAAT 1\n9000 " + std::string(40, 'T'),
         {"", "KERKSTRAAT 1", "9000", std::string(30, 'T')}},
    };
    for (const auto& [address, expected] : cases) {
        // A new object per case keeps fields from carrying over, and its empty name shows that
        // splitting an address leaves the name alone.
        TCompanyData data;
        SplitCompanyAddress(address, data);
        EXPECT_EQ(data, expected) << '"' << address << '"';
    }
}

TEST(SecureServiceUrlTest, HttpOnTheServiceHostBecomesHttps) {
    // Only plain http on exactly the service host and port 80 is changed. The host is matched
    // without regard to case but keeps its spelling, and an explicit :80 is dropped because https
    // would otherwise be spoken to the http port. Another port, a longer host name that merely
    // starts the same, and text that is no URL come back unchanged. So does a loopback address,
    // which lets the fake be reached over http.
    const std::pair<const char*, const char*> cases[] = {
        {"http://ec.europa.eu/taxation_customs/vies/services/checkVatService",
         "https://ec.europa.eu/taxation_customs/vies/services/checkVatService"},
        {"HTTP://EC.Europa.EU:80/taxation_customs/vies/services/checkVatService",
         "https://EC.Europa.EU/taxation_customs/vies/services/checkVatService"},
        {"http://ec.europa.eu:8080/x", "http://ec.europa.eu:8080/x"},
        {"https://ec.europa.eu/x", "https://ec.europa.eu/x"},
        {"http://ec.europa.eu.example.com/x", "http://ec.europa.eu.example.com/x"},
        {"http://127.0.0.1:4567/x", "http://127.0.0.1:4567/x"},
        {"not a url", "not a url"},
    };
    for (const auto& [url, secure] : cases)
        EXPECT_EQ(SecureServiceUrl(url, kViesHost), secure) << url;
}

} // namespace
} // namespace lisvert
