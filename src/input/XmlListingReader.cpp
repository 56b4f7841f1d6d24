/*
 * Walks the children of a document element in file order, turning each listing element into a
 * stored declaration followed by its clients' lines. Per listing the order is StartListing,
 * ReadClient for each client, then FinishListing, with FinishFile once at the end, because each
 * step relies on state left by the one before. Tally_ and ListingCode_ belong to the listing being
 * read, while Codes_ and ListingsRead_ grow over the whole file. Stated totals that disagree with
 * the tally do not refuse the file but are kept as figures with the declaration. SetPlaces must
 * have been called first, since refusals ask PlaceOf_ for the position of an element.
 */
#include "input/XmlListingReader.h"

#include "input/DecimalAmount.h"
#include "input/Refusal.h"
#include "model/Numbers.h"
#include "model/TextForms.h"
#include "model/Tr.h"

#include <algorithm>
#include <iterator>
#include <limits>

// The walk of TXmlListingReader over a document element's listings, and what both vocabularies
// share: the names looked for, required children, refusals with their place, and the figures a
// listing states of itself (ClientsNbr, TurnOverSum, ...) set against what was read.
namespace lisvert::xml {

namespace {

std::string Prefixed(std::string_view prefix, std::string_view local) {
    std::string name(prefix);
    name.append(local);
    return name;
}

// Unsigned, because digits are taken from the absolute value; the sign is put back at the end.
__extension__ typedef unsigned __int128 TWideMagnitude;

// A sum of amounts in cents, in euros with a point and two decimals as the document writes
// them.
std::string WideCentsAsEuros(TWideCount cents) {
    // The argument is in TMoney counts, kScale of them to a cent. The comparison is made in 128
    // bits, before the cast that would otherwise cut off a larger sum.
    if (cents >= std::numeric_limits<std::int64_t>::min() &&
        cents <= std::numeric_limits<std::int64_t>::max())
        return FormatCentsAsEuros(TMoney::FromCount(static_cast<std::int64_t>(cents)));
    // Beyond the amount's range: whole cents, halves away from zero.
    const bool negative = cents < 0;
    auto magnitude = static_cast<TWideMagnitude>(negative ? -cents : cents);
    // Adding half a cent before the division rounds halves up, and since the sign is already gone
    // this means away from zero on both sides.
    magnitude = (magnitude + TMoney::kScale / 2) / TMoney::kScale;
    std::string digits;
    // Digits come out last first, so each goes in front. At least three are made, so that a digit
    // always stands before the point.
    for (; magnitude != 0 || digits.size() < 3; magnitude /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    // The last two digits are the cents: "123456" becomes "1234.56".
    digits.insert(digits.size() - 2, 1, '.');
    return negative ? "-" + digits : digits;
}

} // namespace

// Builds the full element names once, so that the walk compares whole names. Prefixed puts nothing
// between its parts, so p must bring its own colon: "ns2:" gives "ns2:Client", an empty prefix
// gives "Client".
TOuterNames::TOuterNames(std::string_view p)
    : Representative(Prefixed(p, "Representative")), AgentRepr(Prefixed(p, "AgentRepr")),
      ClientListing(Prefixed(p, "ClientListing")), IntraListing(Prefixed(p, "IntraListing")),
      DeclarantList(Prefixed(p, "DeclarantList")), Declarant(Prefixed(p, "Declarant")),
      CompanyInfo(Prefixed(p, "CompanyInfo")), VATNum(Prefixed(p, "VATNum")),
      Name(Prefixed(p, "Name")), Street(Prefixed(p, "Street")),
      CityAndZipCode(Prefixed(p, "CityAndZipCode")), Country(Prefixed(p, "Country")),
      Period(Prefixed(p, "Period")), Month(Prefixed(p, "Month")), Quarter(Prefixed(p, "Quarter")),
      Year(Prefixed(p, "Year")), TurnOver(Prefixed(p, "TurnOver")), Farmer(Prefixed(p, "Farmer")),
      Client(Prefixed(p, "Client")), IntraClient(Prefixed(p, "IntraClient")),
      ClientList(Prefixed(p, "ClientList")), CompanyVATNumber(Prefixed(p, "CompanyVATNumber")),
      VATAmount(Prefixed(p, "VATAmount")), Code(Prefixed(p, "Code")), Amount(Prefixed(p, "Amount")),
      CorrectingPeriod(Prefixed(p, "CorrectingPeriod")) {}

// Kept apart from TOuterNames because the children of Declarant and Representative may carry
// another prefix than the document element.
TInnerNames::TInnerNames(std::string_view q)
    : RepresentativeID(Prefixed(q, "RepresentativeID")), VATNumber(Prefixed(q, "VATNumber")),
      Name(Prefixed(q, "Name")), Street(Prefixed(q, "Street")), PostCode(Prefixed(q, "PostCode")),
      City(Prefixed(q, "City")), EmailAddress(Prefixed(q, "EmailAddress")),
      Phone(Prefixed(q, "Phone")) {}

// Two root names lead to each type, one for each vocabulary. The comparison is exact in letter
// case, and the name must already be without its prefix.
std::optional<TDeclType> TypeOfRoot(std::string_view localName) {
    if (localName == "ClientListingConsignment" || localName == "VatList")
        return dtVatList;
    if (localName == "IntraConsignment" || localName == "VatIntra")
        return dtVatIntra;
    return std::nullopt;
}

[[noreturn]] void RefuseDocumentElement(const std::string& place, std::string_view name) {
    RefuseValue(place, Tr("Input", "documentelement"), name,
                Tr("Input", "ClientListingConsignment, IntraConsignment, VatList of VatIntra"));
}

// Takes off one leading pair only: "be0123" gives "0123". Text shorter than two characters, or
// empty, comes back unchanged.
std::string WithoutCountryPrefix(std::string text) {
    if (AsciiUpper(text.substr(0, 2)) == "BE")
        text.erase(0, 2);
    return text;
}

// Goes over the children twice: first only to see that there is a listing, then to read. The
// result counts finished listings, so a user who declines at the second listing still gets true,
// and one who declines at the first gets false.
bool TXmlListingReader::Read(pugi::xml_node root) {
    bool anyListing = false;
    // This pass changes nothing in the run state. It has to precede ReadRootChild, which can fill
    // the sender profile from a file that is then refused.
    for (pugi::xml_node child = root.first_child(); child && !anyListing;
         child = child.next_sibling())
        anyListing =
            child.type() == pugi::node_element && ListingKind(child.name()) != TListingKind::None;
    if (!anyListing)
        RefuseWithoutListing();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // Sender elements take effect where they stand: only those before a listing can fill the
        // profile that its StartListing has confirmed.
        TListingKind kind = ReadRootChild(child);
        if (kind == TListingKind::None)
            continue;
        // A declined confirmation stops the file; what earlier listings stored stays.
        TDetlList* details = StartListing(kind, child);
        if (!details)
            break;
        const std::string& clientName = ClientName(kind);
        TDetailAdder adder(*details);
        adder.AddWhile([&] {
            for (pugi::xml_node client = child.first_child(); client;
                 client = client.next_sibling())
                if (IsNamed(client, clientName))
                    ReadClient(kind, client, adder);
        });
        FinishListing(kind, child);
    }
    // Also reached after a declined confirmation. If the file states 3 listings and the user
    // declined at the second, the figure 3 against 1 is kept with the first declaration; declined
    // at the first, Codes_ is empty and nothing is kept.
    FinishFile(root);
    return ListingsRead_ > 0;
}

void TXmlListingReader::RefuseWithoutListing() const {
    // The message names the element this root should have held; VatList and VatIntra share
    // DeclarantList.
    const std::string& listing = Local_ == "ClientListingConsignment" ? P_.ClientListing
                                 : Local_ == "IntraConsignment"       ? P_.IntraListing
                                                                      : P_.DeclarantList;
    RefuseFile(FormatText(Tr("Input", "het bestand bevat geen aangifte: geen element %1"),
                          {VisibleText(listing)}));
}

// The result for a sender element is None, as it is for an unknown name, so the walk passes over
// both.
TXmlListingReader::TListingKind TXmlListingReader::ReadRootChild(pugi::xml_node child) {
    std::string_view name = child.name();
    if (name == P_.Representative)
        ReadRepresentative(child);
    else if (name == P_.AgentRepr)
        ReadAgentRepr(child);
    return ListingKind(name);
}

TXmlListingReader::TListingKind TXmlListingReader::ListingKind(std::string_view name) const {
    if (name == P_.ClientListing)
        return TListingKind::ClientListing;
    if (name == P_.IntraListing)
        return TListingKind::IntraListing;
    if (name == P_.DeclarantList)
        return TListingKind::DeclarantList;
    return TListingKind::None;
}

// The header is read before the user is asked, so a faulty declaration refuses the file without a
// question. On a declined confirmation nothing of this listing is stored or added to Codes_.
TDetlList* TXmlListingReader::StartListing(TListingKind kind, pugi::xml_node listing) {
    TDeclarationHeader header = kind == TListingKind::DeclarantList
                                    ? DeclarantListHeader(listing)
                                    : DeclarantHeader(kind, listing);
    if (!Ctx_.ConfirmSenderData())
        return nullptr;
    // One reader serves all listings of the file, so the counts of the previous one must go.
    Tally_ = {};
    // Has to be taken before the header is moved from below. It is the key under which
    // FinishListing and FinishFile find the declaration again: the period code directly followed
    // by the VAT number.
    ListingCode_ = header.Period + header.VatN;
    Codes_.push_back(ListingCode_);
    return &StoreDeclaration(Ctx_, std::move(header));
}

void TXmlListingReader::ReadClient(TListingKind kind, pugi::xml_node client,
                                   TDetailAdder& details) {
    // Counted before the client is read, so a client whose line is later left out is still in the
    // number compared with ClientsNbr.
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

// Compares the attributes of the listing with Tally_, so it must run after the last client and
// before the next StartListing. A DeclarantList has no such comparison and only raises the number
// of listings read.
void TXmlListingReader::FinishListing(TListingKind kind, pugi::xml_node listing) {
    ++ListingsRead_;
    std::vector<TStatedFigure> figures;
    auto add = [&figures](std::optional<TStatedFigure> figure) {
        if (figure)
            figures.push_back(std::move(*figure));
    };
    if (kind == TListingKind::ClientListing) {
        add(StatedCount(listing, "ClientsNbr", Tally_.Clients));
        // For a client listing Sums[0] holds turnovers and Sums[1] VAT amounts; an intra-community
        // listing uses Sums[0] alone.
        add(StatedSum(listing, "TurnOverSum", Tally_.Sums[0]));
        add(StatedSum(listing, "VATAmountSum", Tally_.Sums[1]));
    } else if (kind == TListingKind::IntraListing) {
        add(StatedCount(listing, "ClientsNbr", Tally_.Clients));
        add(StatedSum(listing, "AmountSum", Tally_.Sums[0]));
    }
    if (figures.empty())
        return;
    std::vector<TStatedFigure>& kept = Ctx_.DeclList.FindOrAddCode(ListingCode_).StatedFigures;
    // Appends, so figures already kept with this declaration stay.
    std::move(figures.begin(), figures.end(), std::back_inserter(kept));
}

void TXmlListingReader::FinishFile(pugi::xml_node root) {
    // The roots VatList and VatIntra have no attribute to compare, so for them nothing is kept.
    const char* name = Local_ == "ClientListingConsignment" ? "ClientListingsNbr"
                       : Local_ == "IntraConsignment"       ? "IntraListingsNbr"
                                                            : nullptr;
    std::optional<TStatedFigure> figure;
    if (name)
        figure = StatedCount(root, name, ListingsRead_);
    if (!figure)
        return;
    // Two listings of the same period and VAT number give the same code, and the figure must reach
    // that declaration once. std::unique drops only neighbouring equals, hence the sort.
    std::sort(Codes_.begin(), Codes_.end());
    Codes_.erase(std::unique(Codes_.begin(), Codes_.end()), Codes_.end());
    for (const std::string& code : Codes_)
        Ctx_.DeclList.FindOrAddCode(code).StatedFigures.push_back(*figure);
}

// The element must be a real node of the parsed text: its place is worked out from the address of
// its name, which a null node does not have there.
void TXmlListingReader::Refuse(pugi::xml_node element, std::string_view found,
                               TExpected expected) const {
    RefuseValue(PlaceOf(element), VisibleText(element.name()), found, expected());
}

// A missing child has no position, so the place given is that of its parent.
void TXmlListingReader::RefuseMissing(pugi::xml_node parent, const std::string& child) const {
    RefuseFile(FormatText(Tr("Input", "%1, %2: %3 ontbreekt"),
                          {PlaceOf(parent), VisibleText(parent.name()), VisibleText(child)}));
}

pugi::xml_node TXmlListingReader::Required(pugi::xml_node parent, const std::string& name) const {
    pugi::xml_node child = Child(parent, name);
    if (!child)
        RefuseMissing(parent, name);
    return child;
}

// Tells a missing element from an empty one, each with its own message. Callers can rely on a
// first child element, from which Inner takes its prefix.
pugi::xml_node TXmlListingReader::RequiredWithChildren(pugi::xml_node parent,
                                                       const std::string& name) const {
    pugi::xml_node child = Required(parent, name);
    if (!FirstChildElement(child))
        RefuseFile(FormatText(Tr("Input", "%1, %2: bevat geen elementen"),
                              {PlaceOf(child), VisibleText(child.name())}));
    return child;
}

std::string TXmlListingReader::ExpectedYear() {
    return Tr("Input", "een jaar van vier cijfers, bijvoorbeeld 2025");
}

std::optional<TStatedFigure> TXmlListingReader::StatedCount(pugi::xml_node element,
                                                            std::string_view name,
                                                            std::uint64_t count) const {
    pugi::xml_attribute attr = FindAttribute(element, name);
    if (!attr)
        return std::nullopt;
    std::string stated = ValueText(attr.value());
    std::optional<std::int64_t> value = ParseDecimalInt64(stated);
    // The sign is tested before the cast, which would turn -1 into a huge count. With 3 clients
    // read, "3" gives nothing, while "4" or "abc" gives a figure to keep.
    if (value && *value >= 0 && static_cast<std::uint64_t>(*value) == count)
        return std::nullopt;
    return TStatedFigure{Ctx_.FileName, attr.name(), std::move(stated), std::to_string(count)};
}

// The sum is first written out as euros and parsed back, so both sides have the same rounding and
// are compared as amounts, not as text.
std::optional<TStatedFigure>
TXmlListingReader::StatedSum(pugi::xml_node element, std::string_view name, TWideCount sum) const {
    pugi::xml_attribute attr = FindAttribute(element, name);
    if (!attr)
        return std::nullopt;
    std::string stated = ValueText(attr.value());
    std::string read = WideCentsAsEuros(sum);
    std::optional<TMoney> value = ParseDecimalAmount(stated);
    // The test of value comes first because two empty optionals compare equal: without it, an
    // unreadable stated sum would match a read sum too large to parse.
    if (value && value == ParseDecimalAmount(read))
        return std::nullopt;
    return TStatedFigure{Ctx_.FileName, attr.name(), std::move(stated), std::move(read)};
}

} // namespace lisvert::xml
