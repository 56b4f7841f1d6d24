/*
 * Asks the VIES web service about a VAT number over SOAP and turns its answer into a company's
 * name, street, postcode and town. A lookup builds a client and a port, and the port writes the
 * request structure as XML, lets the client send it and reads the answer back into a structure.
 * Writing and reading are both driven by the field tables of the message types, with a ToText and
 * FromText pair per value type. Errors travel up as exceptions until LookUpCompanyData turns them
 * into a result holding a failure kind and texts. Port and client are shared objects, and the
 * client must have its location, and its abort callback if one is wanted, before the first call.
 */
#include "sender/VatCPort.h"

#include "model/Text.h"
#include "model/Tr.h"

#include <cstdio>

namespace lisvert {

namespace {

// Searches at compile time and returns a reference into kCheckVatTypes, so the message templates
// can use an entry's kind, namespace and name as constants.
consteval const TSoapTypeEntry& FindSoapType(std::string_view name) {
    for (const TSoapTypeEntry& entry : kCheckVatTypes)
        if (entry.Name == name)
            return entry;
    throw "message type not bound"; // a compile-time error in a constant evaluation
}

// Prefix under which the request's elements are written; answers are read by namespace URI.
constexpr std::string_view kPrefix = "urn";

// Must not return: ReadField and ReadValue go on after calling it as if the element were present
// and its text readable.
[[noreturn]] void RaiseMalformed(std::string_view type, const std::string& detail) {
    throw ESoapError(FormatText(
        Tr("VatCPort", "Het antwoordbericht %1 kan niet gelezen worden: %2."), {type, detail}));
}

// ---- values to text and back ----

std::string ToText(const std::string& value) {
    return value;
}

std::string ToText(bool value) {
    return value ? "true" : "false";
}

// Anything other than _1 is written as "2", so a further enumerator would need its own case here.
std::string ToText(vies::matchCode value) {
    return value == vies::matchCode::_1 ? "1" : "2";
}

// The zone is an offset in minutes and is optional: none gives "2024-03-05", 0 gives "2024-03-05Z"
// and 60 gives "2024-03-05+01:00".
std::string ToText(const vies::TXsdDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    std::string result = text;
    if (date.ZoneMinutes) {
        int zone = *date.ZoneMinutes;
        if (zone == 0)
            return result + "Z";
        // The sign is printed separately, so hours and minutes are taken from the absolute value:
        // -90 gives 90, then 1 and 30, written "-01:30".
        int minutes = zone < 0 ? -zone : zone;
        std::snprintf(text, sizeof text, "%c%02d:%02d", zone < 0 ? '-' : '+', minutes / 60,
                      minutes % 60);
        result += text;
    }
    return result;
}

// Digits at text[pos, pos + count) as a number, or -1.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    // Text that is too short also gives -1. The date parser relies on this to know how long its
    // text is before it indexes into it.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool FromText(std::string_view text, std::string& value) {
    value = std::string(text);
    return true;
}

// Accepts the two spellings of each value in lower case only; "True" is refused, and value then
// stays as it was.
bool FromText(std::string_view text, bool& value) {
    text = TrimControl(text);
    if (text == "true" || text == "1")
        value = true;
    else if (text == "false" || text == "0")
        value = false;
    else
        return false;
    return true;
}

bool FromText(std::string_view text, vies::matchCode& value) {
    text = TrimControl(text);
    if (text == "1")
        value = vies::matchCode::_1;
    else if (text == "2")
        value = vies::matchCode::_2;
    else
        return false;
    return true;
}

// Reads what the date form of ToText writes: four digits, two and two with hyphens between, then
// nothing, "Z" or a signed hh:mm.
bool FromText(std::string_view text, vies::TXsdDate& date) {
    text = TrimControl(text);
    int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    // The order of the tests matters: a day that was read proves at least ten characters, so
    // text[4], text[7] and substr(10) stay within the text.
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || text[4] != '-' ||
        text[7] != '-')
        return false;
    date = {year, month, day, std::nullopt};
    std::string_view zone = text.substr(10);
    if (zone.empty())
        return true;
    if (zone == "Z") {
        date.ZoneMinutes = 0;
        return true;
    }
    // In "-01:30" the hours start at 1, the colon is at 3 and the minutes start at 4, giving -(1 *
    // 60 + 30) = -90. The size test comes first in the condition, so zone[0] and zone[3] are read
    // only when there are six characters.
    int hours = Digits(zone, 1, 2), minutes = Digits(zone, 4, 2);
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || hours < 0 ||
        hours > 14 || minutes < 0 || minutes > 59)
        return false;
    date.ZoneMinutes = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

