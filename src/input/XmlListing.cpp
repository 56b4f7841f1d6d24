#include "input/XmlListing.h"

#include "input/DecimalAmount.h"
#include "input/FieldDecoders.h"
#include "model/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lisvert {

namespace {

// Reads everything that is left in the stream: in one piece when the stream tells its size,
// in large blocks otherwise (or for what follows that size).
std::string ReadAll(std::istream& in) {
    std::string bytes;
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        in.seekg(start);
        if (in && end > start) {
            bytes.resize(static_cast<std::size_t>(end - start));
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    in.clear(in.rdstate() & ~std::ios::failbit);
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    while (in && in.peek() != std::istream::traits_type::eof()) {
        std::size_t old = bytes.size();
        bytes.resize(old + kBlock);
        in.read(bytes.data() + old, static_cast<std::streamsize>(kBlock));
        bytes.resize(old + static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

bool IsXmlSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// True when the XML declaration at the start (after blanks and control characters) names the
// encoding UTF-8, in any letter case. Every other file is read as Windows-1252.
bool DeclaresUtf8(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) <= 32)
        ++start;
    if (bytes.substr(start, 5) != "<?xml")
        return false;
    std::size_t end = bytes.find("?>", start);
    if (end == std::string_view::npos)
        return false;
    std::string_view decl = bytes.substr(start + 5, end - start - 5);
    constexpr std::string_view kEncoding = "encoding";
    for (std::size_t at = decl.find(kEncoding); at != std::string_view::npos;
         at = decl.find(kEncoding, at + 1)) {
        if (at == 0 || !IsXmlSpace(decl[at - 1]))
            continue;
        std::size_t i = at + kEncoding.size();
        while (i < decl.size() && IsXmlSpace(decl[i]))
            ++i;
        if (i == decl.size() || decl[i] != '=')
            continue;
        ++i;
        while (i < decl.size() && IsXmlSpace(decl[i]))
            ++i;
        if (i == decl.size() || (decl[i] != '"' && decl[i] != '\''))
            continue;
        std::size_t close = decl.find(decl[i], i + 1);
        if (close == std::string_view::npos)
            return false;
        return AsciiUpper(decl.substr(i + 1, close - i - 1)) == "UTF-8";
    }
    return false;
}

// Decodes one reference starting at text[at] ("&"); gives its length, 0 when it is none of
// the five predefined entities or a character reference to a valid character.
std::size_t DecodeReference(std::string_view text, std::size_t at, std::string& out) {
    // The longest reference decoded is a character reference with a few leading zeros.
    std::size_t semi = text.substr(0, at + 40).find(';', at + 1);
    if (semi == std::string_view::npos)
        return 0;
    std::string_view name = text.substr(at + 1, semi - at - 1);
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"amp", '&'}, {"apos", '\''}};
    for (auto [entity, ch] : kEntities) {
        if (name == entity) {
            out.push_back(ch);
            return semi - at + 1;
        }
    }
    if (name.size() < 2 || name[0] != '#')
        return 0;
    bool hex = name[1] == 'x';
    std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    char32_t code = 0;
    for (char ch : digits) {
        int digit = -1;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (hex && ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (hex && ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        if (digit < 0)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        if (code > 0x10FFFF)
            return 0;
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    AppendUtf8(out, code);
    return semi - at + 1;
}

// Replaces every occurrence of pair, left to right, by nothing.
void RemoveAll(std::string& text, std::string_view pair) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(pair); at != std::string::npos;
         from = at + pair.size(), at = text.find(pair, from))
        out.append(text, from, at - from);
    out.append(text, from);
    text = std::move(out);
}

// An element's or attribute's text as the reader uses it: blanks and control characters cut
// at both ends, CR LF and LF CR pairs removed, runs of blanks made one, then the predefined
// entities and character references decoded. Other references stay as written.
std::string ValueText(std::string_view raw) {
    std::string text(TrimControl(raw));
    if (text.find_first_of("\r\n") != std::string::npos) {
        RemoveAll(text, "\r\n");
        RemoveAll(text, "\n\r");
    }
    if (text.find("  ") != std::string::npos) {
        std::string out;
        out.reserve(text.size());
        for (char ch : text)
            if (ch != ' ' || out.empty() || out.back() != ' ')
                out.push_back(ch);
        text = std::move(out);
    }
    if (text.find('&') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = text[i] == '&' ? DecodeReference(text, i, out) : 0;
        if (length == 0)
            out.push_back(text[i++]);
        else
            i += length;
    }
    return out;
}

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The text of an element: its character data and CDATA sections in document order (comments
// skipped), read by ValueText. Empty for a missing element.
std::string ElementText(pugi::xml_node element) {
    if (!element)
        return {};
    // The parser keeps leading character data in the element itself.
    std::string_view embedded = element.value();
    pugi::xml_node piece = element.first_child();
    while (piece && !IsText(piece))
        piece = piece.next_sibling();
    if (!piece)
        return ValueText(embedded);
    std::string raw(embedded);
    for (; piece; piece = piece.next_sibling()) {
        if (piece.type() == pugi::node_pcdata) {
            raw += piece.value();
        } else if (piece.type() == pugi::node_cdata) {
            // CDATA is literal: protect its ampersands from reference decoding.
            for (char ch : std::string_view(piece.value())) {
                if (ch == '&')
                    raw.append("&amp;");
                else
                    raw.push_back(ch);
            }
        }
    }
    return ValueText(raw);
}

// The first child element whose name equals name without regard to letter case; a null node
// when there is none (also for a null parent).
pugi::xml_node Child(pugi::xml_node parent, const std::string& name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && CompareText(child.name(), name) == 0)
            return child;
    return {};
}

pugi::xml_node FirstChildElement(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

// An attribute by name (letter case ignored), read by ValueText; one blank when written with an
// empty value, empty when missing.
std::string AttributeText(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_attribute attr : element.attributes()) {
        if (CompareText(attr.name(), name) == 0) {
            std::string_view raw = attr.value();
            return raw.empty() ? std::string(" ") : ValueText(raw);
        }
    }
    return {};
}

// The part of a name up to and including its first ":", or empty.
std::string_view PrefixOf(std::string_view name) {
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon + 1);
}

// A sender VAT number without a leading "BE" in any letter case.
std::string WithoutCountryPrefix(std::string text) {
    if (AsciiUpper(text.substr(0, 2)) == "BE")
        text.erase(0, 2);
    return text;
}

// A count of cents to the model's amount; a count the amount cannot hold reads as 0, like any
// other unreadable number.
TMoney CentsToMoney(std::int64_t cents) {
    std::int64_t count = 0;
    if (__builtin_mul_overflow(cents, TMoney::kScale, &count))
        return {};
    return TMoney::FromCount(count);
}

// An amount of the INTERVAT vocabulary (a decimal number of euros) in cents.
TMoney IntervatAmount(const std::string& text) {
    std::int64_t count = 0;
    if (__builtin_mul_overflow(ParseDecimalAmount(text).Count(), 100, &count))
        return {};
    return TMoney::FromCount(count);
}

// An amount of the VatList vocabulary (a whole number of cents, with the sign rules of the
// fixed records).
TMoney VatListAmount(const std::string& text) {
    return CentsToMoney(DecodeAmount(text));
}

std::string Prefixed(std::string_view prefix, std::string_view local) {
    std::string name(prefix);
    name.append(local);
    return name;
}

// The names looked for with the root prefix.
struct TOuterNames {
    explicit TOuterNames(std::string_view p)
        : Representative(Prefixed(p, "Representative")), AgentRepr(Prefixed(p, "AgentRepr")),
          ClientListing(Prefixed(p, "ClientListing")), IntraListing(Prefixed(p, "IntraListing")),
          DeclarantList(Prefixed(p, "DeclarantList")), Declarant(Prefixed(p, "Declarant")),
          CompanyInfo(Prefixed(p, "CompanyInfo")), VATNum(Prefixed(p, "VATNum")),
          Name(Prefixed(p, "Name")), Street(Prefixed(p, "Street")),
          CityAndZipCode(Prefixed(p, "CityAndZipCode")), Country(Prefixed(p, "Country")),
          Period(Prefixed(p, "Period")), Month(Prefixed(p, "Month")),
          Quarter(Prefixed(p, "Quarter")), Year(Prefixed(p, "Year")),
          TurnOver(Prefixed(p, "TurnOver")), Farmer(Prefixed(p, "Farmer")),
          Client(Prefixed(p, "Client")), IntraClient(Prefixed(p, "IntraClient")),
          ClientList(Prefixed(p, "ClientList")), CompanyVATNumber(Prefixed(p, "CompanyVATNumber")),
          VATAmount(Prefixed(p, "VATAmount")), Code(Prefixed(p, "Code")),
          Amount(Prefixed(p, "Amount")), CorrectingPeriod(Prefixed(p, "CorrectingPeriod")) {}

