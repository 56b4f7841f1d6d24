/*
 * Sends SOAP 1.1 requests with libcurl and reads the answers with pugixml. Invoke asks
 * ResolveTarget for the address and action, builds the envelope, posts it through HttpExchange and
 * sorts the answer into a fault, an HTTP error, an unreadable text or usable content. When a WSDL
 * location is set, the first call also fetches that document, which then stays in Wsdl_ for later
 * calls. Both requests draw on one deadline, started by TimeLeft at the first of them. Elements
 * are recognised by namespace URI and local name, through the helpers in soap, so the prefixes a
 * service chooses do not matter.
 */
#include "sender/SoapClient.h"

#include "model/Text.h"
#include "model/Tr.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <sstream>

namespace lisvert {

namespace soap {

// "soap:Body" gives "Body"; a name without a colon is given back whole. The result is a view into
// the caller's characters and must not outlive them.
std::string_view LocalName(std::string_view qualifiedName) {
    std::size_t colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

std::string ResolvePrefix(pugi::xml_node node, std::string_view prefix) {
    // The XML namespaces standard binds this prefix itself, so a document need not declare it and
    // the search below could find nothing.
    if (prefix == "xml")
        return "http://www.w3.org/XML/1998/namespace";
    // The default namespace is declared by plain "xmlns", a prefix such as "soap" by "xmlns:soap".
    std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    // Walks outward from the node, so the nearest declaration wins over one further up. An
    // xmlns="" ends the search as well and gives an empty URI, which is how XML takes the default
    // namespace away.
    for (pugi::xml_node n = node; n; n = n.parent())
        if (n.type() == pugi::node_element)
            if (pugi::xml_attribute a = n.attribute(attribute.c_str()))
                return a.value();
    return {};
}

// An element name without a prefix belongs to the default namespace, hence the empty prefix handed
// to ResolvePrefix.
std::string NamespaceOf(pugi::xml_node element) {
    std::string_view name = element.name();
    std::size_t colon = name.find(':');
    return ResolvePrefix(element, colon == std::string_view::npos ? std::string_view()
                                                                  : name.substr(0, colon));
}

bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view localName) {
    // The local name is compared first because finding the namespace means walking up the
    // ancestors. An empty node fails the type test, so callers may pass one.
    return node.type() == pugi::node_element && LocalName(node.name()) == localName &&
           NamespaceOf(node) == ns;
}

pugi::xml_node FindChild(pugi::xml_node parent, std::string_view ns, std::string_view localName) {
    // An empty parent has no children and gives an empty node, so calls can be chained without a
    // check after each step.
    for (pugi::xml_node child : parent.children())
        if (IsElement(child, ns, localName))
            return child;
    return {};
}

bool IsNil(pugi::xml_node element) {
    for (pugi::xml_attribute a : element.attributes()) {
        std::string_view name = a.name();
        // The default namespace does not apply to attributes: a plain nil attribute is in no
        // namespace and cannot be the one from the schema instance namespace.
        if (LocalName(name) != "nil" || name.find(':') == std::string_view::npos)
            continue;
        if (ResolvePrefix(element, name.substr(0, name.find(':'))) != kXsiNs)
            continue;
        std::string_view value = TrimControl(a.value());
        // The first matching attribute decides; its value is trimmed first, so " true " counts as
        // true.
        return value == "true" || value == "1";
    }
    return false;
}

std::string TextOf(pugi::xml_node element) {
    std::string text;
    // Takes the direct children only: for a&lt;b&gt;x&lt;/b&gt;c the result is "ac", without the x
    // of the nested element.
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

} // namespace soap

namespace {

using soap::FindChild;
using soap::IsElement;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

// QName value of an attribute (binding="impl:checkVatBinding") as namespace URI and local name.
std::pair<std::string, std::string> ResolveQName(pugi::xml_node node, std::string_view qname) {
    std::size_t colon = qname.find(':');
    // Unlike an attribute's name, a QName in its value does take the default namespace when it has
    // no prefix. The lookup starts at the node that holds the attribute, as an inner element may
    // redeclare a prefix.
    std::string_view prefix =
        colon == std::string_view::npos ? std::string_view() : qname.substr(0, colon);
    return {soap::ResolvePrefix(node, prefix), std::string(soap::LocalName(qname))};
}

pugi::xml_node FindNamed(pugi::xml_node parent, std::string_view ns, std::string_view localName,
                         std::string_view name) {
    // An element without a name attribute compares as if its name were empty, so it matches only
    // when an empty name is asked for. Case counts.
    for (pugi::xml_node child : parent.children())
        if (IsElement(child, ns, localName) && name == child.attribute("name").value())
            return child;
    return {};
}

// ---- HTTP on libcurl ----

struct THttpAnswer {
    // Filled in after a completed transfer only; the callbacks below fill the other parts while it
    // runs.
    long Status = 0;
    std::string Reason;
    std::string Location;
    std::string Body;
    // Tells a body refused by WriteBody from other write errors, for which libcurl gives the same
    // code.
    bool TooLarge = false;
    // Must be set before the transfer starts: at 0 the first byte of a body would already be too
    // many.
    std::size_t MaxBytes = 0;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& answer = *static_cast<THttpAnswer*>(user);
    std::size_t n = size * count;
    // Tested before appending, so Body never grows beyond MaxBytes. A body of exactly MaxBytes is
    // still accepted.
    if (answer.Body.size() + n > answer.MaxBytes) {
        answer.TooLarge = true;
        return 0; // ends the transfer with a write error
    }
    answer.Body.append(data, n);
    return n;
}

// libcurl calls this once for each header line, line end included, which is why the line is
// trimmed. Returning anything but n would end the transfer.
std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& answer = *static_cast<THttpAnswer*>(user);
    std::size_t n = size * count;
    std::string_view line = TrimControl(std::string_view(data, n));
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue"): "HTTP/1.1 500 Internal Server Error".
        std::size_t code = line.find(' ');
        // In "HTTP/1.1 500 Internal Server Error" the spaces are at 8 and 12, so the reason starts
        // at 13. "HTTP/2 200" has no second space and leaves the reason empty.
        std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
        answer.Reason =
            reason == std::string_view::npos ? "" : std::string(line.substr(reason + 1));
        // Each status line opens a new block of headers, to which a Location from the block before
        // does not belong.
        answer.Location.clear();
    } else if (EqualsIgnoringCase(line.substr(0, 9), "Location:")) {
        answer.Location = std::string(TrimControl(line.substr(9)));
    }
    return n;
}

// With these two deleters the handle and the header list are freed on every way out of
// HttpExchange, exceptions included.
struct TCurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TCurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The kind of a failed transfer, by libcurl's code.
TSoapFailure FailureOf(CURLcode rc) {
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
        return TSoapFailure::TimeLimit;
    case CURLE_ABORTED_BY_CALLBACK:
        return TSoapFailure::Aborted;
    // Everything from here to Secure concerns the TLS handshake, a certificate or the TLS engine.
    // Codes not listed in this switch, such as a failed name lookup, count as Transport.
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CLIENTCERT:
        return TSoapFailure::Secure;
    default:
        return TSoapFailure::Transport;
    }
}

