#pragma once

#include "sender/VatCPort.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lisvert::test {

// A stand-in for the VIES service: a real HTTP server on 127.0.0.1 (an ephemeral port) that
// serves a WSDL whose SOAP address points back at it, answers checkVat posts as it is told and
// records every request it receives.
class TFakeVies {
public:
    static constexpr std::string_view kWsdlPath = "/taxation_customs/vies/checkVatService.wsdl";
    static constexpr std::string_view kEndpointPath =
        "/taxation_customs/vies/services/checkVatService";

    struct TRequest {
        std::string Method;
        std::string Path;
        std::string ContentType;
        std::optional<std::string> SoapAction;
        std::string Body;
        std::chrono::steady_clock::time_point Received; // when the whole request was in
        // For a checkVat post: the countryCode and vatNumber it asks about.
        std::string Country;
        std::string Number;
    };

    // What the endpoint answers.
    struct TAnswer {
        TAnswer(int status = 200, std::string body = {},
                std::string contentType = "text/xml;charset=UTF-8", std::string location = {},
                std::chrono::milliseconds delay = {})
            : Status(status), Body(std::move(body)), ContentType(std::move(contentType)),
              Location(std::move(location)), Delay(delay) {}

        int Status;
        std::string Body;
        std::string ContentType;
        std::string Location; // sent as Location when not empty
        std::chrono::milliseconds Delay;
    };

    TFakeVies();
    ~TFakeVies();
    TFakeVies(const TFakeVies&) = delete;
    TFakeVies& operator=(const TFakeVies&) = delete;

    // http://127.0.0.1:<port> followed by path.
    std::string Url(std::string_view path) const;
    std::string WsdlUrl() const { return Url(kWsdlPath); }
    std::string EndpointUrl() const { return Url(kEndpointPath); }
    // Options that point a lookup at this server, with a short whole-exchange limit.
    TViesOptions Options(std::chrono::milliseconds exchange = std::chrono::seconds(5)) const;

    // The answer to every following checkVat post.
    void SetAnswer(TAnswer answer);
    // The answers to the following checkVat posts about vatNumber, one per post in turn, the
    // last one for every further post; they take precedence over SetAnswer's.
    void SetAnswersFor(const std::string& vatNumber, std::vector<TAnswer> answers);
    // The checkVat posts received so far.
    std::vector<TRequest> Posts() const;
    // The WSDL served from now on (by default: the published one from the shared folder with
    // its address pointed here, or a small equivalent when that folder is absent).
    void SetWsdl(std::string text);
    // Every request received so far, in order.
    std::vector<TRequest> Requests() const;

    // A WSDL for the service whose SOAP address is endpoint (and soapAction action, if given).
    static std::string Wsdl(const std::string& endpoint, std::optional<std::string> action = {});

    // Answers in the form the live service sends. nameElement and addressElement are the
    // elements as written inside checkVatResponse (empty: left out), e.g. Element("name", ...).
    static std::string CheckVatAnswer(bool valid, const std::string& nameElement,
                                      const std::string& addressElement);
    static std::string Element(std::string_view name, std::string_view text);
    static std::string NilElement(std::string_view name);
    static std::string Fault(std::string_view faultString);

private:
    struct TState;
    std::unique_ptr<TState> State_;
};

// Runs xmllint --schema on the first element inside the SOAP Body of envelope (with the namespace
// declarations in scope). Gives xmllint's output; ok tells whether it validated.
std::string ValidateBodyElement(const std::string& envelope, const std::string& schemaPath,
                                bool& ok);

} // namespace lisvert::test