    std::string Representative, AgentRepr, ClientListing, IntraListing, DeclarantList, Declarant,
        CompanyInfo, VATNum, Name, Street, CityAndZipCode, Country, Period, Month, Quarter, Year,
        TurnOver, Farmer, Client, IntraClient, ClientList, CompanyVATNumber, VATAmount, Code,
        Amount, CorrectingPeriod;
};

// The names of the children of Declarant and Representative, looked for with the inner prefix.
struct TInnerNames {
    explicit TInnerNames(std::string_view q)
        : RepresentativeID(Prefixed(q, "RepresentativeID")), VATNumber(Prefixed(q, "VATNumber")),
          Name(Prefixed(q, "Name")), Street(Prefixed(q, "Street")),
          PostCode(Prefixed(q, "PostCode")), City(Prefixed(q, "City")),
          EmailAddress(Prefixed(q, "EmailAddress")), Phone(Prefixed(q, "Phone")) {}

    std::string RepresentativeID, VATNumber, Name, Street, PostCode, City, EmailAddress, Phone;
};

// Reads the children of one document element into the run state.
class TXmlListingReader {
public:
    TXmlListingReader(TReaderContext& ctx, std::string_view rootPrefix)
        : Ctx_(ctx), P_(rootPrefix) {}

    // True when at least one listing element was read.
    bool Read(pugi::xml_node root) {
        bool result = false;
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            TListingKind kind = ReadRootChild(child);
            if (kind == TListingKind::None)
                continue;
            // A declined confirmation or a declarant without children stops the file; what
            // earlier listings stored stays.
            TDetlList* details = StartListing(kind, child);
            if (!details)
                return result;
            const std::string& clientName = ClientName(kind);
            for (pugi::xml_node client = child.first_child(); client;
                 client = client.next_sibling())
                if (IsNamed(client, clientName))
                    ReadClient(kind, client, *details);
            result = true;
        }
        return result;
    }