// The user pointer is the address of the caller's function object, which therefore has to exist
// until the transfer has ended.
int AskAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& abort = *static_cast<const std::function<bool()>*>(user);
    return abort() ? 1 : 0; // non-zero ends the transfer
}

// One GET (body null) or POST. Throws ESoapError for a transport failure and when abort (if
// set) asks to stop; any HTTP status is given back to the caller.
THttpAnswer HttpExchange(const std::string& url, const std::string* body,
                         const std::vector<std::string>& headers, std::chrono::milliseconds connect,
                         std::chrono::milliseconds total, std::size_t maxBytes,
                         const std::function<bool()>& abort) {
    // call_once lets one thread do the global initialisation while others that start their first
    // exchange at the same moment wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    // Each exchange gets a handle of its own, so no option set for one request can linger in the
    // next.
    std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw ESoapError(Tr("SoapClient", "Er kan geen HTTP-verbinding gestart worden."),
                         TSoapFailure::Transport, url);
    CURL* h = curl.get();
    THttpAnswer answer;
    answer.MaxBytes = maxBytes;
    // Starts empty, so that afterwards a message written by libcurl can be told from none; without
    // one, the general text for the code is used.
    char error[CURL_ERROR_SIZE] = "";

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Any other scheme in the address, such as file, makes the transfer fail.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time limits, which a program with several threads
    // cannot have.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A 3xx status comes back to the caller like any other; StatusText then names the place it
    // pointed to.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate carries the name of the host that was asked.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Connecting may not take longer than the whole request: with 10000 ms to connect but 4000 ms
    // left, the limit is 4000.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(connect, total).count()));
    // libcurl reads 0 as no limit at all. TimeLeft, which supplies the total, gives at least 1 or
    // throws.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Lisvert");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &answer);
    if (abort) {
        // libcurl calls this often while data flows and about once a second while it waits.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, AskAbort);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &abort);
    }

    // libcurl keeps only the pointer to this list, so the list has to live until the transfer is
    // over.
    std::unique_ptr<curl_slist, TCurlListDeleter> list;
    for (const std::string& header : headers) {
        // Gives the head of the extended list, or null on failure. In that case the old list is
        // untouched and still owned here, so the throw frees it.
        curl_slist* next = curl_slist_append(list.get(), header.c_str());
        if (!next)
            throw ESoapError(Tr("SoapClient", "Er kan geen HTTP-verbinding gestart worden."),
                             TSoapFailure::Transport, url);
        // After the first header, next is the same pointer that list already holds. Without the
        // release, reset would free the very list it is given.
        list.release();
        list.reset(next);
    }
    if (list)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());
    if (body) {
        // Makes the request a POST. libcurl does not copy the bytes, so body has to stay unchanged
        // until the transfer ends; the size is given separately, so no terminating null is
        // searched for.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        // Comes before the general case, because the refusal by WriteBody reaches us as a plain
        // write error, which FailureOf would class as Transport.
        if (answer.TooLarge)
            throw ESoapError(
                FormatText(Tr("SoapClient", "Het antwoord van %1 is groter dan %2 bytes."),
                           {QuotedText(url), std::to_string(maxBytes)}),
                TSoapFailure::Unreadable, url);
        if (rc == CURLE_ABORTED_BY_CALLBACK)
            throw ESoapError(
                FormatText(Tr("SoapClient", "De vraag aan %1 is afgebroken."), {QuotedText(url)}),
                TSoapFailure::Aborted, url);
        // libcurl's own text stays as the detail after our sentence.
        throw ESoapError(FormatText(Tr("SoapClient", "De vraag aan %1 is mislukt. %2"),
                                    {QuotedText(url), error[0] ? std::string(TrimControl(error))
                                                               : curl_easy_strerror(rc)}),
                         FailureOf(rc), url);
    }
    // An HTTP error is no failed transfer: a 404 or 500 arrives here with its body, which may hold
    // a SOAP fault.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &answer.Status);
    return answer;
}

