#pragma once

#include "platform/UserInterface.h"
#include "sender/SoapClient.h"

#include <pugixml.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// The client of the European Commission's VIES checkVat service: its message types, the port,
// and the company lookup of the Sender Data dialog.
namespace lisvert {

inline constexpr std::string_view kViesHost = "ec.europa.eu";
inline constexpr std::string_view kViesWsdlLocation =
    "https://ec.europa.eu/taxation_customs/vies/checkVatService.wsdl";
inline constexpr std::string_view kViesEndpoint =
    "https://ec.europa.eu/taxation_customs/vies/services/checkVatService";
inline constexpr std::string_view kCheckVatNs = "urn:ec.europa.eu:taxud:vies:services:checkVat";
inline constexpr std::string_view kCheckVatTypesNs =
    "urn:ec.europa.eu:taxud:vies:services:checkVat:types";

// Where the service is found and how long a lookup may take; tests point it at a local server.
struct TViesOptions {
    std::string WsdlLocation{kViesWsdlLocation};
    std::string Endpoint{kViesEndpoint};
    TSoapLimits Limits;
};

namespace vies {

// xsd:date: a day with an optional time-zone offset in minutes ("2025-03-14+01:00").
struct TXsdDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::optional<int> ZoneMinutes;

    bool operator==(const TXsdDate&) const = default;
};

enum class matchCode { _1, _2 };
using companyTypeCode = std::string;

// A field of a message type: its XML element name, its member and whether the service may send
// it marked xsi:nil. A std::optional member is an optional field; has_value() is its set-flag:
// only set fields are written, and a field absent from an answer stays unset.
template <class T, class M> struct TField {
    std::string_view Element;
    M T::*Member;
    bool Nillable = false;
};

struct checkVat {
    static constexpr std::string_view SoapType = "checkVat";
    std::string countryCode;
    std::string vatNumber;

    static constexpr auto Fields() {
        return std::make_tuple(TField<checkVat, std::string>{"countryCode", &checkVat::countryCode},
                               TField<checkVat, std::string>{"vatNumber", &checkVat::vatNumber});
    }
};

struct checkVatResponse {
    static constexpr std::string_view SoapType = "checkVatResponse";
    std::string countryCode;
    std::string vatNumber;
    TXsdDate requestDate;
    bool valid = false;
    std::optional<std::string> name_;
    std::optional<std::string> address;

    static constexpr auto Fields() {
        using R = checkVatResponse;
        using S = std::optional<std::string>;
        return std::make_tuple(TField<R, std::string>{"countryCode", &R::countryCode},
                               TField<R, std::string>{"vatNumber", &R::vatNumber},
                               TField<R, TXsdDate>{"requestDate", &R::requestDate},
                               TField<R, bool>{"valid", &R::valid},
                               TField<R, S>{"name", &R::name_, true},
                               TField<R, S>{"address", &R::address, true});
    }
};

struct checkVatApprox {
    static constexpr std::string_view SoapType = "checkVatApprox";
    std::string countryCode;
    std::string vatNumber;
    std::optional<std::string> traderName;
    std::optional<companyTypeCode> traderCompanyType;
    std::optional<std::string> traderStreet;
    std::optional<std::string> traderPostcode;
    std::optional<std::string> traderCity;
    std::optional<std::string> requesterCountryCode;
    std::optional<std::string> requesterVatNumber;

    static constexpr auto Fields() {
        using R = checkVatApprox;
        using S = std::optional<std::string>;
        return std::make_tuple(TField<R, std::string>{"countryCode", &R::countryCode},
                               TField<R, std::string>{"vatNumber", &R::vatNumber},
                               TField<R, S>{"traderName", &R::traderName},
                               TField<R, S>{"traderCompanyType", &R::traderCompanyType},
                               TField<R, S>{"traderStreet", &R::traderStreet},
                               TField<R, S>{"traderPostcode", &R::traderPostcode},
                               TField<R, S>{"traderCity", &R::traderCity},
                               TField<R, S>{"requesterCountryCode", &R::requesterCountryCode},
                               TField<R, S>{"requesterVatNumber", &R::requesterVatNumber});
    }
};

struct checkVatApproxResponse {
    static constexpr std::string_view SoapType = "checkVatApproxResponse";
    std::string countryCode;
    std::string vatNumber;
    TXsdDate requestDate;
    bool valid = false;
    std::optional<std::string> traderName;
    std::optional<companyTypeCode> traderCompanyType;
    std::optional<std::string> traderAddress;
    std::optional<std::string> traderStreet;
    std::optional<std::string> traderPostcode;
    std::optional<std::string> traderCity;
    std::optional<matchCode> traderNameMatch;
    std::optional<matchCode> traderCompanyTypeMatch;
    std::optional<matchCode> traderStreetMatch;
    std::optional<matchCode> traderPostcodeMatch;
    std::optional<matchCode> traderCityMatch;
    std::string requestIdentifier;