    // The listing elements, each with the name of its clients' elements.
    enum class TListingKind { None, ClientListing, IntraListing, DeclarantList };

    // Reads a child of the document element that is no listing (the sender's elements); tells
    // which listing it is otherwise.
    TListingKind ReadRootChild(pugi::xml_node child) {
        std::string_view name = child.name();
        if (name == P_.Representative)
            ReadRepresentative(child);
        else if (name == P_.AgentRepr)
            ReadAgentRepr(child);
        return ListingKind(name);
    }

    // The listing a child of the document element of this name is, if any.
    TListingKind ListingKind(std::string_view name) const {
        if (name == P_.ClientListing)
            return TListingKind::ClientListing;
        if (name == P_.IntraListing)
            return TListingKind::IntraListing;
        if (name == P_.DeclarantList)
            return TListingKind::DeclarantList;
        return TListingKind::None;
    }

    const std::string& ClientName(TListingKind kind) const {
        return kind == TListingKind::ClientListing  ? P_.Client
               : kind == TListingKind::IntraListing ? P_.IntraClient
                                                    : P_.ClientList;
    }

    static bool IsNamed(pugi::xml_node node, const std::string& name) {
        return node.type() == pugi::node_element && CompareText(node.name(), name) == 0;
    }

    // Confirms the sender data and stores the listing's declaration, read from the children of
    // listing other than its clients; gives its detail lines, or null when the listing stops
    // the file.
    TDetlList* StartListing(TListingKind kind, pugi::xml_node listing) {
        switch (kind) {
        case TListingKind::ClientListing:
            return StartClientListing(listing);
        case TListingKind::IntraListing:
            return StartIntraListing(listing);
        case TListingKind::DeclarantList:
            return StartDeclarantList(listing);
        case TListingKind::None:
            break;
        }
        return nullptr;
    }

    void ReadClient(TListingKind kind, pugi::xml_node client, TDetlList& details) {
        switch (kind) {
        case TListingKind::ClientListing:
            ReadClientListingClient(client, details);
            break;
        case TListingKind::IntraListing:
            ReadIntraClient(client, details);
            break;
        case TListingKind::DeclarantList:
            ReadDeclarantListClient(client, details);
            break;
        case TListingKind::None:
            break;
        }
    }

private:
    std::string Text(pugi::xml_node parent, const std::string& name) const {
        return ElementText(Child(parent, name));
    }

    // The inner prefix is taken once per file, from the first child whose parent is read.
    const TInnerNames& Inner(pugi::xml_node parent) {
        if (!Q_)
            Q_.emplace(PrefixOf(FirstChildElement(parent).name()));
        return *Q_;
    }

    void ReadRepresentative(pugi::xml_node node) {
        if (!Ctx_.Profile.ExpName.empty() || !FirstChildElement(node))
            return;
        const TInnerNames& q = Inner(node);
        TSenderProfile& profile = Ctx_.Profile;
        profile.ExpVatN = WithoutCountryPrefix(Text(node, q.RepresentativeID));
        profile.ExpName = Text(node, q.Name);
        profile.ExpStrt = Text(node, q.Street);
        profile.ExpCity = Text(node, q.PostCode) + Text(node, q.City);
        profile.ExpMail = Text(node, q.EmailAddress);
        profile.ExpPhon = Text(node, q.Phone);
    }

    void ReadAgentRepr(pugi::xml_node node) {
        pugi::xml_node info = Child(node, P_.CompanyInfo);
        if (!Ctx_.Profile.ExpName.empty() || !FirstChildElement(info))
            return;
        TSenderProfile& profile = Ctx_.Profile;
        profile.ExpVatN = WithoutCountryPrefix(Text(info, P_.VATNum));
        profile.ExpName = Text(info, P_.Name);
        profile.ExpStrt = Text(info, P_.Street);
        profile.ExpCity = Text(info, P_.CityAndZipCode);
    }

