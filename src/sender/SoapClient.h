#pragma once

#include "model/Errors.h"

#include <pugixml.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lisvert {

// What kind of failure a SOAP exchange met, so that the user can be told in plain words.
enum class TSoapFailure {
    Transport,  // no exchange: the name, the network, a proxy, a refused or broken connection
    TimeLimit,  // no whole answer within the exchange's time limit
    Secure,     // no secure connection: the TLS handshake or the server's certificate failed
    HttpStatus, // an HTTP error without a SOAP fault
    Unreadable, // an answer or WSDL that cannot be read, or one larger than allowed
    Fault,      // a SOAP fault
    Aborted,    // broken off by the caller
};

// A failed SOAP exchange: the transport, an HTTP error, a SOAP fault (what() is then its
// faultstring) or an answer that cannot be read. what() is the technical text: our sentence
// with the library's own text, or the service's fault. Address() is the URL asked when it
// failed (empty when none was asked yet).
class ESoapError : public ELisvertError {
public:
    explicit ESoapError(const std::string& message, TSoapFailure kind = TSoapFailure::Unreadable,
                        std::string address = {});

    TSoapFailure Kind() const { return Kind_; }
    const std::string& Address() const { return Address_; }
    // Names the URL asked, for an error raised where it was not known.
    void SetAddressIfUnknown(const std::string& address);

private:
    TSoapFailure Kind_;
    std::string Address_;
};

// The service answered with a SOAP fault: what() is its faultstring (or "SOAP fault " and its
// faultcode when the string is empty); both are kept as sent, trimmed.
class ESoapFault : public ESoapError {
public:
    ESoapFault(std::string faultCode, std::string faultString);

    const std::string& FaultCode() const { return FaultCode_; }
    const std::string& FaultString() const { return FaultString_; }

private:
    std::string FaultCode_;
    std::string FaultString_;
};

namespace soap {

inline constexpr std::string_view kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kWsdlNs = "http://schemas.xmlsoap.org/wsdl/";
inline constexpr std::string_view kWsdlSoapNs = "http://schemas.xmlsoap.org/wsdl/soap/";
inline constexpr std::string_view kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";

// pugixml keeps names as written, prefixes included. These read them by namespace URI and local
// name, so that a partner may choose its prefixes freely.
std::string_view LocalName(std::string_view qualifiedName);
// The namespace URI in scope for the prefix ("" for the default namespace) at node; empty when
// the prefix is not declared.
std::string ResolvePrefix(pugi::xml_node node, std::string_view prefix);
// The namespace URI of an element's name.
std::string NamespaceOf(pugi::xml_node element);
bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view localName);
// The first child element with that namespace URI and local name, or an empty node.
pugi::xml_node FindChild(pugi::xml_node parent, std::string_view ns, std::string_view localName);
// True for an element marked xsi:nil="true" (or "1").
bool IsNil(pugi::xml_node element);
// The element's character data (text and CDATA children joined).
std::string TextOf(pugi::xml_node element);

} // namespace soap

// What a WSDL gives for one operation of one port: the endpoint address and, when the port's
// binding names one, the SOAP action.
struct TWsdlBinding {
    std::string Endpoint;
    std::optional<std::string> SoapAction;
};

// Reads the SOAP 1.1 address of port in service and the soapAction of operation in the port's
// binding. Throws ESoapError when the document is not a WSDL or gives no such address; location
// only names the document in the message.
TWsdlBinding ReadWsdlBinding(const pugi::xml_document& wsdl, std::string_view service,
                             std::string_view port, std::string_view operation,
                             const std::string& location);

// url with the scheme https when it is an http URL on host (no port or port 80); any other URL
// is given back unchanged.
std::string SecureServiceUrl(const std::string& url, std::string_view host);

// Limits of one client's exchanges. Exchange bounds everything the client sends and receives
// from its first request on (reading the WSDL and the call together), so a call can never block
// its caller for longer.
struct TSoapLimits {
    std::chrono::milliseconds Connect{10'000};
    std::chrono::milliseconds Exchange{30'000};
    std::size_t MaxAnswerBytes = 4u << 20;
};

// A document/literal SOAP 1.1 client over HTTP(S) on libcurl: TLS certificates are verified,
// the usual proxy environment variables apply, redirects are not followed. Set up either with
// a WSDL location, service and port (the WSDL is read on first use and gives the endpoint and
// the SOAP action) or with an endpoint URL.
class TSoapClient {
public:
    explicit TSoapClient(TSoapLimits limits = {});

    std::string WSDLLocation;
    std::string Service;
    std::string Port;
    // The endpoint when no WSDL location is set.
    std::string URL;
    // Hosts whose http endpoints in the WSDL are reached over https instead.
    std::vector<std::string> SecureHosts;
    // Asked now and then while a request runs; true ends it at once with ESoapError.
    std::function<bool()> Abort;

    // Lets the limit of the whole exchange count again from the next request, for a client that
    // sends one request after another. A WSDL already read is kept.
    void StartNewExchange() { Deadline_.reset(); }
    // The URL of the last request the client began (the WSDL's or the endpoint's).
    const std::string& LastAddress() const { return LastAddress_; }

    // Sends one request: an envelope whose Body holds what writeBody appends to it, posted with
    // the operation's SOAP action (from the WSDL binding, else defaultAction). Gives the first
    // element inside the answer's Body, held by answer. Throws ESoapError for a transport
    // failure, a SOAP fault (whatever the HTTP status), an HTTP error and a malformed answer,
    // with the URL asked.
    pugi::xml_node Invoke(std::string_view operation, std::string_view defaultAction,
                          const std::function<void(pugi::xml_node body)>& writeBody,
                          pugi::xml_document& answer);

private:
    struct TTarget {
        std::string Endpoint;
        std::string SoapAction;
    };
    TTarget ResolveTarget(std::string_view operation, std::string_view defaultAction);
    // Time left for the next request; the clock starts with the first.
    std::chrono::milliseconds TimeLeft();

    TSoapLimits Limits_;
    std::optional<std::chrono::steady_clock::time_point> Deadline_;
    std::unique_ptr<pugi::xml_document> Wsdl_;
    std::string LastAddress_;
};

} // namespace lisvert
