/*
 * Plays the VIES web service to a client under test: an httplib server on its own thread serves a
 * WSDL and answers posts to the checkVat endpoint. Each handler first records the request, then
 * reads the configured answer from a state object that the test's thread also writes to, so both
 * sides go through one mutex. A test sets answers, lets the client call, then reads back what
 * arrived. Static helpers build the WSDL and the SOAP bodies, and ValidateBodyElement checks a
 * recorded envelope's payload against a schema.
 */
#include "sender/FakeVies.h"

#include "sender/SoapClient.h"
#include "support/Environment.h"
#include "support/TempDir.h"
#include "support/Xmllint.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace lisvert::test {

namespace {

// Must match the text of kSmallWsdl and of the shared WSDL character for character, or Wsdl()
// throws.
constexpr std::string_view kPublishedAddress =
    "location=\"http://ec.europa.eu/taxation_customs/vies/services/checkVatService\"";

// Used when the shared folder is absent: the same service, port and binding, written with other
// prefixes than the published one.
constexpr std::string_view kSmallWsdl = R"(<?xml version="1.0" encoding="UTF-8"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:s="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:v="urn:ec.europa.eu:taxud:vies:services:checkVat"
    targetNamespace="urn:ec.europa.eu:taxud:vies:services:checkVat">
  <binding name="checkVatBinding" type="v:checkVatPortType">
    <s:binding style="document" transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="checkVat"><s:operation soapAction=""/></operation>
    <operation name="checkVatApprox"><s:operation soapAction=""/></operation>
  </binding>
  <service name="checkVatService">
    <port name="checkVatPort" binding="v:checkVatBinding">
      <s:address location="http://ec.europa.eu/taxation_customs/vies/services/checkVatService"/>
    </port>
  </service>
</definitions>
)";

// The client honours the proxy variables; a proxy set on the test machine must not come between
// it and this server.
void BypassProxyForLoopback() {
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* value = std::getenv(name);
        std::string list = value ? value : "";
        if (list.find("127.0.0.1") == std::string::npos)
            SetEnvironment(name, (list.empty() ? "" : list + ",").append("127.0.0.1"));
    }
}

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    // A missing text throws instead of returning the template unchanged, which would leave the
    // client pointed at the published address.
    std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("WSDL template lacks " + std::string(from));
    return text.replace(at, from.size(), to);
}

} // namespace

struct TFakeVies::TState {
    httplib::Server Server;
    std::thread Thread;
    // Read without the mutex: it is set before the server thread starts and does not change
    // afterwards.
    int Port = 0;

    // Guards Stopping, Answer, AnswersFor, WsdlText and Requests once the server thread runs.
    mutable std::mutex Mutex;
    std::condition_variable Wake;
    bool Stopping = false;
    TAnswer Answer;
    // Keyed by the vatNumber text alone, without the country code.
    std::map<std::string, std::deque<TAnswer>> AnswersFor;
    std::string WsdlText;
    std::vector<TRequest> Requests;

    // Records the request; gives it as recorded.
    TRequest Record(const httplib::Request& request) {
        TRequest r{request.method,
                   request.path,
                   request.get_header_value("Content-Type"),
                   std::nullopt,
                   request.body,
                   std::chrono::steady_clock::now(),
                   {},
                   {}};
        // Left as nullopt when the header is absent, so a test can tell a missing SOAPAction from
        // an empty one.
        if (request.has_header("SOAPAction"))
            r.SoapAction = request.get_header_value("SOAPAction");
        pugi::xml_document body;
        // A body that does not parse is still recorded, with Country and Number empty.
        if (request.method == "POST" && body.load_string(request.body.c_str())) {
            pugi::xml_node check =
                soap::FindChild(soap::FindChild(body.document_element(), soap::kEnvelopeNs, "Body"),
                                kCheckVatTypesNs, "checkVat");
            r.Country = soap::TextOf(soap::FindChild(check, kCheckVatTypesNs, "countryCode"));
            r.Number = soap::TextOf(soap::FindChild(check, kCheckVatTypesNs, "vatNumber"));
        }
        // Taken only after parsing, to keep the locked part short. The mutex is not recursive, so
        // a handler must call Record before it locks.
        std::lock_guard lock(Mutex);
        Requests.push_back(r);
        return r;
    }