    // The declarant of a ClientListing or IntraListing; nothing when the listing stops the file.
    std::optional<TDeclarationHeader> ReadDeclarant(pugi::xml_node listing) {
        pugi::xml_node declarant = Child(listing, P_.Declarant);
        if (!FirstChildElement(declarant))
            return std::nullopt;
        const TInnerNames& q = Inner(declarant);
        TDeclarationHeader header;
        header.VatN = Text(declarant, q.VATNumber);
        header.Name = Text(declarant, q.Name);
        header.Street = Text(declarant, q.Street);
        header.City = Text(declarant, q.PostCode) + Text(declarant, q.City);
        return header;
    }

    TDetlList* StartClientListing(pugi::xml_node listing) {
        if (!Ctx_.ConfirmSenderData())
            return nullptr;
        std::optional<TDeclarationHeader> header = ReadDeclarant(listing);
        if (!header)
            return nullptr;
        header->Period = Text(listing, P_.Period);
        header->FranchTO = IntervatAmount(Text(listing, P_.TurnOver));
        header->Farmer = AsciiUpper(Text(listing, P_.Farmer)) == "YES" ? 1 : 0;
        return &StoreDeclaration(Ctx_, std::move(*header));
    }

    void ReadClientListingClient(pugi::xml_node client, TDetlList& details) {
        pugi::xml_node vatNumber = Child(client, P_.CompanyVATNumber);
        std::string vatN = ElementText(vatNumber);
        if (vatN == kEmptyVatNumber)
            return;
        details.UpdateDetail(AttributeText(vatNumber, "issuedBy"), vatN, "", "",
                             IntervatAmount(Text(client, P_.TurnOver)),
                             IntervatAmount(Text(client, P_.VATAmount)));
    }

    // Month and year, "3" with the quarter and year, or "00" and the year.
    std::string PeriodCode(pugi::xml_node period) const {
        std::string code = "00";
        if (pugi::xml_node month = Child(period, P_.Month)) {
            code = ElementText(month);
        } else if (pugi::xml_node quarter = Child(period, P_.Quarter)) {
            code = ElementText(quarter);
            code.insert(code.begin(), '3');
        }
        return code.append(Text(period, P_.Year));
    }

    TDetlList* StartIntraListing(pugi::xml_node listing) {
        if (!Ctx_.ConfirmSenderData())
            return nullptr;
        std::optional<TDeclarationHeader> header = ReadDeclarant(listing);
        if (!header)
            return nullptr;
        header->Period = PeriodCode(Child(listing, P_.Period));
        return &StoreDeclaration(Ctx_, std::move(*header));
    }

    void ReadIntraClient(pugi::xml_node client, TDetlList& details) {
        pugi::xml_node vatNumber = Child(client, P_.CompanyVATNumber);
        pugi::xml_node correcting = Child(client, P_.CorrectingPeriod);
        details.UpdateDetail(AttributeText(vatNumber, "issuedBy"), ElementText(vatNumber),
                             correcting ? PeriodCode(correcting) : std::string(),
                             Text(client, P_.Code), TMoney(),
                             IntervatAmount(Text(client, P_.Amount)));
    }

    // A period of the VatList vocabulary: an intra-community period of five characters (the
    // quarter digit and the year, or "0" and the year) gets its third character in front.
    std::string VatListPeriod(std::string text) const {
        if (Ctx_.DeclType != dtVatIntra || CharCount(text) != 5)
            return text;
        std::string code(1, text[0] == '0' ? '0' : '3');
        return code.append(text);
    }

    TDetlList* StartDeclarantList(pugi::xml_node listing) {
        if (!Ctx_.ConfirmSenderData())
            return nullptr;
        pugi::xml_node info = Child(listing, P_.CompanyInfo);
        if (!FirstChildElement(info))
            return nullptr;
        return &StoreDeclaration(Ctx_, {Text(info, P_.VATNum), Text(info, P_.Name),
                                        Text(info, P_.Street), Text(info, P_.CityAndZipCode),
                                        VatListPeriod(Text(listing, P_.Period)),
                                        VatListAmount(Text(listing, P_.TurnOver)),
                                        ReadInt32Field(Text(listing, P_.Farmer))});
    }

    void ReadDeclarantListClient(pugi::xml_node client, TDetlList& details) {
        pugi::xml_node clientInfo = Child(client, P_.CompanyInfo);
        std::string vatN = Text(clientInfo, P_.VATNum);
        if (Ctx_.DeclType == dtVatIntra) {
            details.UpdateDetail(Text(clientInfo, P_.Country), vatN,
                                 VatListPeriod(Text(client, P_.Period)), Text(client, P_.Code),
                                 TMoney(), VatListAmount(Text(client, P_.Amount)));
        } else if (vatN != kEmptyVatNumber) {
            details.UpdateDetail("BE", vatN, "", "", VatListAmount(Text(client, P_.TurnOver)),
                                 VatListAmount(Text(client, P_.Amount)));
        }
    }

