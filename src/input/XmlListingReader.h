#pragma once

#include "input/DetailAdder.h"
#include "input/ReaderContext.h"
#include "input/XmlText.h"
#include "model/DeclModel.h"
#include "model/Money.h"
#include "model/Text.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The reader of an XML listing's parsed elements: TXmlListingReader walks the listings of one
// document element and stores what they hold in the run state. Its members are spread over
// three files: XmlListingReader.cpp (the walk, the checks common to both vocabularies, the
// figures a listing states of itself), XmlListingReaderIntervat.cpp (the INTERVAT vocabulary:
// ClientListing and IntraListing, Representative) and XmlListingReaderVatList.cpp (the VatList
// vocabulary: DeclarantList, AgentRepr). Used by the whole document's reading and by the reading
// in pieces; not part of the input layer's interface.
namespace lisvert::xml {

// The document elements and the listing type each names.
std::optional<TDeclType> TypeOfRoot(std::string_view localName);

// Refuses a document element that names no listing.
[[noreturn]] void RefuseDocumentElement(const std::string& place, std::string_view name);

// A sender VAT number without a leading "BE" in any letter case.
std::string WithoutCountryPrefix(std::string text);

// An expected form of a value, for a refusal; given only when a value is refused.
using TExpected = std::string (*)();

// Sums of a listing's amounts: wide enough for any number of amounts the model can hold.
__extension__ typedef __int128 TWideCount;

// The names looked for with the root prefix.
struct TOuterNames {
    explicit TOuterNames(std::string_view p);

    std::string Representative, AgentRepr, ClientListing, IntraListing, DeclarantList, Declarant,
        CompanyInfo, VATNum, Name, Street, CityAndZipCode, Country, Period, Month, Quarter, Year,
        TurnOver, Farmer, Client, IntraClient, ClientList, CompanyVATNumber, VATAmount, Code,
        Amount, CorrectingPeriod;
};

// The names of the children of Declarant and Representative, looked for with the inner prefix.
struct TInnerNames {
    explicit TInnerNames(std::string_view q);

    std::string RepresentativeID, VATNumber, Name, Street, PostCode, City, EmailAddress, Phone;
};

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
        : Ctx_(ctx), Local_(LocalName(rootName)), P_(PrefixOf(rootName)) {}

    void SetPlaces(TPlaceOf placeOf) { PlaceOf_ = std::move(placeOf); }

    // Reads a whole document element. True when at least one listing element was read; false
    // when the user declined the sender data at the first.
    bool Read(pugi::xml_node root);

    // Refuses a file whose document element holds no listing element.
    [[noreturn]] void RefuseWithoutListing() const;

    // Reads a child of the document element that is no listing (the sender's elements); tells
    // which listing it is otherwise.
    TListingKind ReadRootChild(pugi::xml_node child);

    // The listing a child of the document element of this name is, if any.
    TListingKind ListingKind(std::string_view name) const;

    const std::string& ClientName(TListingKind kind) const {
        return kind == TListingKind::ClientListing  ? P_.Client
               : kind == TListingKind::IntraListing ? P_.IntraClient
                                                    : P_.ClientList;
    }

    static bool IsNamed(pugi::xml_node node, const std::string& name) {
        return node.type() == pugi::node_element && IsName(node.name(), name);
    }

    // Reads the listing's declaration from its children other than its clients, confirms the
    // sender data and stores the declaration; gives its detail lines, or null when the user
    // declined.
    TDetlList* StartListing(TListingKind kind, pugi::xml_node listing);

    void ReadClient(TListingKind kind, pugi::xml_node client, TDetailAdder& details);

    // After a listing's clients: what the listing states of them, where it differs from what
    // was read, is kept with its declaration.
    void FinishListing(TListingKind kind, pugi::xml_node listing);

    // After the last listing: the number of listings the document element states, where it
    // differs from the number read, is kept with every declaration of the file.
    void FinishFile(pugi::xml_node root);

private:
    // What was read of the clients of the listing being read.
    struct TTally {
        std::uint64_t Clients = 0;
        // Turnovers and VAT amounts of a client listing, amounts of an intra-community listing.
        TWideCount Sums[2] = {0, 0};
    };

    // Checks and refusals of both vocabularies (XmlListingReader.cpp).

    std::string Text(pugi::xml_node parent, const std::string& name) const {
        return ElementText(Child(parent, name));
    }

    std::string PlaceOf(pugi::xml_node element) const { return PlaceOf_(element.name() - 1); }

    [[noreturn]] void Refuse(pugi::xml_node element, std::string_view found,
                             TExpected expected) const;

    [[noreturn]] void RefuseMissing(pugi::xml_node parent, const std::string& child) const;

    // The child element of that name, which must be there.
    pugi::xml_node Required(pugi::xml_node parent, const std::string& name) const;

    // The child element of that name, which must be there with children of its own.
    pugi::xml_node RequiredWithChildren(pugi::xml_node parent, const std::string& name) const;

    static std::string ExpectedYear();

    // The figure an attribute states, when the attribute is there and states another count than
    // the one read (or no count at all).
    std::optional<TStatedFigure> StatedCount(pugi::xml_node element, std::string_view name,
                                             std::uint64_t count) const;

    // As StatedCount, for a sum of amounts in cents, compared as the document writes it.
    std::optional<TStatedFigure> StatedSum(pugi::xml_node element, std::string_view name,
                                           TWideCount sum) const;

    // The INTERVAT vocabulary (XmlListingReaderIntervat.cpp).

    // An amount of the INTERVAT vocabulary (a decimal number of euros) in cents; 0 when blank or
    // missing.
    TMoney IntervatAmount(pugi::xml_node element) const;

    // A whole number of the schema's integer form (blanks around it, an optional sign, leading
    // zeros) from low to high.
    std::int64_t SchemaInteger(pugi::xml_node element, std::int64_t low, std::int64_t high,
                               TExpected expected) const;

    std::string Year(pugi::xml_node element) const;

    // The inner prefix is taken once per file, from the first child whose parent is read.
    const TInnerNames& Inner(pugi::xml_node parent);

    void ReadRepresentative(pugi::xml_node node);

    // The declaration of a ClientListing or IntraListing.
    TDeclarationHeader DeclarantHeader(TListingKind kind, pugi::xml_node listing);

    void ReadClientListingClient(pugi::xml_node client, TDetailAdder& details);

    // Month and year, "3" with the quarter and year, or "00" and the year; each a whole number
    // of the schema's form.
    std::string PeriodCode(pugi::xml_node period) const;

    void ReadIntraClient(pugi::xml_node client, TDetailAdder& details);

    // The VatList vocabulary (XmlListingReaderVatList.cpp).

    // An amount of the VatList vocabulary (a whole number of cents, with the sign rules of the
    // fixed records); 0 when blank or missing.
    TMoney VatListAmount(pugi::xml_node element) const;

    void ReadAgentRepr(pugi::xml_node node);

    // A period of the VatList vocabulary: the year of a client listing, or the period code of an
    // intra-community listing, where five characters (the quarter digit or "0", and the year) get
    // "3" or "0" in front. A client's period may be missing or empty: then it is empty.
    std::string VatListPeriod(pugi::xml_node owner, bool required) const;
    // The same of the owner's period element, or a null node.
    std::string VatListPeriodOf(pugi::xml_node period, bool required) const;

    // The declaration of a DeclarantList.
    TDeclarationHeader DeclarantListHeader(pugi::xml_node listing);

    void ReadDeclarantListClient(pugi::xml_node client, TDetailAdder& details);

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

} // namespace lisvert::xml