// pugixml's own description of a parse error, with where it was found.
std::string ParseErrorText(const pugi::xml_parse_result& parsed) {
    return FormatText(Tr("SoapClient", "%1 (op positie %2)"),
                      {parsed.description(), std::to_string(parsed.offset)});
}

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

std::string StatusText(const THttpAnswer& answer) {
    std::string text =
        FormatText(Tr("SoapClient", "HTTP-status %1"), {std::to_string(answer.Status)});
    if (!answer.Reason.empty())
        text += " " + answer.Reason;
    // Other statuses, such as 201, may carry a Location too, but there it is no redirect.
    if (answer.Status >= 300 && answer.Status < 400 && !answer.Location.empty())
        text += FormatText(
            Tr("SoapClient", " (doorverwezen naar %1; doorverwijzingen worden niet gevolgd)"),
            {QuotedText(answer.Location)});
    return text;
}

} // namespace

TWsdlBinding ReadWsdlBinding(const pugi::xml_document& wsdl, std::string_view service,
                             std::string_view port, std::string_view operation,
                             const std::string& location) {
    pugi::xml_node definitions = wsdl.document_element();
    if (!IsElement(definitions, soap::kWsdlNs, "definitions"))
        throw ESoapError(
            FormatText(Tr("SoapClient", "De dienstbeschrijving %1 is geen WSDL-document."),
                       {QuotedText(location)}),
            TSoapFailure::Unreadable, location);

    TWsdlBinding result;
    std::pair<std::string, std::string> binding;
    // Goes from the service to its port, which gives both the address and the name of the binding.
    // pugixml answers a missing element or attribute with an empty value, so the one test on
    // Endpoint below covers a missing service, port, address and location alike.
    if (pugi::xml_node s = FindNamed(definitions, soap::kWsdlNs, "service", service))
        if (pugi::xml_node p = FindNamed(s, soap::kWsdlNs, "port", port)) {
            result.Endpoint = TrimControl(
                FindChild(p, soap::kWsdlSoapNs, "address").attribute("location").value());
            binding = ResolveQName(p, p.attribute("binding").value());
        }
    if (result.Endpoint.empty())
        throw ESoapError(FormatText(Tr("SoapClient", "De dienstbeschrijving %1 geeft geen "
                                                     "SOAP-adres voor poort %2 van dienst %3."),
                                    {QuotedText(location), QuotedText(port), QuotedText(service)}),
                         TSoapFailure::Unreadable, location);

    // Only a binding in this document's own target namespace is looked up. When any step finds
    // nothing, SoapAction stays unset and ResolveTarget uses the default action; a soapAction=""
    // that is present is kept as a set but empty action.
    if (binding.first == definitions.attribute("targetNamespace").value())
        if (pugi::xml_node b = FindNamed(definitions, soap::kWsdlNs, "binding", binding.second))
            if (pugi::xml_node op = FindNamed(b, soap::kWsdlNs, "operation", operation))
                if (pugi::xml_attribute action =
                        FindChild(op, soap::kWsdlSoapNs, "operation").attribute("soapAction"))
                    result.SoapAction = action.value();
    return result;
}