// ---- fields ----

std::string QualifiedName(std::string_view localName) {
    return std::string(kPrefix) + ":" + std::string(localName);
}

template <class V> void WriteField(pugi::xml_node element, std::string_view name, const V& value) {
    element.append_child(QualifiedName(name).c_str()).text() = ToText(value).c_str();
}

// Overload resolution prefers this form for optional fields. An empty optional writes no element
// at all, while one holding an empty string still writes an empty element.
template <class V>
void WriteField(pugi::xml_node element, std::string_view name, const std::optional<V>& value) {
    if (value)
        WriteField(element, name, *value);
}

// A nil element gives the default value where the field allows nil and is an error elsewhere. Text
// that FromText refuses is reported with the element's name.
template <class V>
void ReadValue(pugi::xml_node child, std::string_view type, std::string_view name, bool nillable,
               V& value) {
    if (soap::IsNil(child)) {
        if (!nillable)
            RaiseMalformed(type,
                           FormatText(Tr("VatCPort", "element \"%1\" mag niet nil zijn"), {name}));
        value = V();
        return;
    }
    std::string text = soap::TextOf(child);
    if (!FromText(text, value))
        RaiseMalformed(type, FormatText(Tr("VatCPort", "\"%1\" is geen waarde van element \"%2\""),
                                        {text, name}));
}

// For fields that must be present: a missing element raises an error, though a present one may
// still be nil if nillable.
template <class V>
void ReadField(pugi::xml_node element, std::string_view type, std::string_view name, bool nillable,
               V& value) {
    pugi::xml_node child = soap::FindChild(element, kCheckVatTypesNs, name);
    if (!child)
        RaiseMalformed(type, FormatText(Tr("VatCPort", "element \"%1\" ontbreekt"), {name}));
    ReadValue(child, type, name, nillable, value);
}

template <class V>
void ReadField(pugi::xml_node element, std::string_view type, std::string_view name, bool nillable,
               std::optional<V>& value) {
    // Cleared first so that an absent element leaves no earlier value behind. A nillable element
    // that is present but nil ends up as an engaged optional with a default value, not as an empty
    // one.
    value.reset();
    if (pugi::xml_node child = soap::FindChild(element, kCheckVatTypesNs, name))
        ReadValue(child, type, name, nillable, value.emplace());
}

} // namespace

template <class T> void WriteSoapMessage(pugi::xml_node parent, const T& message) {
    constexpr const TSoapTypeEntry& type = FindSoapType(T::SoapType);
    static_assert(type.Kind == TSoapTypeKind::Message);
    pugi::xml_node element = parent.append_child(QualifiedName(type.Name).c_str());
    element.append_attribute(("xmlns:" + std::string(kPrefix)).c_str()) =
        std::string(type.Namespace).c_str();
    // The fold over the comma operator runs from left to right, so the elements appear in the
    // message in the order of T::Fields().
    std::apply(
        [&](const auto&... field) {
            (WriteField(element, field.Element, message.*(field.Member)), ...);
        },
        T::Fields());
}