    // The answer to a post about number; the caller holds the mutex.
    TAnswer AnswerTo(const std::string& number) {
        // With answers A and B queued, the first post gets A and removes it; the second gets B,
        // which stays for all later posts. An unknown number or an empty queue falls back to
        // Answer.
        auto it = AnswersFor.find(number);
        if (it == AnswersFor.end() || it->second.empty())
            return Answer;
        TAnswer answer = it->second.front();
        if (it->second.size() > 1)
            it->second.pop_front();
        return answer;
    }
};

TFakeVies::TFakeVies() : State_(std::make_unique<TState>()) {
    BypassProxyForLoopback();
    TState& state = *State_;
    // Every request is recorded: GET and POST by their handlers (once the body is read), any
    // other method (a proxy's CONNECT) before routing. What has no route gets 404.
    state.Server.set_pre_routing_handler(
        [&state](const httplib::Request& request, httplib::Response&) {
            // GET and POST are skipped here because their handlers record them; otherwise each
            // would be listed twice.
            if (request.method != "GET" && request.method != "POST")
                state.Record(request);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    state.Server.Get(std::string(kWsdlPath),
                     [&state](const httplib::Request& request, httplib::Response& response) {
                         state.Record(request);
                         std::lock_guard lock(state.Mutex);
                         response.set_content(state.WsdlText, "text/xml");
                     });
    state.Server.Post(std::string(kEndpointPath), [&state](const httplib::Request& request,
                                                           httplib::Response& response) {
        TRequest recorded = state.Record(request);
        std::unique_lock lock(state.Mutex);
        // Copied out before the wait, which releases the mutex: other requests and the setters can
        // proceed meanwhile, and a change made then does not affect this answer.
        TAnswer answer = state.AnswerTo(recorded.Number);
        // A slow answer; the server's destruction cuts the wait short.
        state.Wake.wait_for(lock, answer.Delay, [&state] { return state.Stopping; });
        response.status = answer.Status;
        if (!answer.Location.empty())
            response.set_header("Location", answer.Location);
        // With an empty body, ContentType is not sent either.
        if (!answer.Body.empty())
            response.set_content(answer.Body, answer.ContentType.c_str());
    });
    auto other = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Record(request);
        response.status = 404;
    };
    // The catch-alls are registered last because httplib takes the first matching route; placed
    // earlier, they would hide the WSDL and the endpoint.
    state.Server.Get(".*", other);
    state.Server.Post(".*", other);
    // Binding comes before the WSDL is built, since EndpointUrl() needs the port the system
    // picked.
    state.Port = state.Server.bind_to_any_port("127.0.0.1");
    if (state.Port <= 0)
        throw std::runtime_error("the fake VIES server cannot bind to 127.0.0.1");
    // Wsdl() can throw, so it runs before the thread starts: destroying a joinable std::thread
    // ends the process. No lock is needed yet for the same reason.
    state.WsdlText = Wsdl(EndpointUrl());
    state.Answer.Body = CheckVatAnswer(true, Element("name", "NV VOORBEELD"),
                                       Element("address", "VOORBEELDSTRAAT 12\n9000 GENT"));
    state.Thread = std::thread([&state] { state.Server.listen_after_bind(); });
    // stop() only works once the server runs.
    while (!state.Server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TFakeVies::~TFakeVies() {
    {
        // Set under the mutex so that a handler about to wait cannot check Stopping, miss the
        // notification and sleep out its full delay.
        std::lock_guard lock(State_->Mutex);
        State_->Stopping = true;
    }
    State_->Wake.notify_all();
    // Delayed handlers are woken first, because the join has to wait for the server to finish its
    // running requests.
    State_->Server.stop();
    State_->Thread.join();
}

std::string TFakeVies::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(State_->Port) + std::string(path);
}

TViesOptions TFakeVies::Options(std::chrono::milliseconds exchange) const {
    TViesOptions options;
    options.WsdlLocation = WsdlUrl();
    options.Endpoint = EndpointUrl();
    options.Limits.Exchange = exchange;
    return options;
}

void TFakeVies::SetAnswer(TAnswer answer) {
    std::lock_guard lock(State_->Mutex);
    State_->Answer = std::move(answer);
}

void TFakeVies::SetWsdl(std::string text) {
    std::lock_guard lock(State_->Mutex);
    State_->WsdlText = std::move(text);
}

void TFakeVies::SetAnswersFor(const std::string& vatNumber, std::vector<TAnswer> answers) {
    std::lock_guard lock(State_->Mutex);
    // Replaces what was left of an earlier queue for this number; an empty vector brings back the
    // general answer.
    State_->AnswersFor[vatNumber] = {answers.begin(), answers.end()};
}

std::vector<TFakeVies::TRequest> TFakeVies::Requests() const {
    std::lock_guard lock(State_->Mutex);
    return State_->Requests;
}

std::vector<TFakeVies::TRequest> TFakeVies::Posts() const {
    std::vector<TRequest> posts;
    // Requests() returns a copy, so moving out of it leaves the record intact. Any POST to the
    // endpoint counts, whatever its body.
    for (TRequest& request : Requests())
        if (request.Method == "POST" && request.Path == kEndpointPath)
            posts.push_back(std::move(request));
    return posts;
}

std::string TFakeVies::Wsdl(const std::string& endpoint, std::optional<std::string> action) {
    std::string text(kSmallWsdl);
    if (std::string shared = SharedDir(); !shared.empty())
        text = ReadFile(shared + "/vies/checkVatService.wsdl");
    // The endpoint, like the action below, goes in as raw attribute text, so it must already be
    // escaped for XML.
    text = ReplaceFirst(text, kPublishedAddress, "location=\"" + endpoint + "\"");
    // Only the first empty soapAction is filled in; in kSmallWsdl that is checkVat's, and
    // checkVatApprox keeps its empty one.
    if (action)
        text = ReplaceFirst(text, "soapAction=\"\"", "soapAction=\"" + *action + "\"");
    return text;
}

std::string TFakeVies::CheckVatAnswer(bool valid, const std::string& nameElement,
                                      const std::string& addressElement) {
    // The country, number and date are fixed, whatever the request asked about. The ns2 and xsi
    // prefixes declared here are the ones Element and NilElement rely on.
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
           "<env:Body><ns2:checkVatResponse "
           "xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<ns2:countryCode>BE</ns2:countryCode><ns2:vatNumber>0123456749</ns2:vatNumber>"
           "<ns2:requestDate>2025-03-14+01:00</ns2:requestDate><ns2:valid>" +
           std::string(valid ? "true" : "false") + "</ns2:valid>" + nameElement + addressElement +
           "</ns2:checkVatResponse></env:Body></env:Envelope>";
}

std::string TFakeVies::Element(std::string_view name, std::string_view text) {
    std::string escaped;
    // Working through the source text once keeps an inserted ampersand from being escaped again:
    // "A&B" becomes "A&amp;B".
    for (char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else
            escaped += c;
    }
    return "<ns2:" + std::string(name) + ">" + escaped + "</ns2:" + std::string(name) + ">";
}

std::string TFakeVies::NilElement(std::string_view name) {
    return "<ns2:" + std::string(name) + " xsi:nil=\"true\"/>";
}

std::string TFakeVies::Fault(std::string_view faultString) {
    // Unlike in Element, the text is not escaped. This is only the body; the HTTP status comes
    // from the TAnswer that carries it.
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/>"
           "<env:Body><env:Fault><faultcode>env:Server</faultcode><faultstring>" +
           std::string(faultString) + "</faultstring></env:Fault></env:Body></env:Envelope>";
}

std::string ValidateBodyElement(const std::string& envelope, const std::string& schemaPath,
                                bool& ok) {
    // Cleared first so that the early returns report failure.
    ok = false;
    pugi::xml_document request;
    if (!request.load_string(envelope.c_str()))
        return "the request is not XML";
    pugi::xml_node body = soap::FindChild(request.document_element(), soap::kEnvelopeNs, "Body");
    // Only the first element is taken; any siblings after it are not validated.
    pugi::xml_node content =
        body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (!content)
        return "the request's Body is empty";
    pugi::xml_document alone;
    pugi::xml_node copy = alone.append_copy(content);
    // The copy has lost declarations made on Body or Envelope, and its prefixes would be unbound
    // without them. Walking outwards and skipping names already present lets the nearest
    // declaration win, as XML scoping requires: a prefix bound on both Body and Envelope keeps
    // Body's value.
    for (pugi::xml_node n = content.parent(); n.type() == pugi::node_element; n = n.parent())
        for (pugi::xml_attribute a : n.attributes()) {
            std::string_view name = a.name();
            if ((name == "xmlns" || name.starts_with("xmlns:")) && !copy.attribute(a.name()))
                copy.append_attribute(a.name()) = a.value();
        }
    TTempDir dir;
    std::ostringstream text;
    alone.save(text);
    std::string file = dir.Write("body.xml", text.str());
    TXmllintRun run = RunXmllint({"--noout", "--schema", schemaPath, file});
    ok = run.Validates(file);
    return run.Output;
}

} // namespace lisvert::test