std::string SecureServiceUrl(const std::string& url, std::string_view host) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    // An address libcurl cannot parse goes back as it came; the request itself will then report
    // what is wrong with it.
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return url;
    // Reads one part of the URL as text, empty when the URL lacks it. libcurl allocates the value,
    // so it has to be released with curl_free, which accepts null.
    auto part = [&](CURLUPart which) {
        char* value = nullptr;
        std::string text;
        if (curl_url_get(parts.get(), which, &value, 0) == CURLUE_OK && value)
            text = value;
        curl_free(value);
        return text;
    };
    if (!EqualsIgnoringCase(part(CURLUPART_SCHEME), "http") ||
        !EqualsIgnoringCase(part(CURLUPART_HOST), host))
        return url;
    // The port is empty when the URL does not write one. An explicit 8080 keeps the URL on http,
    // as nothing says that TLS is spoken there.
    std::string portText = part(CURLUPART_PORT);
    if (!portText.empty() && portText != "80")
        return url;
    // The port must go along with the scheme: an explicit :80 left in place would send the TLS
    // handshake to the port for plain http.
    if (curl_url_set(parts.get(), CURLUPART_SCHEME, "https", 0) != CURLUE_OK ||
        curl_url_set(parts.get(), CURLUPART_PORT, nullptr, 0) != CURLUE_OK)
        return url;
    std::string secure = part(CURLUPART_URL);
    return secure.empty() ? url : secure;
}

ESoapError::ESoapError(const std::string& message, TSoapFailure kind, std::string address)
    : ELisvertError(message), Kind_(kind), Address_(std::move(address)) {}