// Checks the root element's namespace and name before reading fields. An error halfway leaves
// message partly filled; Call avoids exposing that by reading into a local result.
template <class T> void ReadSoapMessage(pugi::xml_node element, T& message) {
    constexpr const TSoapTypeEntry& type = FindSoapType(T::SoapType);
    if (!soap::IsElement(element, type.Namespace, type.Name))
        RaiseMalformed(
            type.Name,
            FormatText(Tr("VatCPort", "het antwoord bevat \"%1\" in de plaats"), {element.name()}));
    std::apply(
        [&](const auto&... field) {
            (ReadField(element, type.Name, field.Element, field.Nillable, message.*(field.Member)),
             ...);
        },
        T::Fields());
}

// The template bodies are in this source file, so other source files can link only against the
// instantiations listed here. A new message type used elsewhere needs its own lines.
template void WriteSoapMessage(pugi::xml_node, const vies::checkVat&);
template void WriteSoapMessage(pugi::xml_node, const vies::checkVatResponse&);
template void WriteSoapMessage(pugi::xml_node, const vies::checkVatApprox&);
template void WriteSoapMessage(pugi::xml_node, const vies::checkVatApproxResponse&);
template void ReadSoapMessage(pugi::xml_node, vies::checkVat&);
template void ReadSoapMessage(pugi::xml_node, vies::checkVatResponse&);
template void ReadSoapMessage(pugi::xml_node, vies::checkVatApprox&);
template void ReadSoapMessage(pugi::xml_node, vies::checkVatApproxResponse&);

checkVatPortType::checkVatPortType(std::shared_ptr<TSoapClient> client)
    : Client_(std::move(client)) {}

// Sends one operation and returns its answer as a structure of type A; the public methods differ
// only in the table entry and the types they pass.
template <class A, class R>
A checkVatPortType::Call(const TSoapOperationEntry& operation, const R& request) {
    static_assert(kCheckVatPortType.DocumentLiteral);
    // Declared before the call because pugixml nodes are handles that do not own their data: the
    // document has to live until ReadSoapMessage has copied the values out.
    pugi::xml_document answer;
    try {
        pugi::xml_node content = Client_->Invoke(
            operation.Name, kCheckVatPortType.DefaultSoapAction,
            [&](pugi::xml_node body) { WriteSoapMessage(body, request); }, answer);
        A result;
        ReadSoapMessage(content, result);
        return result;
    } catch (ESoapError& error) {
        // Covers errors from sending as well as from reading. The exception is changed by
        // reference and rethrown with a bare throw, which keeps its dynamic type, so ViesFailureOf
        // can still recognise an ESoapFault.
        error.SetAddressIfUnknown(Client_->LastAddress());
        throw;
    }
}

vies::checkVatResponse checkVatPortType::checkVat(const vies::checkVat& parameters) {
    // Ties the table index to the message types, so reordering the operations stops the build
    // instead of sending the wrong request.
    static_assert(kCheckVatPortType.Operations[0].Request == vies::checkVat::SoapType &&
                  kCheckVatPortType.Operations[0].Answer == vies::checkVatResponse::SoapType);
    return Call<vies::checkVatResponse>(kCheckVatPortType.Operations[0], parameters);
}

vies::checkVatApproxResponse
checkVatPortType::checkVatApprox(const vies::checkVatApprox& parameters) {
    static_assert(kCheckVatPortType.Operations[1].Request == vies::checkVatApprox::SoapType &&
                  kCheckVatPortType.Operations[1].Answer == vies::checkVatApproxResponse::SoapType);
    return Call<vies::checkVatApproxResponse>(kCheckVatPortType.Operations[1], parameters);
}

// An empty address falls back to the location in options for the chosen route. A client passed in
// keeps its own limits, since options.Limits goes only to one created here, but its location and
// SecureHosts are overwritten.
std::shared_ptr<checkVatPortType> NewCheckVatPort(bool useWsdl, const std::string& address,
                                                  std::shared_ptr<TSoapClient> client,
                                                  const TViesOptions& options) {
    std::string location = address;
    if (location.empty())
        location = useWsdl ? options.WsdlLocation : options.Endpoint;
    if (!client)
        client = std::make_shared<TSoapClient>(options.Limits);
    // The port shares the client, so the settings made below through client also hold for the
    // port.
    auto port = std::make_shared<checkVatPortType>(client);
    if (useWsdl) {
        client->WSDLLocation = location;
        client->Service = "checkVatService";
        client->Port = "checkVatPort";
    } else {
        client->URL = location;
    }
    client->SecureHosts = {std::string(kViesHost)};
    return port;
}

