#include "input/XmlListing.h"

#include "input/DecimalAmount.h"
#include "input/FieldDecoders.h"
#include "input/Refusal.h"
#include "model/Numbers.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tr.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// How the bytes of a listing are read as text.
struct TXmlEncoding {
    bool Utf8 = false;     // UTF-8; otherwise every byte is one Windows-1252 character
    bool Declared = false; // UTF-8 because the file says so, not only for want of a declaration
    std::size_t Bom = 0;   // the bytes of a UTF-8 byte-order mark in front, not part of the text
};

// The encoding a listing's first bytes tell. A UTF-8 byte-order mark is skipped. An XML
// declaration (after blanks and control characters) that names an encoding decides: UTF-8 when
// it names UTF-8 in any letter case, Windows-1252 for any other name. A declaration without an
// encoding means Windows-1252, or UTF-8 behind a byte-order mark. A file without a declaration
// is UTF-8, as XML has it.
TXmlEncoding EncodingOf(std::string_view bytes) {
    TXmlEncoding encoding;
    if (bytes.starts_with(kUtf8Bom))
        encoding.Bom = kUtf8Bom.size();
    std::size_t start = encoding.Bom;
    while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) <= 32)
        ++start;
    if (bytes.substr(start, 5) != "<?xml" || start + 5 >= bytes.size() ||
        !IsXmlSpace(bytes[start + 5])) {
        encoding.Utf8 = true;
        encoding.Declared = encoding.Bom != 0;
        return encoding;
    }
    encoding.Utf8 = encoding.Declared = encoding.Bom != 0;
    std::size_t end = bytes.find("?>", start);
    if (end == std::string_view::npos)
        return encoding;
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
            return encoding;
        encoding.Utf8 = encoding.Declared =
            AsciiUpper(decl.substr(i + 1, close - i - 1)) == "UTF-8";
        return encoding;
    }
    return encoding;
}

// Counts lines and columns over a listing's bytes, fed in order from its first byte: a line
// ends at LF, CR LF or a lone CR; a column is a character (a UTF-8 sequence, or a byte); the
// byte-order mark counts for nothing.
class TPlaceCounter {
public:
    explicit TPlaceCounter(const TXmlEncoding& encoding)
        : Utf8_(encoding.Utf8), Skip_(encoding.Bom) {}

    void Feed(std::string_view bytes) {
        const std::size_t skip = std::min(Skip_, bytes.size());
        Skip_ -= skip;
        for (char ch : bytes.substr(skip)) {
            if (ch == '\r' || (ch == '\n' && !AfterCr_)) {
                ++Line_;
                Column_ = 0;
            } else if (ch != '\n' && (!Utf8_ || (static_cast<unsigned char>(ch) & 0xC0) != 0x80)) {
                ++Column_;
            }
            AfterCr_ = ch == '\r';
        }
    }

    // The place of the byte that follows the bytes fed.
    std::string Place() const { return LinePlace(Line_, Column_ + 1); }

private:
    bool Utf8_;
    std::size_t Skip_;
    std::uint64_t Line_ = 1;
    std::uint64_t Column_ = 0;
    bool AfterCr_ = false;
};

// The place of the byte at offset in the listing that starts at start in the stream, counted
// over the bytes read again: the parser's copy of the text is no longer as the file has it.
// Nothing when the stream cannot go back.
std::optional<std::string> PlaceInStream(std::istream& in, std::istream::pos_type start,
                                         std::uint64_t offset, const TXmlEncoding& encoding) {
    if (start == std::istream::pos_type(-1))
        return std::nullopt;
    in.clear();
    if (!in.seekg(start))
        return std::nullopt;
    TPlaceCounter counter(encoding);
    std::string block(std::size_t{1} << 16, '\0');
    while (offset > 0) {
        const auto want =
            static_cast<std::streamsize>(std::min<std::uint64_t>(block.size(), offset));
        in.read(block.data(), want);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        counter.Feed(std::string_view(block).substr(0, got));
        offset -= got;
    }
    return counter.Place();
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

// An attribute by name, letter case ignored; a null attribute when there is none.
pugi::xml_attribute FindAttribute(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_attribute attr : element.attributes())
        if (CompareText(attr.name(), name) == 0)
            return attr;
    return {};
}

// Sums of a listing's amounts: wide enough for any number of amounts the model can hold.
__extension__ typedef __int128 TWideCount;
__extension__ typedef unsigned __int128 TWideMagnitude;