void ESoapError::SetAddressIfUnknown(const std::string& address) {
    // An address set where the failure arose is the more exact one and is kept.
    if (Address_.empty())
        Address_ = address;
}

// The base class is built before the members, so it still reads both strings before they are moved
// from. It gets no address here; Invoke adds it.
ESoapFault::ESoapFault(std::string faultCode, std::string faultString)
    : ESoapError(!faultString.empty() ? faultString
                                      : FormatText(Tr("SoapClient", "SOAP-fout %1"), {faultCode}),
                 TSoapFailure::Fault),
      FaultCode_(std::move(faultCode)), FaultString_(std::move(faultString)) {}

TSoapClient::TSoapClient(TSoapLimits limits) : Limits_(limits) {}

// The first call sets the deadline and later calls share it: with 30000 ms for the exchange and
// 12000 spent on the WSDL, the call itself gets 18000. The steady clock keeps changes of the
// system time out of this.
std::chrono::milliseconds TSoapClient::TimeLeft() {
    auto now = std::chrono::steady_clock::now();
    if (!Deadline_)
        Deadline_ = now + Limits_.Exchange;
    // The cast drops fractions, so less than a whole millisecond counts as nothing left.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*Deadline_ - now);
    if (left.count() <= 0)
        throw ESoapError(FormatText(Tr("SoapClient", "Geen antwoord binnen %1 milliseconden."),
                                    {std::to_string(Limits_.Exchange.count())}),
                         TSoapFailure::TimeLimit, LastAddress_);
    return left;
}

TSoapClient::TTarget TSoapClient::ResolveTarget(std::string_view operation,
                                                std::string_view defaultAction) {
    // Without a WSDL the URL is used exactly as set; Service, Port and SecureHosts play no part.
    if (WSDLLocation.empty()) {
        if (URL.empty())
            throw ESoapError(Tr("SoapClient", "Voor de dienst is geen adres ingesteld."),
                             TSoapFailure::Transport);
        return {URL, std::string(defaultAction)};
    }
    // Read once per client, so WSDLLocation has to be right before the first call: a later change
    // does not lead to a new read.
    if (!Wsdl_) {
        // Set before TimeLeft is called, which names this address when the time is up.
        LastAddress_ = WSDLLocation;
        THttpAnswer answer = HttpExchange(WSDLLocation, nullptr, {}, Limits_.Connect, TimeLeft(),
                                          Limits_.MaxAnswerBytes, Abort);
        if (!IsSuccess(answer.Status))
            throw ESoapError(FormatText(Tr("SoapClient",
                                           "De dienstbeschrijving %1 kan niet gelezen worden: %2."),
                                        {QuotedText(WSDLLocation), StatusText(answer)}),
                             TSoapFailure::HttpStatus, WSDLLocation);
        // Kept in a local until it has parsed, so a failed read leaves Wsdl_ empty and the next
        // call tries again.
        auto wsdl = std::make_unique<pugi::xml_document>();
        pugi::xml_parse_result parsed = wsdl->load_buffer(answer.Body.data(), answer.Body.size());
        if (!parsed)
            throw ESoapError(FormatText(Tr("SoapClient",
                                           "De dienstbeschrijving %1 kan niet gelezen worden: %2."),
                                        {QuotedText(WSDLLocation), ParseErrorText(parsed)}),
                             TSoapFailure::Unreadable, WSDLLocation);
        Wsdl_ = std::move(wsdl);
    }
    TWsdlBinding binding = ReadWsdlBinding(*Wsdl_, Service, Port, operation, WSDLLocation);
    std::string endpoint = binding.Endpoint;
    // Once one host has turned the endpoint into https, the remaining hosts leave it alone,
    // because only http URLs are changed.
    for (const std::string& host : SecureHosts)
        endpoint = SecureServiceUrl(endpoint, host);
    return {endpoint, binding.SoapAction.value_or(std::string(defaultAction))};
}