namespace {

// The semicolons at both ends let a search for ";NV;" match whole entries only; a bare "N" would
// otherwise be found inside "NV".
constexpr std::string_view kLegalForms =
    ";NV;CV;BVBA;BV;PVBA;VZW;SA;AC;SARL;SPRL;ASBL;INC;LTD;GMBH;AG;SPA;";

// Character position (0-based) of the first blank, or npos.
std::size_t FirstBlank(std::string_view text) {
    // Counts code points, not bytes, to fit the positions CharSubstr takes: in "Café NV" the blank
    // is at byte 5 in UTF-8 but at character 4.
    std::size_t pos = 0, index = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ')
            return index;
        NextCodePoint(text, pos);
        ++index;
    }
    return std::string_view::npos;
}

} // namespace

// VIES gives "---" for data a member state does not disclose. The result is a view into the
// caller's text, which must outlive it.
std::string_view WithheldAsEmpty(std::string_view text) {
    return TrimControl(text) == "---" ? std::string_view() : text;
}

// Moves a leading legal form to the end: "NV ACME" becomes "ACME NV", while "ACME NV" stays as it
// is because "ACME" is not in the list. Case is ignored in the comparison but kept in the result.
// A name without a blank is only trimmed.
std::string ReshapeCompanyName(std::string_view name) {
    std::string shaped(name);
    if (std::size_t p = FirstBlank(name); p != std::string_view::npos) {
        std::string first = CharSubstr(name, 0, p);
        std::string rest(TrimControl(CharSubstr(name, p + 1, 128)));
        std::string key = ";" + std::string(TrimControl(AsciiUpper(first))) + ";";
        shaped = kLegalForms.find(key) != std::string_view::npos ? rest + " " + first
                                                                 : first + " " + rest;
    }
    return std::string(TrimControl(shaped));
}

// The first line is the street, what follows the newline holds postcode and town: "KERKSTRAAT
// 1\n9000 GENT" gives "KERKSTRAAT 1", "9000" and "GENT". Without a newline postcode and town end
// up empty. Name00 is left alone.
void SplitCompanyAddress(std::string_view address, TCompanyData& data) {
    std::string_view street = address;
    std::string second;
    if (std::size_t q = address.find('\n'); q != std::string_view::npos) {
        street = address.substr(0, q);
        second = CharSubstr(address.substr(q + 1), 0, 128);
    }
    data.Strt00 = TrimControl(street);
    std::size_t r = FirstBlank(second); // 0-based: a 1-based position from 1 to 11
    // A first word of at most ten characters is taken as the postcode. With no blank, or a later
    // one as in "SINT-NIKLAAS WEST" (position 12), the whole text becomes the town.
    if (r != std::string_view::npos && r <= 10) {
        data.PostCd = TrimControl(CharSubstr(second, 0, r));
        data.PlaceN = TrimControl(CharSubstr(second, r + 1, 30));
    } else {
        data.PostCd.clear();
        data.PlaceN = TrimControl(second);
    }
}

// Compares the whole code after trimming and upper-casing, so a known code with further text
// around it counts as OtherFault.
TViesFailure ViesFaultKind(std::string_view faultString) {
    const std::string code = AsciiUpper(TrimControl(faultString));
    if (code == "INVALID_INPUT")
        return TViesFailure::InvalidInput;
    if (code == "SERVICE_UNAVAILABLE")
        return TViesFailure::ServiceUnavailable;
    if (code == "MS_UNAVAILABLE")
        return TViesFailure::MemberStateUnavailable;
    if (code == "TIMEOUT")
        return TViesFailure::MemberStateTimeout;
    if (code == "MS_MAX_CONCURRENT_REQ")
        return TViesFailure::MemberStateBusy;
    if (code == "GLOBAL_MAX_CONCURRENT_REQ")
        return TViesFailure::ServiceBusy;
    return TViesFailure::OtherFault;
}