// A sum of amounts in cents, in euros with a point and two decimals as the document writes
// them.
std::string EurosText(TWideCount cents) {
    if (cents >= std::numeric_limits<std::int64_t>::min() &&
        cents <= std::numeric_limits<std::int64_t>::max())
        return FormatCents(TMoney::FromCount(static_cast<std::int64_t>(cents)));
    // Beyond the amount's range: whole cents, halves away from zero.
    const bool negative = cents < 0;
    auto magnitude = static_cast<TWideMagnitude>(negative ? -cents : cents);
    magnitude = (magnitude + TMoney::kScale / 2) / TMoney::kScale;
    std::string digits;
    for (; magnitude != 0 || digits.size() < 3; magnitude /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    digits.insert(digits.size() - 2, 1, '.');
    return negative ? "-" + digits : digits;
}

// A year as the model holds it: four digits, 1000 to 9999.
bool IsYear(std::string_view text) {
    return text.size() == 4 && AllDigits(text) && text[0] != '0';
}

// An intra-community period code: the month (01 to 12), "3" and the quarter (1 to 4), or
// "00", then the year.
bool IsPeriodCode(std::string_view code) {
    if (code.size() != 6 || !AllDigits(code.substr(0, 2)) || !IsYear(code.substr(2)))
        return false;
    const int head = (code[0] - '0') * 10 + (code[1] - '0');
    return head <= 12 || (head >= 31 && head <= 34);
}

// The document elements and the listing type each names.
std::optional<TDeclType> TypeOfRoot(std::string_view localName) {
    if (localName == "ClientListingConsignment" || localName == "VatList")
        return dtVatList;
    if (localName == "IntraConsignment" || localName == "VatIntra")
        return dtVatIntra;
    return std::nullopt;
}

// Refuses a document element that names no listing.
[[noreturn]] void RefuseDocumentElement(const std::string& place, std::string_view name) {
    RefuseValue(place, Tr("Input", "documentelement"), name,
                Tr("Input", "ClientListingConsignment, IntraConsignment, VatList of VatIntra"));
}

// An expected form of a value, for a refusal; given only when a value is refused.
using TExpected = std::string (*)();

// Reads the children of one document element into the run state. A value that is not what the
// file's vocabulary allows refuses the file with its place.
class TXmlListingReader {
public:
    // Gives the place of a byte of the parsed text being read.
    using TPlaceOf = std::function<std::string(const char* at)>;

    // The listing elements, each with the name of its clients' elements.
    enum class TListingKind { None, ClientListing, IntraListing, DeclarantList };

    // rootName: the document element's name in the parser's text.
    TXmlListingReader(TReaderContext& ctx, std::string_view rootName)
        : Ctx_(ctx), Local_(rootName.substr(PrefixOf(rootName).size())), P_(PrefixOf(rootName)) {}

    void SetPlaces(TPlaceOf placeOf) { PlaceOf_ = std::move(placeOf); }

    // Reads a whole document element. True when at least one listing element was read; false
    // when the user declined the sender data at the first.
    bool Read(pugi::xml_node root) {
        bool anyListing = false;
        for (pugi::xml_node child = root.first_child(); child && !anyListing;
             child = child.next_sibling())
            anyListing = child.type() == pugi::node_element &&
                         ListingKind(child.name()) != TListingKind::None;
        if (!anyListing)
            RefuseWithoutListing();
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            TListingKind kind = ReadRootChild(child);
            if (kind == TListingKind::None)
                continue;
            // A declined confirmation stops the file; what earlier listings stored stays.
            TDetlList* details = StartListing(kind, child);
            if (!details)
                break;
            const std::string& clientName = ClientName(kind);
            for (pugi::xml_node client = child.first_child(); client;
                 client = client.next_sibling())
                if (IsNamed(client, clientName))
                    ReadClient(kind, client, *details);
            FinishListing(kind, child);
        }
        FinishFile(root);
        return ListingsRead_ > 0;
    }

    // Refuses a file whose document element holds no listing element.
    [[noreturn]] void RefuseWithoutListing() const {
        const std::string& listing = Local_ == "ClientListingConsignment" ? P_.ClientListing
                                     : Local_ == "IntraConsignment"       ? P_.IntraListing
                                                                          : P_.DeclarantList;
        RefuseFile(FormatText(Tr("Input", "het bestand bevat geen aangifte: geen element %1"),
                              {VisibleText(listing)}));
    }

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

    // Reads the listing's declaration from its children other than its clients, confirms the
    // sender data and stores the declaration; gives its detail lines, or null when the user
    // declined.
    TDetlList* StartListing(TListingKind kind, pugi::xml_node listing) {
        TDeclarationHeader header = kind == TListingKind::DeclarantList
                                        ? DeclarantListHeader(listing)
                                        : DeclarantHeader(kind, listing);
        if (!Ctx_.ConfirmSenderData())
            return nullptr;
        Tally_ = {};
        ListingCode_ = header.Period + header.VatN;
        Codes_.push_back(ListingCode_);
        return &StoreDeclaration(Ctx_, std::move(header));
    }

    void ReadClient(TListingKind kind, pugi::xml_node client, TDetlList& details) {
        ++Tally_.Clients;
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

    // After a listing's clients: what the listing states of them, where it differs from what
    // was read, is kept with its declaration.
    void FinishListing(TListingKind kind, pugi::xml_node listing) {
        ++ListingsRead_;
        std::vector<TStatedFigure> figures;
        auto add = [&figures](std::optional<TStatedFigure> figure) {
            if (figure)
                figures.push_back(std::move(*figure));
        };
        if (kind == TListingKind::ClientListing) {
            add(StatedCount(listing, "ClientsNbr", Tally_.Clients));
            add(StatedSum(listing, "TurnOverSum", Tally_.Sums[0]));
            add(StatedSum(listing, "VATAmountSum", Tally_.Sums[1]));
        } else if (kind == TListingKind::IntraListing) {
            add(StatedCount(listing, "ClientsNbr", Tally_.Clients));
            add(StatedSum(listing, "AmountSum", Tally_.Sums[0]));
        }
        if (figures.empty())
            return;
        std::vector<TStatedFigure>& kept = Ctx_.DeclList.FindOrAddCode(ListingCode_).StatedFigures;
        std::move(figures.begin(), figures.end(), std::back_inserter(kept));
    }

    // After the last listing: the number of listings the document element states, where it
    // differs from the number read, is kept with every declaration of the file.
    void FinishFile(pugi::xml_node root) {
        const char* name = Local_ == "ClientListingConsignment" ? "ClientListingsNbr"
                           : Local_ == "IntraConsignment"       ? "IntraListingsNbr"
                                                                : nullptr;
        std::optional<TStatedFigure> figure;
        if (name)
            figure = StatedCount(root, name, ListingsRead_);
        if (!figure)
            return;
        std::sort(Codes_.begin(), Codes_.end());
        Codes_.erase(std::unique(Codes_.begin(), Codes_.end()), Codes_.end());
        for (const std::string& code : Codes_)
            Ctx_.DeclList.FindOrAddCode(code).StatedFigures.push_back(*figure);
    }

private:
    // What was read of the clients of the listing being read.
    struct TTally {
        std::uint64_t Clients = 0;
        // Turnovers and VAT amounts of a client listing, amounts of an intra-community listing.
        TWideCount Sums[2] = {0, 0};
    };

    std::string Text(pugi::xml_node parent, const std::string& name) const {
        return ElementText(Child(parent, name));
    }

    std::string PlaceOf(pugi::xml_node element) const { return PlaceOf_(element.name() - 1); }

    [[noreturn]] void Refuse(pugi::xml_node element, std::string_view found,
                             TExpected expected) const {
        RefuseValue(PlaceOf(element), VisibleText(element.name()), found, expected());
    }

    [[noreturn]] void RefuseMissing(pugi::xml_node parent, const std::string& child) const {
        RefuseFile(FormatText(Tr("Input", "%1, %2: %3 ontbreekt"),
                              {PlaceOf(parent), VisibleText(parent.name()), VisibleText(child)}));
    }

    // The child element of that name, which must be there.
    pugi::xml_node Required(pugi::xml_node parent, const std::string& name) const {
        pugi::xml_node child = Child(parent, name);
        if (!child)
            RefuseMissing(parent, name);
        return child;
    }

    // The child element of that name, which must be there with children of its own.
    pugi::xml_node RequiredWithChildren(pugi::xml_node parent, const std::string& name) const {
        pugi::xml_node child = Required(parent, name);
        if (!FirstChildElement(child))
            RefuseFile(FormatText(Tr("Input", "%1, %2: bevat geen elementen"),
                                  {PlaceOf(child), VisibleText(child.name())}));
        return child;
    }

    // An amount of the INTERVAT vocabulary (a decimal number of euros) in cents; 0 when blank or
    // missing.
    TMoney IntervatAmount(pugi::xml_node element) const {
        if (!element)
            return {};
        const std::string text = ElementText(element);
        if (TrimControl(text).empty())
            return {};
        TAmountFault fault = TAmountFault::NotANumber;
        std::optional<TMoney> euros = ParseDecimalAmount(text, &fault);
        std::int64_t cents = 0;
        if (euros && !__builtin_mul_overflow(euros->Count(), 100, &cents))
            return TMoney::FromCount(cents);
        if (!euros && fault == TAmountFault::NotANumber)
            Refuse(element, text, [] {
                return Tr("Input",
                          "een bedrag met een punt als decimaalteken, bijvoorbeeld 1234.56");
            });
        Refuse(element, text, [] {
            return Tr("Input", "een bedrag tussen -9223372036854.77 en 9223372036854.77");
        });
    }

    // An amount of the VatList vocabulary (a whole number of cents, with the sign rules of the
    // fixed records); 0 when blank or missing.
    TMoney VatListAmount(pugi::xml_node element) const {
        if (!element)
            return {};
        const std::string text = ElementText(element);
        std::optional<std::int64_t> cents = DecodeAmount(text);
        std::int64_t count = 0;
        if (!cents)
            Refuse(element, text, [] { return CentsAmountExpected(); });
        if (__builtin_mul_overflow(*cents, TMoney::kScale, &count))
            Refuse(element, text,
                   [] { return Tr("Input", "een bedrag van hoogstens 922337203685477 cent"); });
        return TMoney::FromCount(count);
    }

    // A whole number of the schema's integer form (blanks around it, an optional sign, leading
    // zeros) from low to high.
    std::int64_t SchemaInteger(pugi::xml_node element, std::int64_t low, std::int64_t high,
                               TExpected expected) const {
        const std::string text = ElementText(element);
        std::optional<std::int64_t> value = ParseDecimalInt64(text);
        if (!value || *value < low || *value > high)
            Refuse(element, text, expected);
        return *value;
    }

    static std::string ExpectedYear() {
        return Tr("Input", "een jaar van vier cijfers, bijvoorbeeld 2025");
    }

    std::string Year(pugi::xml_node element) const {
        return std::to_string(SchemaInteger(element, 1000, 9999, ExpectedYear));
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

    // The declaration of a ClientListing or IntraListing.
    TDeclarationHeader DeclarantHeader(TListingKind kind, pugi::xml_node listing) {
        pugi::xml_node declarant = RequiredWithChildren(listing, P_.Declarant);
        const TInnerNames& q = Inner(declarant);
        TDeclarationHeader header;
        header.VatN = Text(declarant, q.VATNumber);
        header.Name = Text(declarant, q.Name);
        header.Street = Text(declarant, q.Street);
        header.City = Text(declarant, q.PostCode) + Text(declarant, q.City);
        if (kind == TListingKind::ClientListing) {
            header.Period = Year(Required(listing, P_.Period));
            header.FranchTO = IntervatAmount(Child(listing, P_.TurnOver));
            header.Farmer = AsciiUpper(Text(listing, P_.Farmer)) == "YES" ? 1 : 0;
        } else {
            header.Period = PeriodCode(Required(listing, P_.Period));
        }
        return header;
    }

    void ReadClientListingClient(pugi::xml_node client, TDetlList& details) {
        pugi::xml_node vatNumber = Child(client, P_.CompanyVATNumber);
        const TMoney turnOver = IntervatAmount(Child(client, P_.TurnOver));
        const TMoney vatAmount = IntervatAmount(Child(client, P_.VATAmount));
        // A client left out still counts in what the listing states of its clients.
        Tally_.Sums[0] += turnOver.Count();
        Tally_.Sums[1] += vatAmount.Count();
        std::string vatN = ElementText(vatNumber);
        if (vatN == kEmptyVatNumber)
            return;
        details.UpdateDetail(AttributeText(vatNumber, "issuedBy"), vatN, "", "", turnOver,
                             vatAmount);
    }

    // Month and year, "3" with the quarter and year, or "00" and the year; each a whole number
    // of the schema's form.
    std::string PeriodCode(pugi::xml_node period) const {
        pugi::xml_node year = Required(period, P_.Year);
        std::string code = "00";
        if (pugi::xml_node month = Child(period, P_.Month)) {
            code = ZeroPad(static_cast<std::int32_t>(SchemaInteger(
                               month, 1, 12, [] { return Tr("Input", "een maand van 1 tot 12"); })),
                           2);
        } else if (pugi::xml_node quarter = Child(period, P_.Quarter)) {
            code = "3" + std::to_string(SchemaInteger(quarter, 1, 4, [] {
                       return Tr("Input", "een kwartaal van 1 tot 4");
                   }));
        }
        return code + Year(year);
    }

    void ReadIntraClient(pugi::xml_node client, TDetlList& details) {
        pugi::xml_node vatNumber = Child(client, P_.CompanyVATNumber);
        pugi::xml_node correcting = Child(client, P_.CorrectingPeriod);
        const TMoney amount = IntervatAmount(Child(client, P_.Amount));
        Tally_.Sums[0] += amount.Count();
        details.UpdateDetail(AttributeText(vatNumber, "issuedBy"), ElementText(vatNumber),
                             correcting ? PeriodCode(correcting) : std::string(),
                             Text(client, P_.Code), TMoney(), amount);
    }

    // A period of the VatList vocabulary: the year of a client listing, or the period code of an
    // intra-community listing, where five characters (the quarter digit or "0", and the year) get
    // "3" or "0" in front. A client's period may be missing or empty: then it is empty.
    std::string VatListPeriod(pugi::xml_node owner, bool required) const {
        pugi::xml_node period = required ? Required(owner, P_.Period) : Child(owner, P_.Period);
        std::string text = ElementText(period);
        if (!required && text.empty())
            return text;
        if (Ctx_.DeclType != dtVatIntra) {
            if (!IsYear(text))
                Refuse(period, text, ExpectedYear);
            return text;
        }
        std::string code = text;
        if (code.size() == 5)
            code.insert(code.begin(), code[0] == '0' ? '0' : '3');
        if (!IsPeriodCode(code))
            Refuse(period, text, [] {
                return Tr("Input", "een periode als 032025 (maand), 312025 of 12025 (kwartaal), "
                                   "002025 of 02025 (jaar)");
            });
        return code;
    }

    // The declaration of a DeclarantList.
    TDeclarationHeader DeclarantListHeader(pugi::xml_node listing) {
        pugi::xml_node info = RequiredWithChildren(listing, P_.CompanyInfo);
        TDeclarationHeader header;
        header.VatN = Text(info, P_.VATNum);
        header.Name = Text(info, P_.Name);
        header.Street = Text(info, P_.Street);
        header.City = Text(info, P_.CityAndZipCode);
        header.Period = VatListPeriod(listing, true);
        header.FranchTO = VatListAmount(Child(listing, P_.TurnOver));
        if (pugi::xml_node farmer = Child(listing, P_.Farmer)) {
            const std::string text = ElementText(farmer);
            std::optional<std::int32_t> value = DecodeNumber(text);
            if (!value)
                Refuse(farmer, text, [] { return Tr("Input", "een geheel getal"); });
            header.Farmer = *value;
        }
        return header;
    }

    void ReadDeclarantListClient(pugi::xml_node client, TDetlList& details) {
        pugi::xml_node clientInfo = Child(client, P_.CompanyInfo);
        std::string vatN = Text(clientInfo, P_.VATNum);
        if (Ctx_.DeclType == dtVatIntra) {
            std::string period = VatListPeriod(client, false);
            details.UpdateDetail(Text(clientInfo, P_.Country), vatN, period, Text(client, P_.Code),
                                 TMoney(), VatListAmount(Child(client, P_.Amount)));
            return;
        }
        const TMoney turnOver = VatListAmount(Child(client, P_.TurnOver));
        const TMoney amount = VatListAmount(Child(client, P_.Amount));
        if (vatN != kEmptyVatNumber)
            details.UpdateDetail("BE", vatN, "", "", turnOver, amount);
    }

    // The figure an attribute states, when the attribute is there and states another count than
    // the one read (or no count at all).
    std::optional<TStatedFigure> StatedCount(pugi::xml_node element, std::string_view name,
                                             std::uint64_t count) const {
        pugi::xml_attribute attr = FindAttribute(element, name);
        if (!attr)
            return std::nullopt;
        std::string stated = ValueText(attr.value());
        std::optional<std::int64_t> value = ParseDecimalInt64(stated);
        if (value && *value >= 0 && static_cast<std::uint64_t>(*value) == count)
            return std::nullopt;
        return TStatedFigure{Ctx_.FileName, attr.name(), std::move(stated), std::to_string(count)};
    }

    // As StatedCount, for a sum of amounts in cents, compared as the document writes it.
    std::optional<TStatedFigure> StatedSum(pugi::xml_node element, std::string_view name,
                                           TWideCount sum) const {
        pugi::xml_attribute attr = FindAttribute(element, name);
        if (!attr)
            return std::nullopt;
        std::string stated = ValueText(attr.value());
        std::string read = EurosText(sum);
        std::optional<TMoney> value = ParseDecimalAmount(stated);
        if (value && value == ParseDecimalAmount(read))
            return std::nullopt;
        return TStatedFigure{Ctx_.FileName, attr.name(), std::move(stated), std::move(read)};
    }

    TReaderContext& Ctx_;
    const std::string Local_; // the document element's name without its prefix
    const TOuterNames P_;
    std::optional<TInnerNames> Q_;
    TPlaceOf PlaceOf_;
    TTally Tally_;
    std::string ListingCode_;        // the declaration of the listing being read
    std::vector<std::string> Codes_; // the declarations of the file
    std::uint64_t ListingsRead_ = 0;
};

// Comments, the XML declaration and processing instructions are skipped; references and line
// ends are left as written for ValueText. Document type declarations and text outside the
// document element are kept as nodes so that they can be refused.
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

// Refuses the file when its first bytes show a document element that is not a listing, so that
// a large XML file of another kind is refused without reading it whole. Otherwise (also when the
// first start tag lies further on, or behind a document type declaration) the whole file
// decides. The stream is left where it was.
void RefuseOtherDocument(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return;
    std::string head(std::size_t{1} << 16, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    in.seekg(start);

    const TXmlEncoding encoding = EncodingOf(head);
    std::string_view rest = std::string_view(head).substr(encoding.Bom);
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
            return;
        rest.remove_prefix(end + close.size());
    }
    if (rest.size() < 2 || rest[0] != '<' || rest[1] == '!')
        return;
    std::size_t end = 1;
    while (end < rest.size() && static_cast<unsigned char>(rest[end]) > 32 && rest[end] != '/' &&
           rest[end] != '>')
        ++end;
    if (end == rest.size())
        return;
    const std::string_view name = rest.substr(1, end - 1);
    if (TypeOfRoot(name.substr(PrefixOf(name).size())))
        return;
    TPlaceCounter counter(encoding);
    counter.Feed(std::string_view(head).substr(0, head.size() - rest.size()));
    RefuseDocumentElement(counter.Place(), encoding.Utf8 ? std::string(name) : Cp1252ToUtf8(name));
}

[[noreturn]] void RefuseChangedFile() {
    RefuseFile(Tr("Input", "het bestand veranderde terwijl het gelezen werd"));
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
// document. A listing's start tag and its own children other than its clients (declarant,
// period, ...) are collected in the first pass, so that the declaration is stored before its
// clients, as the whole document's reading does.
//
// The file is read twice: the first pass only checks that every piece parses and that the
// elements the scanner follows are well formed, so that a file the parser refuses leaves no
// trace. Anything the scanner does not follow (a document type declaration, text outside the
// document element, a file that ends early, markup the parser refuses) is left to the whole
// document's reading, which then gives the reason. What the second pass refuses (a value that
// is not what the vocabulary allows) is refused with its place, as the whole reading does.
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
        const std::string rootName = ParserText(RootName_);
        std::string_view prefix = PrefixOf(rootName);
        std::optional<TDeclType> type =
            TypeOfRoot(std::string_view(rootName).substr(prefix.size()));
        if (!type)
            RefuseDocumentElement(PlaceAt(RootAt_), rootName);
        if (Ctx_.DeclType != dtUnknown && Ctx_.DeclType != *type)
            RefuseListingType(*type, Ctx_.DeclType);
        Ctx_.DeclType = *type;
        if (Heads_.empty())
            Names_->RefuseWithoutListing();

        In_.clear();
        In_.seekg(Start_);
        Checking_ = false;
        Reader_.emplace(Ctx_, rootName);
        if (!Scan())
            RefuseChangedFile();
        pugi::xml_document tag;
        std::string text;
        bool converted = false;
        if (!Parse(RootTag_, tag, text, converted))
            RefuseChangedFile();
        Reader_->FinishFile(DocumentElement(tag));
        return Result_ ? TOutcome::Read : TOutcome::NotRead;
    }

private:
    using TKind = TXmlListingReader::TListingKind;
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    static constexpr std::size_t npos = std::string::npos;

    // A listing's start tag, its children other than its clients and its end tag, with where
    // each part stands in the file.
    struct THead {
        std::string Bytes;
        std::vector<std::pair<std::size_t, std::size_t>> Parts; // offset in Bytes, in the file

        void Add(std::size_t fileOffset, std::string_view bytes) {
            Parts.emplace_back(Bytes.size(), fileOffset);
            Bytes += bytes;
        }
        std::size_t FileOffset(std::size_t at) const {
            auto part =
                std::upper_bound(Parts.begin(), Parts.end(),
                                 std::make_pair(at, std::numeric_limits<std::size_t>::max()));
            if (part == Parts.begin())
                return 0;
            --part;
            return part->second + (at - part->first);
        }
    };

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

    // The text as the parser reads it: UTF-8, converted from Windows-1252 unless the file is
    // UTF-8.
    std::string ParserText(std::string_view bytes) const {
        if (Utf8_ || IsAscii(bytes))
            return std::string(bytes);
        return Cp1252ToUtf8(bytes);
    }

    // A name as written in the file against a name in the parser's text, letter case ignored.
    // Under a root prefix of ASCII only, a name written with other bytes is none of the names
    // looked for in either form.
    bool SameName(std::string_view written, const std::string& name) const {
        if (Utf8_ || PlainNames_)
            return CompareText(written, name) == 0;
        return CompareText(ParserText(written), name) == 0;
    }

    // The listing a child of the document element is, from its name as written.
    TKind ListingKind(const TXmlListingReader& names, std::string_view written) const {
        return Utf8_ || PlainNames_ ? names.ListingKind(written)
                                    : names.ListingKind(ParserText(written));
    }

    // Parses bytes of whole nodes; false when the parser refuses them, or (checked in the first
    // pass) for a null byte, at which the parser would stop as at the end of the text.
    // converted: the text differs from the bytes.
    bool Parse(std::string_view bytes, pugi::xml_document& doc, std::string& text,
               bool& converted) const {
        if (Checking_ && bytes.find('\0') != npos)
            return false;
        converted = !Utf8_ && !IsAscii(bytes);
        text = converted ? Cp1252ToUtf8(bytes) : std::string(bytes);
        return doc.load_buffer_inplace(text.data(), text.size(), kParseOptions,
                                       pugi::encoding_utf8);
    }

    // Markup the scanner skips outside the document element (a comment, a processing
    // instruction), checked by the parser.
    bool ValidMarkup(std::size_t from, std::size_t to) const {
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        return Parse(Slice(from, to), doc, text, converted) && !doc.first_child();
    }

    // A start tag of an element the scanner follows, as an empty element.
    std::string EmptyTag(std::size_t lt, std::size_t gt, bool empty) const {
        std::string tag(Slice(lt, empty ? gt - 1 : gt));
        tag += "/>";
        return tag;
    }

    // A start tag of an element the scanner follows, checked on its own as an empty element.
    bool ValidStartTag(std::size_t lt, std::size_t gt, bool empty) const {
        pugi::xml_document doc;
        std::string text;
        bool converted = false;
        if (!Parse(EmptyTag(lt, gt, empty), doc, text, converted))
            return false;
        pugi::xml_node element = DocumentElement(doc);
        return element && !element.first_child();
    }

    // The place of a byte of the file.
    std::string PlaceAt(std::size_t offset) const {
        return PlaceInStream(In_, Start_, offset, Encoding_).value_or(LinePlace(0, 0));
    }

    // Places in a parsed text: at is in text, the parser's copy of bytes that start at offset
    // from in the file (or, with a head, at its offset from).
    void SetPlaces(const std::string& text, bool converted, std::size_t from,
                   const THead* head = nullptr) {
        Reader_->SetPlaces([this, &text, converted, from, head](const char* at) {
            const auto offset = static_cast<std::size_t>(at - text.data());
            std::size_t raw =
                from + (converted ? CharCount(std::string_view(text).substr(0, offset)) : offset);
            return PlaceAt(head ? head->FileOffset(raw) : raw);
        });
    }

    // Every byte up to to is valid UTF-8 when the file is UTF-8. Checked in pieces that end
    // before a "<", so that no character is cut.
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
        bool converted = false;
        if (!Parse(Slice(from, to), doc, text, converted))
            return false;
        if (Checking_ || Stopped_)
            return true;
        SetPlaces(text, converted, from);
        for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            if (Kind_ == TKind::None)
                Reader_->ReadRootChild(node);
            else if (TXmlListingReader::IsNamed(node, Reader_->ClientName(Kind_)))
                Reader_->ReadClient(Kind_, node, *Details_);
        }
        Reader_->SetPlaces({});
        return true;
    }

    void BeginListing(std::size_t lt, std::size_t gt) {
        if (Checking_) {
            Heads_.emplace_back().Add(lt, Slice(lt, gt + 1));
            return;
        }
        // A listing the first pass did not see: the file changed in between.
        if (ListingIndex_ >= Heads_.size())
            RefuseChangedFile();
        if (Stopped_)
            return;
        const THead& head = Heads_[ListingIndex_];
        bool converted = false;
        if (!Parse(head.Bytes, HeadDoc_, HeadText_, converted))
            RefuseChangedFile();
        HeadListing_ = DocumentElement(HeadDoc_);
        SetPlaces(HeadText_, converted, 0, &head);
        // A declined confirmation stops the file.
        Details_ = Reader_->StartListing(Kind_, HeadListing_);
        Reader_->SetPlaces({});
        if (!Details_)
            Stopped_ = true;
    }

    // At the end of a listing; its end tag from lt to gt, none for an empty element.
    bool EndListing(std::size_t lt, std::size_t gt) {
        if (Checking_) {
            THead& head = Heads_.back();
            if (lt != npos)
                head.Add(lt, Slice(lt, gt + 1));
            // The head is read on its own in the second pass.
            pugi::xml_document doc;
            std::string text;
            bool converted = false;
            if (!Parse(head.Bytes, doc, text, converted) || !DocumentElement(doc))
                return false;
        } else if (!Stopped_) {
            Reader_->FinishListing(Kind_, HeadListing_);
            Result_ = true;
        }
        ++ListingIndex_;
        Kind_ = TKind::None;
        return true;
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
        if (Checking_) {
            Encoding_ = EncodingOf(Buf_);
            std::size_t start = Encoding_.Bom;
            while (start < Buf_.size() && static_cast<unsigned char>(Buf_[start]) <= 32)
                ++start;
            if (Buf_.compare(start, 5, "<?xml") == 0 && Buf_.find("?>") == npos)
                return false;
            Utf8_ = Encoding_.Utf8;
        }
        Pos_ = std::min(Encoding_.Bom, Buf_.size());

        int depth = 0; // open elements
        bool rootDone = false;
        std::string listingName;
        std::size_t chunkFrom = 0; // the children not yet parsed, inside the element followed
        std::size_t childFrom = 0; // the listing's child being scanned
        bool childIsHead = false;

        auto childDone = [&](std::size_t end) {
            if (Checking_ && childIsHead)
                Heads_.back().Add(childFrom, Slice(childFrom, end));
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
                // Inside the document element the pieces are parsed; outside it, this is.
                if (depth == 0 && Checking_ && !ValidMarkup(lt, Pos_))
                    return false;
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
                    if (depth == 2) {
                        if (!EndListing(lt, gt))
                            return false;
                    } else {
                        rootDone = true;
                    }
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
                if (Checking_) {
                    RootName_ = name;
                    PlainNames_ = IsAscii(RootName_);
                    RootAt_ = lt;
                    RootTag_ = EmptyTag(lt, gt, empty);
                    Names_.emplace(Ctx_, ParserText(RootName_));
                } else if (name != RootName_ || !Reader_) {
                    return false;
                }
                rootDone = empty;
                depth = empty ? 0 : 1;
                chunkFrom = Pos_;
                continue;
            }
            const TXmlListingReader& names = Checking_ ? *Names_ : *Reader_;
            const TKind kind = depth == 1 ? ListingKind(names, name) : TKind::None;
            if (kind != TKind::None) {
                if (!Piece(chunkFrom, lt) || !ValidStartTag(lt, gt, empty))
                    return false;
                Kind_ = kind;
                BeginListing(lt, gt);
                chunkFrom = Pos_;
                if (empty) {
                    if (!EndListing(npos, npos))
                        return false;
                } else {
                    listingName = name;
                    depth = 2;
                }
                continue;
            }
            if (depth == 2 && Kind_ != TKind::None) {
                childFrom = lt;
                childIsHead = !SameName(name, names.ClientName(Kind_));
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
    TXmlEncoding Encoding_;
    bool Utf8_ = false;

    std::string Buf_;      // the bytes from Base_ on
    std::size_t Base_ = 0; // offsets count from the start of the listing
    std::size_t Pos_ = 0;  // where the scanner stands
    std::size_t KeepFrom_ = 0;
    std::size_t CheckedTo_ = 0;
    bool Eof_ = false;

    std::string RootName_;                    // as written in the file
    bool PlainNames_ = true;                  // its prefix, and so every name looked for, is ASCII
    std::size_t RootAt_ = 0;                  // where its start tag begins
    std::string RootTag_;                     // its start tag, as an empty element
    std::optional<TXmlListingReader> Names_;  // the first pass: names only, nothing read
    std::optional<TXmlListingReader> Reader_; // the second pass
    std::vector<THead> Heads_;
    std::size_t ListingIndex_ = 0;
    TKind Kind_ = TKind::None;   // the listing being scanned
    pugi::xml_document HeadDoc_; // the head of the listing being read
    std::string HeadText_;
    pugi::xml_node HeadListing_;
    TDetlList* Details_ = nullptr;
    bool Stopped_ = false;
    bool Result_ = false;
};

// Files from this size on are read in pieces.
constexpr std::size_t kLargeXmlListing = std::size_t{8} << 20;

} // namespace