    TReaderContext& Ctx_;
    const TOuterNames P_;
    std::optional<TInnerNames> Q_;
};

// The document elements and the listing type each names.
std::optional<TDeclType> TypeOfRoot(std::string_view localName) {
    if (localName == "ClientListingConsignment" || localName == "VatList")
        return dtVatList;
    if (localName == "IntraConsignment" || localName == "VatIntra")
        return dtVatIntra;
    return std::nullopt;
}

// Comments, the XML declaration and processing instructions are skipped; references and line
// ends are left as written for ValueText. Document type declarations and text outside the
// document element are kept as nodes so that DocumentElement can refuse them.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_doctype | pugi::parse_embed_pcdata | pugi::parse_fragment;

// The one element at the top of a well-formed document without a document type declaration;
// a null node for anything else.
pugi::xml_node DocumentElement(const pugi::xml_document& doc) {
    pugi::xml_node root;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || root)
            return {};
        root = node;
    }
    return root;
}

// False when the first bytes of the file show a document element that is not a listing, so that
// a large XML file of another kind is refused without reading it whole. True otherwise (also
// when the first start tag lies further on, or behind a document type declaration): the whole
// file then decides. The stream is left where it was.
bool MayHoldListing(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return true;
    std::string head(std::size_t{1} << 16, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    in.seekg(start);

    std::string_view rest = head;
    if (rest.starts_with(kUtf8Bom))
        rest.remove_prefix(kUtf8Bom.size());
    for (;;) {
        while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= 32)
            rest.remove_prefix(1);
        std::string_view close = rest.starts_with("<?")     ? "?>"
                                 : rest.starts_with("<!--") ? "-->"
                                                            : "";
        if (close.empty())
            break;
        std::size_t end = rest.find(close, 2);
        if (end == std::string_view::npos)
            return true;
        rest.remove_prefix(end + close.size());
    }
    if (rest.size() < 2 || rest[0] != '<' || rest[1] == '!')
        return true;
    std::size_t end = 1;
    while (end < rest.size() && static_cast<unsigned char>(rest[end]) > 32 && rest[end] != '/' &&
           rest[end] != '>')
        ++end;
    if (end == rest.size())
        return true;
    std::string_view name = rest.substr(1, end - 1);
    return TypeOfRoot(name.substr(PrefixOf(name).size())).has_value();
}

// A set of bytes that the scanner below looks for.
using TByteSet = std::array<bool, 256>;
constexpr TByteSet ByteSet(std::string_view chars) {
    TByteSet set{};
    for (char ch : chars)
        set[static_cast<unsigned char>(ch)] = true;
    return set;
}
constexpr TByteSet kQuoteOrGt = ByteSet("\"'>"), kNameEnd = ByteSet(" \t\r\n/>");

// Reads a large listing in pieces, so that neither the whole file nor its whole tree is held:
// a scanner follows the markup down to the listings' children and cuts the text into pieces of
// whole elements, which the parser reads one at a time with the same options as a whole
// document. A listing's own children other than its clients (declarant, period, ...) are
// collected in the first pass, so that the declaration is stored before its clients, as the
// whole document's reading does.
//
// The file is read twice: the first pass only checks that every piece parses and that the
// elements the scanner follows are well formed, so that a file the parser refuses leaves no
// trace, as before. Anything the scanner does not follow (a document type declaration, text
// outside the document element, a byte-order mark, a file that ends early, a piece the parser
// refuses) is left to the whole document's reading, which then decides.
class TChunkedXmlReader {
public:
    enum class TOutcome { Read, NotRead, Undecided };

    TChunkedXmlReader(std::istream& in, TReaderContext& ctx, std::size_t chunkBytes)
        : In_(in), Ctx_(ctx), ChunkBytes_(chunkBytes),
          Block_(std::clamp<std::size_t>(chunkBytes, 16, kBlock)), Start_(in.tellg()) {}

    TOutcome Run() {
        if (Start_ == std::istream::pos_type(-1))
            return TOutcome::Undecided;
        Checking_ = true;
        if (!Scan())
            return TOutcome::Undecided;
        std::string_view prefix = PrefixOf(RootName_);
        std::optional<TDeclType> type =
            TypeOfRoot(std::string_view(RootName_).substr(prefix.size()));
        if (!type)
            return TOutcome::NotRead;
        if (Ctx_.DeclType != dtUnknown && Ctx_.DeclType != *type)
            return TOutcome::NotRead;
        Ctx_.DeclType = *type;

        In_.clear();
        In_.seekg(Start_);
        Checking_ = false;
        Reader_.emplace(Ctx_, prefix);
        if (!Scan())
            // The file changed between the two passes.
            return Result_ ? TOutcome::Read : TOutcome::NotRead;
        return Result_ ? TOutcome::Read : TOutcome::NotRead;
    }

private:
    using TKind = TXmlListingReader::TListingKind;
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    static constexpr std::size_t npos = std::string::npos;

