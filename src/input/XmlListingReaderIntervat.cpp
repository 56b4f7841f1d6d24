/*
 * Turns the elements of the INTERVAT vocabulary into the sender profile, declaration headers and
 * client lines that the common walk asks for. Elements are found by two sets of names: P_ with the
 * root's prefix, and Q_ for the children of Declarant and Representative, fixed at the first one
 * read. Amounts arrive as decimal euros and leave as cents, and whole numbers pass through
 * SchemaInteger, which refuses anything outside its range. The client readers also add to Tally_,
 * which FinishListing later compares with the stated sums.
 */
#include "input/XmlListingReader.h"

#include "input/DecimalAmount.h"
#include "input/FieldDecoders.h"
#include "model/Numbers.h"
#include "model/TextForms.h"
#include "model/Tr.h"

// The members of TXmlListingReader that read the INTERVAT vocabulary: the ClientListing and
// IntraListing elements (a Declarant with the inner prefix, a Period of Year, Month or Quarter,
// amounts as decimal euros) and the Representative who sends the file.
namespace lisvert::xml {

// A missing or blank element is zero; any other text must be an amount. The two refusals tell text
// that is no number from a number that does not fit.
TMoney TXmlListingReader::IntervatAmount(pugi::xml_node element) const {
    if (!element)
        return {};
    const std::string text = ElementText(element);
    if (TrimControl(text).empty())
        return {};
    TAmountFault fault = TAmountFault::NotANumber;
    std::optional<TMoney> euros = ParseDecimalAmount(text, &fault);
    std::int64_t cents = 0;
    // The parser gives euros, the model wants cents, so "12.34" becomes 1234 cents. An amount can
    // fit as euros and overflow once multiplied by 100; it then falls through to the range refusal
    // below.
    if (euros && !__builtin_mul_overflow(euros->Count(), 100, &cents))
        return TMoney::FromCount(cents);
    if (!euros && fault == TAmountFault::NotANumber)
        Refuse(element, text, [] {
            return Tr("Input", "een bedrag met een punt als decimaalteken, bijvoorbeeld 1234.56");
        });
    // Reached by an overflow above and by any parser fault other than NotANumber. Refuse does not
    // return, so no value is needed after it.
    Refuse(element, text,
           [] { return Tr("Input", "een bedrag tussen -9223372036854.77 en 9223372036854.77"); });
}

// The element must exist, because a refusal needs its place. Both bounds are allowed values.
std::int64_t TXmlListingReader::SchemaInteger(pugi::xml_node element, std::int64_t low,
                                              std::int64_t high, TExpected expected) const {
    const std::string text = ElementText(element);
    std::optional<std::int64_t> value = ParseDecimalInt64(text);
    if (!value || *value < low || *value > high)
        Refuse(element, text, expected);
    return *value;
}

// Writing the number out again drops blanks, a sign and leading zeros, and the range ensures
// exactly four digits, on which the fixed length of a period code rests.
std::string TXmlListingReader::Year(pugi::xml_node element) const {
    return std::to_string(SchemaInteger(element, 1000, 9999, ExpectedYear));
}

// The parent must have a child element. From then on the prefix holds for each later parent,
// whatever its own children carry, and the reference stays valid because Q_ is set only once.
const TInnerNames& TXmlListingReader::Inner(pugi::xml_node parent) {
    if (!Q_)
        Q_.emplace(PrefixOf(FirstChildElement(parent).name()));
    return *Q_;
}

void TXmlListingReader::ReadRepresentative(pugi::xml_node node) {
    // A sender name that is already known wins over the file. An element without children is
    // skipped before Inner, which would otherwise fix an empty prefix for the whole file.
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

// Declarant and Period must be there, while the other texts may be missing and are then taken as
// they come from Text. Turnover and Farmer are read for a client listing only: no TurnOver means
// zero, and "yes" in any letter case sets Farmer to 1.
TDeclarationHeader TXmlListingReader::DeclarantHeader(TListingKind kind, pugi::xml_node listing) {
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

void TXmlListingReader::ReadClientListingClient(pugi::xml_node client, TDetailAdder& details) {
    // The nodes come back in the order of the names given, so both lists must be changed together.
    const auto [vatNumber, turnOverNode, vatAmountNode] =
        Children<3>(client, {&P_.CompanyVATNumber, &P_.TurnOver, &P_.VATAmount});
    // Both amounts are read before the VAT number is looked at, so a faulty amount refuses the
    // file even for a client that is left out.
    const TMoney turnOver = IntervatAmount(turnOverNode);
    const TMoney vatAmount = IntervatAmount(vatAmountNode);
    // A client left out still counts in what the listing states of its clients.
    Tally_.Sums[0] += turnOver.Count();
    Tally_.Sums[1] += vatAmount.Count();
    std::string vatN = ElementText(vatNumber);
    if (vatN == kEmptyVatNumber)
        return;
    details.Add(AttributeText(vatNumber, "issuedBy"), vatN, "", "", turnOver, vatAmount);
}

// Gives six characters: month 5 of 2025 is "052025", quarter 2 is "322025", the year alone
// "002025". Months start with 0 or 1, so the leading 3 of a quarter cannot be mistaken for one.
// When both are present, Month decides and Quarter is not read.
std::string TXmlListingReader::PeriodCode(pugi::xml_node period) const {
    pugi::xml_node year = Required(period, P_.Year);
    std::string code = "00";
    if (pugi::xml_node month = Child(period, P_.Month)) {
        code = ZeroPad(static_cast<std::int32_t>(SchemaInteger(
                           month, 1, 12, [] { return Tr("Input", "een maand van 1 tot 12"); })),
                       2);
    } else if (pugi::xml_node quarter = Child(period, P_.Quarter)) {
        code = "3" + std::to_string(SchemaInteger(
                         quarter, 1, 4, [] { return Tr("Input", "een kwartaal van 1 tot 4"); }));
    }
    return code + Year(year);
}

void TXmlListingReader::ReadIntraClient(pugi::xml_node client, TDetailAdder& details) {
    const auto [vatNumber, correcting, amountNode, code] =
        Children<4>(client, {&P_.CompanyVATNumber, &P_.CorrectingPeriod, &P_.Amount, &P_.Code});
    const TMoney amount = IntervatAmount(amountNode);
    Tally_.Sums[0] += amount.Count();
    // A client without CorrectingPeriod gets an empty period; one that has it must state a year,
    // as PeriodCode requires. The turnover stays zero, since this listing has a single amount,
    // passed last.
    details.Add(AttributeText(vatNumber, "issuedBy"), ElementText(vatNumber),
                correcting ? PeriodCode(correcting) : std::string(), ElementText(code), TMoney(),
                amount);
}

} // namespace lisvert::xml
