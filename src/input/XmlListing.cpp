#include "input/XmlListing.h"

#include "input/DecimalAmount.h"
#include "input/FieldDecoders.h"
#include "model/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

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
            std::string_view name = child.name();
            bool (TXmlListingReader::*readListing)(pugi::xml_node) = nullptr;
            if (name == P_.Representative)
                ReadRepresentative(child);
            else if (name == P_.AgentRepr)
                ReadAgentRepr(child);
            else if (name == P_.ClientListing)
                readListing = &TXmlListingReader::ReadClientListing;
            else if (name == P_.IntraListing)
                readListing = &TXmlListingReader::ReadIntraListing;
            else if (name == P_.DeclarantList)
                readListing = &TXmlListingReader::ReadDeclarantList;
            if (!readListing)
                continue;
            // A declined confirmation or a declarant without children stops the file; what
            // earlier listings stored stays.
            if (!(this->*readListing)(child))
                return result;
            result = true;
        }
        return result;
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

    // Calls f for each child element of listing named name, in document order.
    template <class F>
    static void ForEachNamed(pugi::xml_node listing, const std::string& name, F&& f) {
        for (pugi::xml_node child = listing.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element && CompareText(child.name(), name) == 0)
                f(child);
    }

    bool ReadClientListing(pugi::xml_node listing) {
        if (!Ctx_.ConfirmSenderData())
            return false;
        std::optional<TDeclarationHeader> header = ReadDeclarant(listing);
        if (!header)
            return false;
        header->Period = Text(listing, P_.Period);
        header->FranchTO = IntervatAmount(Text(listing, P_.TurnOver));
        header->Farmer = AsciiUpper(Text(listing, P_.Farmer)) == "YES" ? 1 : 0;
        TDetlList& details = StoreDeclaration(Ctx_, std::move(*header));
        ForEachNamed(listing, P_.Client, [&](pugi::xml_node client) {
            pugi::xml_node vatNumber = Child(client, P_.CompanyVATNumber);
            std::string vatN = ElementText(vatNumber);
            if (vatN == kEmptyVatNumber)
                return;
            details.UpdateDetail(AttributeText(vatNumber, "issuedBy"), vatN, "", "",
                                 IntervatAmount(Text(client, P_.TurnOver)),
                                 IntervatAmount(Text(client, P_.VATAmount)));
        });
        return true;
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

    bool ReadIntraListing(pugi::xml_node listing) {
        if (!Ctx_.ConfirmSenderData())
            return false;
        std::optional<TDeclarationHeader> header = ReadDeclarant(listing);
        if (!header)
            return false;
        header->Period = PeriodCode(Child(listing, P_.Period));
        TDetlList& details = StoreDeclaration(Ctx_, std::move(*header));
        ForEachNamed(listing, P_.IntraClient, [&](pugi::xml_node client) {
            pugi::xml_node vatNumber = Child(client, P_.CompanyVATNumber);
            pugi::xml_node correcting = Child(client, P_.CorrectingPeriod);
            details.UpdateDetail(AttributeText(vatNumber, "issuedBy"), ElementText(vatNumber),
                                 correcting ? PeriodCode(correcting) : std::string(),
                                 Text(client, P_.Code), TMoney(),
                                 IntervatAmount(Text(client, P_.Amount)));
        });
        return true;
    }

    // A period of the VatList vocabulary: an intra-community period of five characters (the
    // quarter digit and the year, or "0" and the year) gets its third character in front.
    std::string VatListPeriod(std::string text) const {
        if (Ctx_.DeclType != dtVatIntra || CharCount(text) != 5)
            return text;
        std::string code(1, text[0] == '0' ? '0' : '3');
        return code.append(text);
    }

    bool ReadDeclarantList(pugi::xml_node listing) {
        if (!Ctx_.ConfirmSenderData())
            return false;
        pugi::xml_node info = Child(listing, P_.CompanyInfo);
        if (!FirstChildElement(info))
            return false;
        TDetlList& details = StoreDeclaration(
            Ctx_,
            {Text(info, P_.VATNum), Text(info, P_.Name), Text(info, P_.Street),
             Text(info, P_.CityAndZipCode), VatListPeriod(Text(listing, P_.Period)),
             VatListAmount(Text(listing, P_.TurnOver)), ReadInt32Field(Text(listing, P_.Farmer))});
        const bool intra = Ctx_.DeclType == dtVatIntra;
        ForEachNamed(listing, P_.ClientList, [&](pugi::xml_node client) {
            pugi::xml_node clientInfo = Child(client, P_.CompanyInfo);
            std::string vatN = Text(clientInfo, P_.VATNum);
            if (intra) {
                details.UpdateDetail(Text(clientInfo, P_.Country), vatN,
                                     VatListPeriod(Text(client, P_.Period)), Text(client, P_.Code),
                                     TMoney(), VatListAmount(Text(client, P_.Amount)));
            } else if (vatN != kEmptyVatNumber) {
                details.UpdateDetail("BE", vatN, "", "", VatListAmount(Text(client, P_.TurnOver)),
                                     VatListAmount(Text(client, P_.Amount)));
            }
        });
        return true;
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

} // namespace

bool ReadXmlListing(std::istream& in, TReaderContext& ctx) {
    if (!MayHoldListing(in))
        return false;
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