    // Reads the next block, dropping what lies before KeepFrom_; false at the end.
    bool Fill() {
        if (Eof_)
            return false;
        if (KeepFrom_ > Base_) {
            Buf_.erase(0, KeepFrom_ - Base_);
            Base_ = KeepFrom_;
        }
        std::size_t old = Buf_.size();
        Buf_.resize(old + Block_);
        In_.read(Buf_.data() + old, static_cast<std::streamsize>(Block_));
        Buf_.resize(old + static_cast<std::size_t>(In_.gcount()));
        if (Buf_.size() == old) {
            Eof_ = true;
            return false;
        }
        return true;
    }

    std::size_t End() const { return Base_ + Buf_.size(); }

    // The first place at or after from where a byte of the set stands; npos at the end.
    std::size_t FindAny(const TByteSet& set, std::size_t from) {
        for (;;) {
            for (std::size_t at = from - Base_; at < Buf_.size(); ++at)
                if (set[static_cast<unsigned char>(Buf_[at])])
                    return Base_ + at;
            from = std::max(from, End());
            if (!Fill())
                return npos;
        }
    }

    std::size_t Find(std::string_view text, std::size_t from) {
        for (;;) {
            std::size_t at = Buf_.find(text, from - Base_);
            if (at != npos)
                return Base_ + at;
            from = std::max(from, End() - std::min(End(), text.size() - 1));
            if (!Fill())
                return npos;
        }
    }

    // The byte at at; a null byte past the end of the file.
    char ByteAt(std::size_t at) {
        while (End() <= at)
            if (!Fill())
                return '\0';
        return Buf_[at - Base_];
    }

    bool StartsAt(std::size_t at, std::string_view text) {
        while (End() < at + text.size())
            if (!Fill())
                return false;
        return std::string_view(Buf_).substr(at - Base_, text.size()) == text;
    }

    std::string_view Slice(std::size_t from, std::size_t to) const {
        return std::string_view(Buf_).substr(from - Base_, to - from);
    }

    // The end of a start tag that begins at lt: its ">" outside quoted values.
    std::size_t TagEnd(std::size_t lt) {
        for (std::size_t at = lt + 1;;) {
            at = FindAny(kQuoteOrGt, at);
            if (at == npos || Buf_[at - Base_] == '>')
                return at;
            const char quote = Buf_[at - Base_]; // Buf_ may move as it fills
            at = Find(std::string_view(&quote, 1), at + 1);
            if (at == npos)
                return npos;
            ++at;
        }
    }

    // The text as the parser reads it: UTF-8, converted from Windows-1252 unless declared so.
    std::string ParserText(std::string_view bytes) const {
        if (Utf8_ || std::none_of(bytes.begin(), bytes.end(), [](char ch) { return ch & 0x80; }))
            return std::string(bytes);
        return Cp1252ToUtf8(bytes);
    }

    // Parses a piece of whole nodes; false when the parser refuses it.
    bool Parse(std::string_view bytes, pugi::xml_document& doc, std::string& text) const {
        text = ParserText(bytes);
        return doc.load_buffer_inplace(text.data(), text.size(), kParseOptions,
                                       pugi::encoding_utf8);
    }

    // A start tag of an element the scanner follows, checked on its own as an empty element.
    bool ValidStartTag(std::size_t lt, std::size_t gt, bool empty) const {
        std::string tag(Slice(lt, empty ? gt - 1 : gt));
        tag += "/>";
        pugi::xml_document doc;
        std::string text;
        if (!Parse(tag, doc, text))
            return false;
        pugi::xml_node element = DocumentElement(doc);
        return element && !element.first_child();
    }

    // Every byte up to to is valid UTF-8 when the file says it is UTF-8. Checked in pieces that
    // end before a "<", so that no character is cut.
    bool CheckedUpTo(std::size_t to) {
        if (Checking_ && Utf8_ && !IsValidUtf8(Slice(CheckedTo_, to)))
            return false;
        CheckedTo_ = to;
        return true;
    }