// Works on the dynamic type: an exception that is not an ESoapError, such as one from the standard
// library, is reported as Unreadable.
TViesFailure ViesFailureOf(const std::exception& error) {
    const auto* soap = dynamic_cast<const ESoapError*>(&error);
    if (!soap)
        return TViesFailure::Unreadable;
    switch (soap->Kind()) {
    case TSoapFailure::Transport:
    case TSoapFailure::HttpStatus:
        return TViesFailure::Unreachable;
    case TSoapFailure::TimeLimit:
        return TViesFailure::NoAnswerInTime;
    case TSoapFailure::Secure:
        return TViesFailure::NotSecure;
    case TSoapFailure::Unreadable:
        return TViesFailure::Unreadable;
    case TSoapFailure::Aborted:
        return TViesFailure::Aborted;
    case TSoapFailure::Fault: {
        const auto* fault = dynamic_cast<const ESoapFault*>(&error);
        // Uses the service's own fault string when there is one and the exception's message
        // otherwise.
        return ViesFaultKind(fault && !fault->FaultString().empty() ? fault->FaultString()
                                                                    : error.what());
    }
    }
    return TViesFailure::Unreadable;
}

// Adds the address on a line of its own only if the message does not already contain it.
std::string ViesFailureDetails(const std::exception& error) {
    std::string details = error.what();
    const auto* soap = dynamic_cast<const ESoapError*>(&error);
    if (soap && !soap->Address().empty() && details.find(soap->Address()) == std::string::npos)
        details += "\n" + FormatText(Tr("VatCPort", "Adres: %1"), {soap->Address()});
    return details;
}

// Has three outcomes: Valid with data filled, neither Valid nor Failed when the service answers
// that the number is not valid, and Failed when a standard exception ended the call. In the last
// two data stays blank.
TCompanyLookup LookUpCompanyData(const std::string& vatNumber, TCompanyData& data,
                                 const TViesOptions& options, std::function<bool()> abort) {
    TCompanyLookup result;
    data = {};
    std::string name, address;
    try {
        auto client = std::make_shared<TSoapClient>(options.Limits);
        // Set before the request goes out, on a client made here, so the callback belongs to this
        // one lookup.
        client->Abort = std::move(abort);
        std::shared_ptr<checkVatPortType> port = NewCheckVatPort(true, {}, client, options);
        std::string_view number = TrimControl(vatNumber);
        vies::checkVat request;
        // The first two characters are the country code and the rest is the number: "BE0123" is
        // sent as "BE" and "0123".
        request.countryCode = CharSubstr(number, 0, 2);
        request.vatNumber = CharSubstr(number, 2);
        vies::checkVatResponse answer = port->checkVat(request);
        result.Valid = answer.valid;
        name = answer.name_.value_or("");
        address = answer.address.value_or("");
    } catch (const std::exception& error) {
        // Replaces the whole result, so Valid is false here whatever was set before the exception.
        result = {false, true, error.what(), ViesFailureOf(error), ViesFailureDetails(error)};
    }
    if (result.Valid) {
        data.Name00 = ReshapeCompanyName(WithheldAsEmpty(name));
        SplitCompanyAddress(WithheldAsEmpty(address), data);
    }
    return result;
}

// Blocks the caller until the lookup ends. False means either a failure or an invalid number, and
// only the failure shows a message.
bool FetchCompanyData(const std::string& vatNumber, TCompanyData& data, TUserInterface& ui,
                      const TViesOptions& options) {
    TWaitCursor wait(ui);
    TCompanyLookup result = LookUpCompanyData(vatNumber, data, options);
    if (result.Failed)
        ui.ShowMessage(result.Error);
    return result.Valid;
}

} // namespace lisvert