bool ReadXmlListingInPieces(std::istream& in, TReaderContext& ctx, std::size_t pieceBytes,
                            bool& decided) {
    // A refusal is a decision too.
    decided = true;
    TChunkedXmlReader::TOutcome outcome = TChunkedXmlReader(in, ctx, pieceBytes).Run();
    decided = outcome != TChunkedXmlReader::TOutcome::Undecided;
    return outcome == TChunkedXmlReader::TOutcome::Read;
}

bool ReadXmlListing(std::istream& in, TReaderContext& ctx) {
    RefuseOtherDocument(in);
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
    const std::istream::pos_type start = in.tellg();
    std::string text = ReadAll(in);
    const TXmlEncoding encoding = EncodingOf(text);
    text.erase(0, encoding.Bom);

    // Checked as the file has it, before the text is converted and parsed.
    auto placeInText = [&](std::size_t offset) {
        TPlaceCounter counter({encoding.Utf8, false, 0});
        counter.Feed(std::string_view(text).substr(0, offset));
        return counter.Place();
    };
    if (encoding.Utf8 && !IsValidUtf8(text))
        RefuseFile(FormatText(
            encoding.Declared
                ? Tr("Input", "%1: het bestand is UTF-8 verklaard maar is geen geldige UTF-8")
                : Tr("Input", "%1: een bestand zonder XML-declaratie is UTF-8, maar dit is geen "
                              "geldige UTF-8"),
            {placeInText(FirstInvalidUtf8(text))}));
    // The parser would stop at a null byte as at the end of the text.
    if (std::size_t nul = text.find('\0'); nul != std::string::npos)
        RefuseFile(
            FormatText(Tr("Input", "%1: een NUL-teken, dat XML niet toelaat"), {placeInText(nul)}));
    // A well-formed document ends with ">" and blanks; the parser leaves the last byte out.
    std::size_t last = text.size();
    while (last > 0 && IsXmlSpace(text[last - 1]))
        --last;
    const bool endsWithTag = last > 0 && text[last - 1] == '>';
    const std::string trailingPlace = last > 0 && !endsWithTag ? placeInText(last - 1) : "";
    const bool converted = !encoding.Utf8 && !IsAscii(text);
    if (converted)
        text = Cp1252ToUtf8(text);

    // Places in the text once it is parsed: counted over the file read again, as the parser
    // writes into its text; in the text itself when the stream cannot go back.
    auto placeOf = [&](const char* at) {
        const auto offset = static_cast<std::size_t>(at - text.data());
        const std::size_t raw =
            encoding.Bom +
            (converted ? CharCount(std::string_view(text).substr(0, offset)) : offset);
        if (std::optional<std::string> place = PlaceInStream(in, start, raw, encoding))
            return *place;
        TPlaceCounter counter({true, false, 0});
        counter.Feed(std::string_view(text).substr(0, offset));
        return counter.Place();
    };

    // Parsed in place, without a copy. The parser never loads anything outside the text and
    // expands no entities of its own.
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed)
        RefuseFile(FormatText(Tr("Input", "%1: geen goedgevormde XML (%2)"),
                              {placeOf(text.data() + parsed.offset), parsed.description()}));
    pugi::xml_node root;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            if (root)
                RefuseFile(FormatText(Tr("Input", "%1: een tweede documentelement (%2)"),
                                      {placeOf(node.name() - 1), VisibleText(node.name())}));
            root = node;
            continue;
        }
        // A document type declaration or CDATA section from its "<", text from its first
        // character that is not a blank.
        const char* at = node.value();
        if (at < text.data() || at > text.data() + text.size())
            at = text.data();
        else if (node.type() == pugi::node_pcdata) {
            while (IsXmlSpace(*at))
                ++at;
        } else {
            while (at > text.data() && *at != '<')
                --at;
        }
        if (node.type() == pugi::node_doctype)
            RefuseFile(FormatText(
                Tr("Input", "%1: een documenttypedeclaratie (DOCTYPE), die niet aanvaard wordt"),
                {placeOf(at)}));
        RefuseFile(FormatText(Tr("Input", "%1: tekst buiten het documentelement"), {placeOf(at)}));
    }
    if (!root)
        RefuseFile(Tr("Input", "het bestand bevat geen documentelement"));
    if (!endsWithTag)
        RefuseFile(
            FormatText(Tr("Input", "%1: tekst buiten het documentelement"), {trailingPlace}));

    std::string_view name = root.name();
    std::optional<TDeclType> type = TypeOfRoot(name.substr(PrefixOf(name).size()));
    if (!type)
        RefuseDocumentElement(placeOf(root.name() - 1), name);
    if (ctx.DeclType != dtUnknown && ctx.DeclType != *type)
        RefuseListingType(*type, ctx.DeclType);
    ctx.DeclType = *type;
    TXmlListingReader reader(ctx, name);
    reader.SetPlaces(placeOf);
    return reader.Read(root);
}

} // namespace lisvert
