/*
 * Turns a declarant's element into a TDeclarationHeader, its clients into detail lines passed to a
 * TDetailAdder, and the sender's data into the shared Ctx_.Profile. Ctx_.DeclType picks the period
 * form that is accepted and the client fields that are used, so it has to be set before a period
 * or a client is read. Text that does not decode goes to Refuse, and the code after such a call
 * counts on Refuse not returning.
 */
#include "input/XmlListingReader.h"

#include "input/FieldDecoders.h"
#include "input/Refusal.h"
#include "model/Tr.h"

// The members of TXmlListingReader that read the VatList vocabulary: the DeclarantList element
// (CompanyInfo, a Period as one text, amounts as whole cents with the fixed records' sign
// rules, ClientList clients) and the AgentRepr who sends the file.
namespace lisvert::xml {

namespace {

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

} // namespace

TMoney TXmlListingReader::VatListAmount(pugi::xml_node element) const {
    if (!element)
        return {};
    const std::string text = ElementText(element);
    std::optional<std::int64_t> cents = DecodeAmount(text);
    std::int64_t count = 0;
    if (!cents)
        Refuse(element, text, [] { return CentsAmountExpected(); });
    // The checked multiplication refuses a product beyond 64 bits instead of letting it wrap. The
    // limit in the message is the largest signed 64-bit value divided by 10000, so it must follow
    // any change of TMoney::kScale.
    if (__builtin_mul_overflow(*cents, TMoney::kScale, &count))
        Refuse(element, text,
               [] { return Tr("Input", "een bedrag van hoogstens 922337203685477 cent"); });
    return TMoney::FromCount(count);
}

void TXmlListingReader::ReadAgentRepr(pugi::xml_node node) {
    pugi::xml_node info = Child(node, P_.CompanyInfo);
    // A filled ExpName blocks later representatives, and a CompanyInfo that is missing or has no
    // child elements leaves the profile as it was.
    if (!Ctx_.Profile.ExpName.empty() || !FirstChildElement(info))
        return;
    TSenderProfile& profile = Ctx_.Profile;
    profile.ExpVatN = WithoutCountryPrefix(Text(info, P_.VATNum));
    profile.ExpName = Text(info, P_.Name);
    profile.ExpStrt = Text(info, P_.Street);
    profile.ExpCity = Text(info, P_.CityAndZipCode);
}

std::string TXmlListingReader::VatListPeriod(pugi::xml_node owner, bool required) const {
    return VatListPeriodOf(required ? Required(owner, P_.Period) : Child(owner, P_.Period),
                           required);
}

std::string TXmlListingReader::VatListPeriodOf(pugi::xml_node period, bool required) const {
    std::string text = ElementText(period);
    // An optional period may be missing or blank and stays empty; a required one goes on and is
    // refused below.
    if (!required && text.empty())
        return text;
    if (Ctx_.DeclType != dtVatIntra) {
        if (!IsYear(text))
            Refuse(period, text, ExpectedYear);
        return text;
    }
    // Five characters are brought to six: "12025" becomes "312025" (first quarter) and "02025"
    // becomes "002025" (whole year). Working on a copy lets a refusal quote the text as the file
    // has it.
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

TDeclarationHeader TXmlListingReader::DeclarantListHeader(pugi::xml_node listing) {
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

void TXmlListingReader::ReadDeclarantListClient(pugi::xml_node client, TDetailAdder& details) {
    const auto [clientInfo, period, code, turnOverNode, amountNode] =
        Children<5>(client, {&P_.CompanyInfo, &P_.Period, &P_.Code, &P_.TurnOver, &P_.Amount});
    const auto [vatNumber, country] = Children<2>(clientInfo, {&P_.VATNum, &P_.Country});
    std::string vatN = ElementText(vatNumber);
    // An intra-community line gets a zero turnover without TurnOver being read. A client listing
    // line gets "BE" whatever Country says, and no period or code.
    if (Ctx_.DeclType == dtVatIntra) {
        std::string periodCode = VatListPeriodOf(period, false);
        details.Add(ElementText(country), vatN, periodCode, ElementText(code), TMoney(),
                    VatListAmount(amountNode));
        return;
    }
    // Both amounts are decoded before the number is compared, so a bad amount is refused even for
    // a client that is then left out.
    const TMoney turnOver = VatListAmount(turnOverNode);
    const TMoney amount = VatListAmount(amountNode);
    if (vatN != kEmptyVatNumber)
        details.Add("BE", vatN, "", "", turnOver, amount);
}

} // namespace lisvert::xml