    static constexpr auto Fields() {
        using R = checkVatApproxResponse;
        using S = std::optional<std::string>;
        using M = std::optional<matchCode>;
        return std::make_tuple(TField<R, std::string>{"countryCode", &R::countryCode},
                               TField<R, std::string>{"vatNumber", &R::vatNumber},
                               TField<R, TXsdDate>{"requestDate", &R::requestDate},
                               TField<R, bool>{"valid", &R::valid},
                               TField<R, S>{"traderName", &R::traderName, true},
                               TField<R, S>{"traderCompanyType", &R::traderCompanyType, true},
                               TField<R, S>{"traderAddress", &R::traderAddress, true},
                               TField<R, S>{"traderStreet", &R::traderStreet, true},
                               TField<R, S>{"traderPostcode", &R::traderPostcode, true},
                               TField<R, S>{"traderCity", &R::traderCity},
                               TField<R, M>{"traderNameMatch", &R::traderNameMatch},
                               TField<R, M>{"traderCompanyTypeMatch", &R::traderCompanyTypeMatch},
                               TField<R, M>{"traderStreetMatch", &R::traderStreetMatch},
                               TField<R, M>{"traderPostcodeMatch", &R::traderPostcodeMatch},
                               TField<R, M>{"traderCityMatch", &R::traderCityMatch},
                               TField<R, std::string>{"requestIdentifier", &R::requestIdentifier});
    }
};

} // namespace vies

// The types the service's port and messages are bound to, fixed at compile time: each message
// is the literal body element itself, named after its type, in the types namespace.
enum class TSoapTypeKind { Message, Simple };

struct TSoapTypeEntry {
    std::string_view Name;
    std::string_view Namespace;
    TSoapTypeKind Kind;
};

inline constexpr std::array<TSoapTypeEntry, 6> kCheckVatTypes{{
    {"checkVatResponse", kCheckVatTypesNs, TSoapTypeKind::Message},
    {"companyTypeCode", kCheckVatTypesNs, TSoapTypeKind::Simple},
    {"checkVatApprox", kCheckVatTypesNs, TSoapTypeKind::Message},
    {"checkVat", kCheckVatTypesNs, TSoapTypeKind::Message},
    {"matchCode", kCheckVatTypesNs, TSoapTypeKind::Simple},
    {"checkVatApproxResponse", kCheckVatTypesNs, TSoapTypeKind::Message},
}};

struct TSoapOperationEntry {
    std::string_view Name;
    std::string_view Request;
    std::string_view Answer;
};

struct TSoapPortEntry {
    std::string_view Name;
    std::string_view Namespace;
    std::string_view Encoding;
    std::string_view DefaultSoapAction;
    bool DocumentLiteral;
    std::array<TSoapOperationEntry, 2> Operations;
};

inline constexpr TSoapPortEntry kCheckVatPortType{
    "checkVatPortType",
    kCheckVatNs,
    "UTF-8",
    "",
    true,
    {{{"checkVat", "checkVat", "checkVatResponse"},
      {"checkVatApprox", "checkVatApprox", "checkVatApproxResponse"}}}};

// The one serialiser of the message types: appends the message as an element of parent, or
// reads it from element (throwing ESoapError when it is not that message or a required field is
// missing or unreadable). Defined for the four message types.
template <class T> void WriteSoapMessage(pugi::xml_node parent, const T& message);
template <class T> void ReadSoapMessage(pugi::xml_node element, T& message);

// The port checkVatPortType of a SOAP client.
class checkVatPortType {
public:
    explicit checkVatPortType(std::shared_ptr<TSoapClient> client);

