// What the VIES service sends, read as the client reads it: the bytes as a service description
// (the SOAP address and action of checkVat, the endpoint moved to https), and as an answer
// (envelope, fault, the two answer messages, then the name and address reshaped for the
// dialog). An answer that was read must survive being written and read again unchanged.
#include "model/Text.h"
#include "sender/SoapClient.h"
#include "sender/VatCPort.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace lisvert;

[[noreturn]] void Fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool IsTrimmed(std::string_view text) {
    return TrimControl(text).size() == text.size();
}

void ReadAsWsdl(const pugi::xml_document& doc) {
    try {
        TWsdlBinding binding =
            ReadWsdlBinding(doc, "checkVatService", "checkVatPort", "checkVat", "fuzz.wsdl");
        if (binding.Endpoint.empty())
            Fail("a WSDL was read without an endpoint");
        SecureServiceUrl(binding.Endpoint, kViesHost);
    } catch (const ESoapError&) {
    }
}

// The body's first element, as TSoapClient::Invoke finds it; a fault is read for its text.
pugi::xml_node AnswerContent(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    if (!soap::IsElement(root, soap::kEnvelopeNs, "Envelope"))
        return {};
    pugi::xml_node body = soap::FindChild(root, soap::kEnvelopeNs, "Body");
    pugi::xml_node content =
        body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (soap::IsElement(content, soap::kEnvelopeNs, "Fault")) {
        for (pugi::xml_node child : content.children())
            if (soap::LocalName(child.name()) == "faultstring")
                TrimControl(soap::TextOf(child));
        return {};
    }
    return content;
}

template <class T> bool ReadMessage(pugi::xml_node content, T& message) {
    try {
        ReadSoapMessage(content, message);
        return true;
    } catch (const ESoapError&) {
        return false;
    }
}

void CheckCheckVatAnswer(pugi::xml_node content) {
    vies::checkVatResponse answer;
    if (!ReadMessage(content, answer))
        return;

    pugi::xml_document copy;
    WriteSoapMessage(copy, answer);
    vies::checkVatResponse again;
    if (!ReadMessage(copy.first_child(), again))
        Fail("a written answer cannot be read again");
    if (again.countryCode != answer.countryCode || again.vatNumber != answer.vatNumber ||
        again.requestDate != answer.requestDate || again.valid != answer.valid ||
        again.name_ != answer.name_ || again.address != answer.address)
        Fail("an answer changes when written and read again");

    std::string name = ReshapeCompanyName(answer.name_.value_or(""));
    if (!IsTrimmed(name))
        Fail("the reshaped name is not trimmed", name);
    TCompanyData data;
    SplitCompanyAddress(answer.address.value_or(""), data);
    if (!IsTrimmed(data.Strt00) || !IsTrimmed(data.PostCd) || !IsTrimmed(data.PlaceN))
        Fail("a part of the address is not trimmed", data.Strt00 + "|" + data.PostCd);
    if (!data.PostCd.empty() && CharCount(data.PlaceN) > 30)
        Fail("the town is longer than 30 characters", data.PlaceN);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size))
        return 0;
    ReadAsWsdl(doc);
    pugi::xml_node content = AnswerContent(doc);
    if (!content)
        return 0;
    CheckCheckVatAnswer(content);
    vies::checkVatApproxResponse approx;
    ReadMessage(content, approx);
    return 0;
}