    // A piece of a listing's or of the document element's children.
    bool Piece(std::size_t from, std::size_t to) {
        if (from == to)
            return true;
        pugi::xml_document doc;
        std::string text;
        if (!Parse(Slice(from, to), doc, text))
            return false;
        if (Checking_ || Stopped_)
            return true;
        for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            if (Kind_ == TKind::None)
                Reader_->ReadRootChild(node);
            else if (TXmlListingReader::IsNamed(node, Reader_->ClientName(Kind_)))
                Reader_->ReadClient(Kind_, node, *Details_);
        }
        return true;
    }

    void BeginListing() {
        if (Checking_) {
            Heads_.emplace_back();
            return;
        }
        // A listing the first pass did not see: the file changed in between. It stops here.
        if (ListingIndex_ >= Heads_.size())
            Stopped_ = true;
        if (Stopped_)
            return;
        pugi::xml_document head;
        std::string text;
        Parse(Heads_[ListingIndex_], head, text);
        // A declined confirmation or a declarant without children stops the file.
        Details_ = Reader_->StartListing(Kind_, head);
        if (!Details_)
            Stopped_ = true;
    }

    void EndListing() {
        if (!Checking_ && !Stopped_)
            Result_ = true;
        ++ListingIndex_;
        Kind_ = TKind::None;
    }

    bool IsBlank(std::string_view text) const {
        return std::all_of(text.begin(), text.end(), IsXmlSpace);
    }

    // One pass over the file; false when it is not a file this reader follows.
    bool Scan() {
        Buf_.clear();
        Base_ = Pos_ = KeepFrom_ = CheckedTo_ = 0;
        Eof_ = false;
        ListingIndex_ = 0;
        Kind_ = TKind::None;
        Stopped_ = false;
        Result_ = false;
        // The XML declaration, when there is one, tells the encoding.
        while (Buf_.find("?>") == npos && End() < kBlock && Fill()) {
        }
        if (Buf_.starts_with(kUtf8Bom))
            return false;
        if (Checking_) {
            std::size_t start = 0;
            while (start < Buf_.size() && static_cast<unsigned char>(Buf_[start]) <= 32)
                ++start;
            if (Buf_.compare(start, 5, "<?xml") == 0 && Buf_.find("?>") == npos)
                return false;
            Utf8_ = DeclaresUtf8(Buf_);
        }

        int depth = 0; // open elements
        bool rootDone = false;
        std::string listingName;
        std::size_t chunkFrom = 0; // the children not yet parsed, inside the element followed
        std::size_t childFrom = 0; // the listing's child being scanned
        bool childIsHead = false;

        auto childDone = [&](std::size_t end) {
            if (Checking_ && childIsHead)
                Heads_.back() += Slice(childFrom, end);
            if (end - chunkFrom >= ChunkBytes_) {
                if (!Piece(chunkFrom, end))
                    return false;
                chunkFrom = end;
            }
            return true;
        };

        for (;;) {
            KeepFrom_ = std::min(depth > 0 ? chunkFrom : Pos_, CheckedTo_);
            if (Stopped_)
                return true;
            const std::size_t lt = Find("<", Pos_);
            if (depth == 0 && !IsBlank(Slice(Pos_, lt == npos ? End() : lt)))
                return false;
            if (lt == npos)
                break;
            if (!CheckedUpTo(lt))
                return false;
            Pos_ = lt;
            // Most markup is a start or an end tag: the byte after "<" tells them apart.
            const char next = ByteAt(lt + 1);
            if ((next == '?' || next == '!') && (StartsAt(lt, "<?") || StartsAt(lt, "<!--"))) {
                bool pi = StartsAt(lt, "<?");
                std::size_t end = Find(pi ? "?>" : "-->", lt + (pi ? 2 : 4));
                if (end == npos)
                    return false;
                Pos_ = end + (pi ? 2 : 3);
                continue;
            }
            if (next == '!' && StartsAt(lt, "<![CDATA[")) {
                std::size_t end = Find("]]>", lt + 9);
                if (depth == 0 || end == npos)
                    return false;
                Pos_ = end + 3;
                continue;
            }
            if (next == '!')
                return false;
            if (next == '/') {
                const std::size_t gt = Find(">", lt + 2);
                if (gt == npos || depth == 0)
                    return false;
                Pos_ = gt + 1;
                const bool inListing = Kind_ != TKind::None;
                if (depth == 1 || (depth == 2 && inListing)) {
                    // The end of the document element or of a listing: its name exactly.
                    std::string_view name = Slice(lt + 2, gt);
                    while (!name.empty() && IsXmlSpace(name.back()))
                        name.remove_suffix(1);
                    if (name != (depth == 1 ? std::string_view(RootName_) : listingName))
                        return false;
                    if (!Piece(chunkFrom, lt))
                        return false;
                    chunkFrom = Pos_;
                    if (depth == 2)
                        EndListing();
                    else
                        rootDone = true;
                    --depth;
                    continue;
                }
                --depth;
                if (depth == 2 && inListing && !childDone(Pos_))
                    return false;
                continue;
            }
            // A start tag.
            const std::size_t gt = TagEnd(lt);
            if (gt == npos)
                return false;
            const bool empty = Buf_[gt - 1 - Base_] == '/';
            std::size_t nameEnd = FindAny(kNameEnd, lt + 1);
            // Buf_ stays as it is until the next turn of the loop.
            const std::string_view name = Slice(lt + 1, nameEnd);
            Pos_ = gt + 1;
            if (name.empty())
                return false;
            if (depth == 0) {
                if (rootDone || !ValidStartTag(lt, gt, empty))
                    return false;
                if (Checking_)
                    RootName_ = name;
                else if (name != RootName_)
                    return false;
                if (!Reader_ && !Checking_)
                    return false;
                rootDone = empty;
                depth = empty ? 0 : 1;
                chunkFrom = Pos_;
                if (Checking_)
                    Names_.emplace(Ctx_, PrefixOf(RootName_));
                continue;
            }
            const TXmlListingReader& names = Checking_ ? *Names_ : *Reader_;
            if (depth == 1 && names.ListingKind(name) != TKind::None) {
                if (!Piece(chunkFrom, lt) || !ValidStartTag(lt, gt, empty))
                    return false;
                Kind_ = names.ListingKind(name);
                BeginListing();
                chunkFrom = Pos_;
                if (empty) {
                    EndListing();
                } else {
                    listingName = name;
                    depth = 2;
                }
                continue;
            }
            if (depth == 2 && Kind_ != TKind::None) {
                childFrom = lt;
                childIsHead = CompareText(name, names.ClientName(Kind_)) != 0;
            }
            if (!empty)
                ++depth;
            else if (depth == 2 && Kind_ != TKind::None && !childDone(Pos_))
                return false;
        }
        return rootDone && depth == 0 && CheckedUpTo(End());
    }

    std::istream& In_;
    TReaderContext& Ctx_;
    const std::size_t ChunkBytes_;
    const std::size_t Block_; // read at a time: small pieces read in small blocks (tests)
    const std::istream::pos_type Start_;
    bool Checking_ = true; // the first pass
    bool Utf8_ = false;

    std::string Buf_;      // the bytes from Base_ on
    std::size_t Base_ = 0; // offsets count from the start of the listing
    std::size_t Pos_ = 0;  // where the scanner stands
    std::size_t KeepFrom_ = 0;
    std::size_t CheckedTo_ = 0;
    bool Eof_ = false;

    std::string RootName_;
    std::optional<TXmlListingReader> Names_;  // the first pass: names only, nothing read
    std::optional<TXmlListingReader> Reader_; // the second pass
    std::vector<std::string> Heads_;          // each listing's children other than its clients
    std::size_t ListingIndex_ = 0;
    TKind Kind_ = TKind::None; // the listing being scanned
    TDetlList* Details_ = nullptr;
    bool Stopped_ = false;
    bool Result_ = false;
};