pugi::xml_node TSoapClient::Invoke(std::string_view operation, std::string_view defaultAction,
                                   const std::function<void(pugi::xml_node body)>& writeBody,
                                   pugi::xml_document& answer) {
    TTarget target = ResolveTarget(operation, defaultAction);

    pugi::xml_document request;
    pugi::xml_node declaration = request.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node envelope = request.append_child("soap:Envelope");
    // Only the soap prefix is declared here; what writeBody appends has to declare its own
    // namespaces.
    envelope.append_attribute("xmlns:soap") = std::string(soap::kEnvelopeNs).c_str();
    writeBody(envelope.append_child("soap:Body"));
    std::ostringstream text;
    // Raw format adds no indentation or line breaks to the message.
    request.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    std::string body = text.str();

    LastAddress_ = target.Endpoint;
    // The bare "Expect:" removes the header libcurl may add to larger posts, which would make it
    // wait for a "100 Continue" first.
    THttpAnswer http = HttpExchange(target.Endpoint, &body,
                                    {"Content-Type: text/xml; charset=utf-8",
                                     "SOAPAction: " + QuotedText(target.SoapAction), "Expect:"},
                                    Limits_.Connect, TimeLeft(), Limits_.MaxAnswerBytes, Abort);

    // Builds the error and leaves throwing to the caller. An HTTP error goes before the detail:
    // for a proxy's HTML page with status 502, the status tells more than the parse error.
    auto malformed = [&](const std::string& detail) -> ESoapError {
        if (!IsSuccess(http.Status))
            return ESoapError(FormatText(Tr("SoapClient", "De dienst op %1 antwoordde met %2."),
                                         {QuotedText(target.Endpoint), StatusText(http)}),
                              TSoapFailure::HttpStatus, target.Endpoint);
        return ESoapError(
            FormatText(Tr("SoapClient", "Het antwoord van %1 kan niet gelezen worden: %2."),
                       {QuotedText(target.Endpoint), detail}),
            TSoapFailure::Unreadable, target.Endpoint);
    };

    // Drops what an earlier call left, so nodes taken from the same document before are no longer
    // valid. The parser copies the buffer, so the nodes outlive http.
    answer.reset();
    pugi::xml_parse_result parsed = answer.load_buffer(http.Body.data(), http.Body.size());
    if (!parsed)
        throw malformed(http.Body.empty() ? Tr("SoapClient", "het is leeg")
                                          : ParseErrorText(parsed));
    pugi::xml_node root = answer.document_element();
    if (!IsElement(root, soap::kEnvelopeNs, "Envelope"))
        throw malformed(Tr("SoapClient", "het is geen SOAP 1.1-envelop"));
    pugi::xml_node soapBody = FindChild(root, soap::kEnvelopeNs, "Body");
    // Passes over text and comments in the Body. A missing Body gives an empty node here too and
    // ends at the empty body error below.
    pugi::xml_node content =
        soapBody.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    // Tested before the status, because SOAP 1.1 sends its faults with HTTP 500, and the fault
    // says more than that number.
    if (IsElement(content, soap::kEnvelopeNs, "Fault")) {
        // faultcode and faultstring are unqualified; take them by local name whatever the form.
        std::string faultString, faultCode;
        for (pugi::xml_node child : content.children()) {
            if (soap::LocalName(child.name()) == "faultstring")
                faultString = TrimControl(soap::TextOf(child));
            else if (soap::LocalName(child.name()) == "faultcode")
                faultCode = TrimControl(soap::TextOf(child));
        }
        ESoapFault fault(faultCode, faultString);
        fault.SetAddressIfUnknown(target.Endpoint);
        throw fault;
    }
    // A proper envelope without a fault, yet with an error status. The detail can stay empty,
    // since malformed reports the status in this case.
    if (!IsSuccess(http.Status))
        throw malformed("");
    if (!content)
        throw malformed(Tr("SoapClient", "de body is leeg"));
    // The node points into answer and is valid only as long as the caller keeps that document
    // unchanged.
    return content;
}

} // namespace lisvert