    // Each sends its request and gives the answer; throws ESoapError with the message text
    // when the service cannot be reached, the WSDL cannot be read or the service answers
    // with a fault.
    vies::checkVatResponse checkVat(const vies::checkVat& parameters);
    vies::checkVatApproxResponse checkVatApprox(const vies::checkVatApprox& parameters);

private:
    template <class A, class R> A Call(const TSoapOperationEntry& operation, const R& request);

    std::shared_ptr<TSoapClient> Client_;
};

// A port for the service. address empty: options' WSDL location (useWsdl) or endpoint. client
// null: a new client with options' limits, which lives as long as the port.
std::shared_ptr<checkVatPortType> NewCheckVatPort(bool useWsdl, const std::string& address = {},
                                                  std::shared_ptr<TSoapClient> client = nullptr,
                                                  const TViesOptions& options = {});

// What the lookup gives: name with the legal form behind it, street and number, postcode, town.
struct TCompanyData {
    std::string Name00;
    std::string Strt00;
    std::string PostCd;
    std::string PlaceN;

    bool operator==(const TCompanyData&) const = default;
};

// A name or address as the service gives it, or empty when the member state withholds its data
// (it answers "---").
std::string_view WithheldAsEmpty(std::string_view text);
// The service's name with a leading legal form (NV, BVBA, ...) moved behind it.
std::string ReshapeCompanyName(std::string_view name);
// The service's address split into street (first line), postcode and town (second line).
void SplitCompanyAddress(std::string_view address, TCompanyData& data);

// What went wrong in an exchange with the service, in the terms the user is told.
enum class TViesFailure {
    None,
    Unreachable,            // no connection, or an HTTP error instead of an answer
    NoAnswerInTime,         // no whole answer within the time limit
    NotSecure,              // no secure connection (TLS handshake, the server's certificate)
    Unreadable,             // an answer or service description that cannot be read
    ServiceUnavailable,     // fault SERVICE_UNAVAILABLE
    MemberStateUnavailable, // fault MS_UNAVAILABLE
    MemberStateTimeout,     // fault TIMEOUT: the member state did not answer VIES in time
    MemberStateBusy,        // fault MS_MAX_CONCURRENT_REQ
    ServiceBusy,            // fault GLOBAL_MAX_CONCURRENT_REQ
    InvalidInput,           // fault INVALID_INPUT: VIES refused the question
    OtherFault,             // a fault this program does not know
    Aborted,                // broken off by the caller
};

// The kind of a fault the service answered with, by its fault string ("MS_UNAVAILABLE").
TViesFailure ViesFaultKind(std::string_view faultString);
// The kind of an error a request raised; an error that is no ESoapError counts as Unreadable.
TViesFailure ViesFailureOf(const std::exception& error);
// The technical text of an error for the user's "Details": its own text (with the library's
// text or the service's fault) and, when that does not name it, the address asked.
std::string ViesFailureDetails(const std::exception& error);

// What one lookup gave. Valid: the service answered that the number is valid. Failed: the
// exchange failed (the network, the time limit, a fault, an answer that cannot be read, a request
// broken off); Error holds the failure's own text, Failure its kind and Details the technical
// text with the address asked.
struct TCompanyLookup {
    bool Valid = false;
    bool Failed = false;
    std::string Error;
    TViesFailure Failure = TViesFailure::None;
    std::string Details;
};

// The lookup of FetchCompanyData without a user interface: data is emptied first and filled when
// the number is valid; a failure is given back, not shown. abort, when set, is asked now and
// then while the request runs (on the calling thread); true breaks the request off.
TCompanyLookup LookUpCompanyData(const std::string& vatNumber, TCompanyData& data,
                                 const TViesOptions& options = {},
                                 std::function<bool()> abort = {});

// Asks the service about vatNumber (country code followed by the national number, e.g.
// BE0123456749) and fills data. True exactly when the service answered that the number is valid.
// The wait cursor is on meanwhile; data is emptied first; any failure is shown once through
// ui.ShowMessage with its own text and gives false.
bool FetchCompanyData(const std::string& vatNumber, TCompanyData& data, TUserInterface& ui,
                      const TViesOptions& options = {});

} // namespace lisvert