// Files from this size on are read in pieces.
constexpr std::size_t kLargeXmlListing = std::size_t{8} << 20;

} // namespace

bool ReadXmlListingInPieces(std::istream& in, TReaderContext& ctx, std::size_t pieceBytes,
                            bool& decided) {
    TChunkedXmlReader::TOutcome outcome = TChunkedXmlReader(in, ctx, pieceBytes).Run();
    decided = outcome != TChunkedXmlReader::TOutcome::Undecided;
    return outcome == TChunkedXmlReader::TOutcome::Read;
}

bool ReadXmlListing(std::istream& in, TReaderContext& ctx) {
    if (!MayHoldListing(in))
        return false;
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        in.seekg(start);
        if (in && end - start >= static_cast<std::streamoff>(kLargeXmlListing)) {
            bool decided = false;
            bool read = ReadXmlListingInPieces(in, ctx, kLargeXmlListing / 8, decided);
            if (decided)
                return read;
            in.clear();
            in.seekg(start);
        }
    }
    in.clear();
    return ReadWholeXmlListing(in, ctx);
}

bool ReadWholeXmlListing(std::istream& in, TReaderContext& ctx) {
    std::string text = ReadAll(in);
    if (DeclaresUtf8(text)) {
        if (!IsValidUtf8(text))
            return false;
    } else if (std::any_of(text.begin(), text.end(), [](char ch) { return ch & 0x80; })) {
        text = Cp1252ToUtf8(text);
    }

    // Parsed in place, without a copy. The parser never loads anything outside the text and
    // expands no entities of its own.
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(text.data(), text.size(), kParseOptions, pugi::encoding_utf8))
        return false;
    pugi::xml_node root = DocumentElement(doc);
    if (!root)
        return false;

    std::string_view name = root.name();
    std::string_view prefix = PrefixOf(name);
    std::optional<TDeclType> type = TypeOfRoot(name.substr(prefix.size()));
    if (!type || (ctx.DeclType != dtUnknown && ctx.DeclType != *type))
        return false;
    ctx.DeclType = *type;
    return TXmlListingReader(ctx, prefix).Read(root);
}

} // namespace lisvert
