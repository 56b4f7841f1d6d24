/*
 * Tests a submission that has been read against what INTERVAT accepts and gives back a list of
 * problems, each marked as Refused or as WorthALook; the input itself is left unchanged.
 * CheckModel runs one TChecker over the sender, then over the declarations in list order with
 * their clients, and puts the refusals first. The checks do not pass along where they are:
 * InSender_, Decl_ and Detail_ hold the current place, and Add copies it into each problem, so
 * they must be set before a check and cleared after it. A large declaration is walked by two
 * checkers at once, whose results are joined in client order before duplicates are sought. The
 * free functions at the end test the size of the written file and turn problems and periods into
 * sentences.
 */
#include "check/ModelCheck.h"

#include "model/ContactForms.h"
#include "model/Numbers.h"
#include "model/Submission.h"
#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tr.h"
#include "model/Tuning.h"
#include "model/WorkBeside.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <string_view>

namespace lisvert {

namespace {

// The member states whose numbers an intra-community customer may carry, as the published
// schema lists them (Greece as EL); XI (Northern Ireland) and XU came with INTERVAT's 2024
// release, which is not published.
constexpr std::array<std::string_view, 28> kMemberStates = {
    "AT", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "EL", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "MC", "HR"};
// Codes in this list lead to a WorthALook problem in CheckIntraClient, not to a refusal; moving
// one to kMemberStates silences the notice.
constexpr std::array<std::string_view, 2> kNewMemberStateCodes = {"XI", "XU"};

// One of a list of two-capital country codes, looked up in a table of every pair of capitals:
// a million customers are checked against it.
template <std::size_t N> class TCountrySet {
public:
    // Slot does no checking of its own, so each code given here must be two capitals. The sets
    // below are constexpr, so their tables are filled while compiling.
    constexpr explicit TCountrySet(const std::array<std::string_view, N>& codes) {
        for (std::string_view code : codes)
            In_[Slot(code)] = true;
    }
    // The tests before the lookup guard it: the code comes from an input file, and an empty,
    // longer or lower-case one must give false before Slot reads two characters and makes an index
    // of them.
    constexpr bool Contains(std::string_view code) const {
        return code.size() == 2 && IsCapital(code[0]) && IsCapital(code[1]) && In_[Slot(code)];
    }

private:
    static constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
    // Numbers the pairs from AA = 0 to ZZ = 675; "BE" gives 1 * 26 + 4 = 30. Only valid for two
    // capitals, which Contains tests first.
    static constexpr std::size_t Slot(std::string_view code) {
        return static_cast<std::size_t>(code[0] - 'A') * 26 +
               static_cast<std::size_t>(code[1] - 'A');
    }
    std::array<bool, 26 * 26> In_{};
};
// N is deduced from the array, so a code added to the list needs no change here.
constexpr TCountrySet kMemberStateSet(kMemberStates);
constexpr TCountrySet kNewMemberStateSet(kNewMemberStateCodes);

// The largest amount of the schema's amount types, in cents: 99 999 999 999.99 euros.
constexpr std::int64_t kMaxAmountCents = 9'999'999'999'999;
// The refusal in Run writes 999 out in its sentence, so a new limit has to be changed there and in
// its translations too.
constexpr int kMaxDeclarations = 999;
constexpr std::size_t kMaxNameLength = 200;
constexpr std::size_t kMaxStreetLength = 200;
// Counted in characters after Collapsed, not in bytes. The message in CheckIntraClient names the
// 12 in words of its own, as the one in CheckSender does with the 14 below.
constexpr std::size_t kMaxIntraVatNumberLength = 12;
constexpr std::size_t kMaxReferenceLength = 14;

// Narrower than IsBlankByte further down, which also takes the other control characters for
// blanks.
bool IsXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of a token-typed element: blanks at both ends dropped, inner runs made one blank.
std::string Collapsed(std::string_view text) {
    std::string out;
    // A blank is only noted here and written when a further character follows, so a run gives one
    // blank and a run at the end gives none: " a  b " becomes "a b".
    bool blank = false;
    for (char c : text) {
        if (IsXmlBlank(c)) {
            // While nothing has been written yet the blank is dropped, which trims the front.
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The schema's year: a whole number of at most four significant digits.
bool IsSchemaYear(std::string_view text) {
    if (!AllDigits(text))
        return false;
    // Leading zeros do not count towards the four digits: in "002024" the first other digit is at
    // 2 and 6 - 2 = 4 passes, while "12024" has five and fails. Only zeros passes as well.
    std::size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos || text.size() - first <= 4;
}

// Why ten characters are not a Belgian VAT number as INTERVAT takes it: not ten digits, a first
// digit other than 0 or 1, or check digits that do not match; None when they are one.
enum class TBelgianFault { None, Form, FirstDigit, Check };
// The tests run from coarse to fine, and the first that fails is the answer. The later ones lean
// on the earlier: only ten digits may be indexed and parsed below.
TBelgianFault BelgianVatNumberFault(std::string_view number) {
    if (number.size() != 10 || !AllDigits(number))
        return TBelgianFault::Form;
    if (number[0] != '0' && number[0] != '1')
        return TBelgianFault::FirstDigit;
    // Dereferenced without a test because the number is known to be ten digits here, and eight or
    // two digits always fit.
    auto base = *ParseDecimalInt64(number.substr(0, 8));
    auto check = *ParseDecimalInt64(number.substr(8, 2));
    // The remainder lies between 0 and 96, so valid check digits run from 01 to 97. For 0123456749
    // the base is 1234567, which leaves 48 when divided by 97, and 97 - 48 = 49 matches.
    return check == 97 - base % 97 ? TBelgianFault::None : TBelgianFault::Check;
}

bool InRange(TMoney cents) {
    // FormatCentsAsEuros rounds to whole cents: the written value is what must fit.
    std::int64_t count = cents.Count();
    // The limit in TMoney's finer units, plus half a cent. The comparison is strict, as exactly
    // half a cent more would round up past the maximum: 99 999 999 999.994 still fits, 99 999 999
    // 999.995 does not. The same holds below zero.
    std::int64_t limit = kMaxAmountCents * TMoney::kScale + TMoney::kScale / 2;
    return count < limit && count > -limit;
}

// Why a number of ten digits is no Belgian VAT number, as the end of a sentence.
std::string BelgianFaultText(TBelgianFault fault) {
    // Any fault other than FirstDigit gets the sentence on the check digits, so the caller must
    // have dealt with None and Form already.
    return fault == TBelgianFault::FirstDigit ? Tr("ModelCheck", "het begint niet met 0 of 1")
                                              : Tr("ModelCheck", "de controlecijfers kloppen niet");
}

// One run over one input, gathering problems as it goes. The place members make an instance unfit
// for use by two threads, which is why the second half of a large declaration gets a checker of
// its own.
class TChecker {
public:
    explicit TChecker(const TCheckInput& input) : In_(input) {}

    // To be called once for a checker, since it moves the gathered problems out at the end.
    std::vector<TProblem> Run() {
        // Added before any place is set, so this problem belongs to neither the sender nor a
        // declaration. The declarations are still checked, however many there are.
        if (In_.DeclList.Count() > kMaxDeclarations)
            Refuse(TProblemId::TooManyDeclarations, "", {std::to_string(In_.DeclList.Count())},
                   FormatText(Tr("ModelCheck",
                                 "De indiening bevat %1 aangiftes; INTERVAT aanvaardt er hoogstens "
                                 "999 per indiening. Lees de invoerbestanden in delen in en sla "
                                 "elk deel apart op."),
                              {FormatCountForUser(In_.DeclList.Count())}));
        // Must come before the declarations: Decl_ is still null here, so the sender's problems
        // carry no declaration.
        CheckSender();
        for (int i = 0; i < In_.DeclList.Count(); ++i)
            CheckDeclaration(i, In_.DeclList.GetDeclaration(i));
        // Refusals go to the front. The stable form keeps the order of finding within both groups,
        // so problems still follow the sender, the declarations and their clients.
        std::stable_partition(Problems_.begin(), Problems_.end(),
                              [](const TProblem& p) { return p.Kind == TProblemKind::Refused; });
        // Problems_ is a member, so without the move the whole list would be copied.
        return std::move(Problems_);
    }

private:
    // Chooses between the two kinds of document: a client listing has a year, a turnover and
    // Belgian clients, while any other type is checked as an intra-community listing.
    bool ClientListing() const { return IsClientListing(In_.DeclType); }

    // Every problem of the checker is made here, so that none misses its place. The reference
    // returned points into Problems_ and holds only until the next problem is added.
    TProblem& Add(TProblemKind kind, TProblemId id, std::string field,
                  std::vector<std::string> values, std::string text) {
        TProblem& p = Problems_.emplace_back();
        p.Kind = kind;
        p.Id = id;
        p.Field = std::move(field);
        p.Values = std::move(values);
        p.Text = std::move(text);
        p.AboutSender = InSender_;
        // Outside a declaration these fields keep what TProblem starts with, and
        // ProblemPlaceAndText tells the cases apart by DeclIndex.
        if (Decl_) {
            p.DeclIndex = DeclIndex_;
            p.DeclVatN = Decl_->DclVatN;
            p.Period = Decl_->DclPeri;
        }
        // Set only while one client is being checked or reported as a duplicate; problems of the
        // declaration as a whole name no client.
        if (Detail_) {
            p.ClientCode = DetailCode_;
            p.ClientVatN = Detail_->DetCtry + Detail_->DetVatN;
        }
        return p;
    }
    // For what INTERVAT would turn down; one such problem is enough to make HasRefusingProblem
    // true.
    TProblem& Refuse(TProblemId id, std::string field, std::vector<std::string> values,
                     std::string text) {
        return Add(TProblemKind::Refused, id, std::move(field), std::move(values), std::move(text));
    }
    // For what the user should look at but which does not by itself count as a refusal.
    TProblem& Look(TProblemId id, std::string field, std::vector<std::string> values,
                   std::string text) {
        return Add(TProblemKind::WorthALook, id, std::move(field), std::move(values),
                   std::move(text));
    }

    // what: the text's name, as a sentence starts with it ("De naam van de afzender").
    void CheckLength(std::string_view text, std::size_t max, const char* field,
                     const std::string& what) {
        // The two checks are independent, so one text can give a notice on its characters and a
        // refusal for its length.
        CheckWrittenPlainly(text, field, what);
        // The length is taken of the text as it will be written, since a replaced character may
        // take up more or fewer places than the original.
        std::size_t length = CharCount(WrittenText(text));
        if (length > max)
            Refuse(TProblemId::TextTooLong, field,
                   {what, std::to_string(length), std::to_string(max)},
                   FormatText(Tr("ModelCheck", "%1 telt %2 tekens; INTERVAT aanvaardt er "
                                               "hoogstens %3. Kort het in."),
                              {what, FormatCountForUser(static_cast<std::int64_t>(length)),
                               FormatCountForUser(static_cast<std::int64_t>(max))}));
    }

    // Characters that ISO-8859-1, the document's code page, lacks: INTERVAT receives another
    // form of them.
    void CheckWrittenPlainly(std::string_view text, const char* field, const std::string& what) {
        // An empty result is the usual case and ends the check before any sentence is built.
        std::vector<char32_t> replaced = ReplacedCharacters(text);
        if (replaced.empty())
            return;
        std::string forms;
        // Builds a list that puts each character beside its written form, both in quotes and
        // joined by commas. Each is converted on its own, through a string of one character.
        for (char32_t c : replaced) {
            std::string one;
            AppendUtf8(one, c);
            forms += (forms.empty() ? "" : ", ") + QuotedText(one) + " " + Tr("ModelCheck", "als") +
                     " " + QuotedText(WrittenText(one));
        }
        // No refusal, because the text can still be sent; the user only learns that it will look
        // different.
        Look(TProblemId::CharactersWrittenPlainly, field, {what, forms},
             FormatText(Tr("ModelCheck", "%1 bevat tekens die INTERVAT niet kent; ze worden "
                                         "geschreven als: %2."),
                        {what, forms}));
    }

    // What is said of the declaration's files: that it comes from more than one, and what a
    // file states of it that differs from what was read.
    void CheckSources(const TDeclObj& decl) {
        // One source is the normal case and says nothing. With more, the amounts have been added
        // up, so the same transactions in two files would count double.
        if (decl.Sources.size() > 1) {
            std::string files;
            for (const std::string& source : decl.Sources)
                files += (files.empty() ? "" : ", ") + VisibleText(source);
            const auto count = static_cast<long long>(decl.Sources.size());
            Look(TProblemId::SeveralSources, "", {std::to_string(count), files},
                 FormatText(Tr("ModelCheck",
                               "Deze aangifte komt uit %1 bestanden: %2; de bedragen zijn "
                               "opgeteld. Kijk na of geen bestand dezelfde verrichtingen nog eens "
                               "bevat."),
                            {FormatCountForUser(count), files}));
        }
        // Each differing figure gives a problem of its own. The sentence quotes what the file
        // states and what was read, while Values keeps the bare parts for the caller.
        for (const TStatedFigure& figure : decl.StatedFigures)
            Look(TProblemId::StatedFigureDiffers, figure.Name,
                 {figure.Source, figure.Name, figure.Stated, figure.Read},
                 FormatText(Tr("ModelCheck",
                               "Het bestand %1 vermeldt %2=%3, maar ingelezen is %4. Kijk na of "
                               "het bestand volledig en zonder fouten gemaakt is."),
                            {VisibleText(figure.Source), figure.Name, QuotedText(figure.Stated),
                             QuotedText(figure.Read)}));
    }

    // what is the amount's name as it opens the sentence. The limit shown comes from
    // kMaxAmountCents, so here the message follows the constant.
    void CheckAmount(TMoney cents, const char* field, const std::string& what) {
        if (!InRange(cents))
            Refuse(TProblemId::AmountOutOfRange, field, {what, FormatCentsForUser(cents)},
                   FormatText(Tr("ModelCheck",
                                 "%1 (%2 euro) ligt buiten wat INTERVAT aanvaardt: hoogstens %3 "
                                 "euro, positief of negatief. Verbeter het bedrag in het "
                                 "invoerbestand."),
                              {what, FormatCentsForUser(cents),
                               FormatCentsForUser(TMoney::FromCents(kMaxAmountCents))}));
    }

    // A Belgian VAT number as INTERVAT takes it: ten digits, a first digit of 0 or 1 and check
    // digits that match. whose and where name the number's owner ("van de afzender") and where
    // to correct it ("het invoerbestand").
    void CheckBelgianNumber(const std::string& number, TProblemId formId, TProblemId checkId,
                            const char* field, const std::string& whose, const std::string& where) {
        // Gives at most one problem: formId when it is not ten digits, checkId for a wrong first
        // digit or wrong check digits. Only the first message quotes the number, since there it
        // may be empty or hold any character.
        TBelgianFault fault = BelgianVatNumberFault(number);
        if (fault == TBelgianFault::Form)
            Refuse(formId, field, {number},
                   FormatText(Tr("ModelCheck", "Het btw-nummer %1, %2, bestaat niet uit tien "
                                               "cijfers. Verbeter het in %3."),
                              {whose, QuotedText(number), where}));
        else if (fault != TBelgianFault::None)
            Refuse(checkId, field, {number},
                   FormatText(Tr("ModelCheck", "Het btw-nummer %1, %2, is geen geldig Belgisch "
                                               "btw-nummer: %3. Verbeter het in %4."),
                              {whose, number, BelgianFaultText(fault), where}));
    }

    void CheckSender() {
        // From here until it is cleared at the end, Add marks every problem as the sender's. A
        // return in between would leave the mark on the problems of the declarations.
        InSender_ = true;
        const TSenderProfile& p = In_.Profile;
        std::string vat = p.ExpVatN;
        CheckBelgianNumber(vat, TProblemId::SenderVatNumberForm, TProblemId::SenderVatNumberCheck,
                           "RepresentativeID", Tr("ModelCheck", "van de afzender"),
                           Tr("ModelCheck", "de afzendergegevens"));
        // Judged after the same conversion and collapsing as other token values, so blanks that
        // fall away do not count towards the limit.
        std::string reference = Collapsed(WrittenText(RepresentativeReference(vat, In_.CtrlRef)));
        if (CharCount(reference) > kMaxReferenceLength)
            Refuse(TProblemId::RepresentativeReferenceTooLong, "RepresentativeReference",
                   {reference},
                   FormatText(Tr("ModelCheck",
                                 "De referentie van de indiening, %1, is langer dan 14 tekens. "
                                 "Het btw-nummer van de afzender moet tien cijfers tellen en het "
                                 "controlenummer mag niet negatief zijn."),
                              {QuotedText(reference)}));
        CheckLength(p.ExpName, kMaxNameLength, "Name", Tr("ModelCheck", "De naam van de afzender"));
        CheckLength(p.ExpStrt, kMaxStreetLength, "Street",
                    Tr("ModelCheck", "De straat van de afzender"));
        // Only the characters are looked at; no length limit is applied to postcode and place,
        // here or for the declarant.
        CheckWrittenPlainly(p.ExpCity, "City",
                            Tr("ModelCheck", "De postcode en plaats van de afzender"));

        // Cleaned before it is judged, so an address of blanks alone is reported as missing and
        // not as malformed. One of the two problems is given at most.
        std::string mail = Collapsed(WrittenText(TrimControl(p.ExpMail)));
        if (mail.empty())
            Refuse(TProblemId::SenderMail, "EmailAddress", {mail},
                   Tr("ModelCheck", "Het e-mailadres van de afzender ontbreekt. Vul het in bij "
                                    "de afzendergegevens."));
        else if (!IsSchemaEMail(mail))
            Refuse(TProblemId::SenderMail, "EmailAddress", {mail},
                   FormatText(Tr("ModelCheck",
                                 "Het e-mailadres van de afzender, %1, heeft niet de vorm "
                                 "naam@bedrijf.be (alleen letters, cijfers, punten, streepjes en "
                                 "liggende streepjes). Verbeter het in de afzendergegevens."),
                              {QuotedText(mail)}));

        // The test is on the cleaned number, not on what was typed. The message shows both, as the
        // user may not recognise the cleaned form.
        std::string phone = WrittenText(CleanPhone(p.ExpPhon));
        if (!IsSchemaPhone(phone))
            Refuse(TProblemId::SenderPhone, "Phone", {p.ExpPhon, phone},
                   FormatText(Tr("ModelCheck",
                                 "Het telefoonnummer van de afzender, %1, wordt als %2 "
                                 "geschreven; INTERVAT aanvaardt alleen cijfers, spaties en "
                                 "streepjes (hoogstens 20), met vooraan eventueel een +. Verbeter "
                                 "het in de afzendergegevens."),
                              {QuotedText(p.ExpPhon), QuotedText(phone)}));
        InSender_ = false;
    }

    // of: whose period it is ("van de opgave").
    void CheckPeriodParts(const std::string& period, const char* field, const std::string& of) {
        // One problem for each part that is out of range, so a bad month and a bad year are both
        // reported. A part under any other name than the three below passes unchecked.
        for (const auto& [part, text] : PeriodParts(period)) {
            std::string value = Collapsed(WrittenText(text));
            // Stays -1 for text that is not digits or is longer than four characters. That lies
            // outside the ranges of month and quarter, so such text is refused without a test of
            // its own.
            std::int64_t number = -1;
            // The bound on the length keeps the number small enough to parse, so the result can be
            // dereferenced. "02" gives 2 and passes as a month; "13" does not.
            if (AllDigits(value) && value.size() <= 4)
                number = *ParseDecimalInt64(value);
            if (part == "ns2:Year" && !IsSchemaYear(value))
                Refuse(TProblemId::Year, field, {value},
                       FormatText(Tr("ModelCheck", "Het jaar %1, %2, moet uit vier cijfers "
                                                   "bestaan."),
                                  {of, QuotedText(value)}));
            else if (part == "ns2:Month" && !(number >= 1 && number <= 12))
                Refuse(TProblemId::Month, field, {value},
                       FormatText(Tr("ModelCheck", "De maand %1, %2, moet tussen 01 en 12 "
                                                   "liggen."),
                                  {of, QuotedText(value)}));
            else if (part == "ns2:Quarter" && !(number >= 1 && number <= 4))
                Refuse(TProblemId::Quarter, field, {value},
                       FormatText(Tr("ModelCheck", "Het kwartaal %1, %2, moet tussen 1 en 4 "
                                                   "liggen."),
                                  {of, QuotedText(value)}));
        }
    }

    // Goes from the declarant to the period, then the clients, then what can only be told once all
    // clients were walked: those left out and the duplicates. Decl_ is set throughout, so every
    // problem found carries this declaration.
    void CheckDeclaration(int index, const TDeclObj& decl) {
        Decl_ = &decl;
        DeclIndex_ = index;
        Detail_ = nullptr;

        const std::string stripped = StripVatNumber(decl.DclVatN);
        const std::string vat(TrimControl(stripped));
        CheckBelgianNumber(vat, TProblemId::DeclarantVatNumberForm,
                           TProblemId::DeclarantVatNumberCheck, "VATNumber",
                           Tr("ModelCheck", "van de aangever"),
                           Tr("ModelCheck", "het invoerbestand"));
        // Without the test for empty, a missing declarant number would seem equal to a missing
        // sender number. The sender's side is compared as it stands in the profile, the
        // declarant's after stripping.
        if (!vat.empty() && vat == In_.Profile.ExpVatN)
            Look(TProblemId::RepresentativeIsDeclarant, "Representative", {vat},
                 Tr("ModelCheck",
                    "De afzender heeft hetzelfde btw-nummer als de aangever. Als u niet als "
                    "gevolmachtigde indient, kan INTERVAT de aangifte weigeren; controleer de "
                    "afzendergegevens."));
        CheckLength(decl.DclName, kMaxNameLength, "Name",
                    Tr("ModelCheck", "De naam van de aangever"));
        CheckLength(decl.DclStrt, kMaxStreetLength, "Street",
                    Tr("ModelCheck", "De straat van de aangever"));
        CheckWrittenPlainly(decl.DclCity, "City",
                            Tr("ModelCheck", "De postcode en plaats van de aangever"));
        CheckSources(decl);

        // In a client listing the whole period is a year; otherwise it is split into parts that
        // are checked one by one. Only the second kind is refused for having no clients.
        if (ClientListing()) {
            std::string year = Collapsed(WrittenText(decl.DclPeri));
            if (!IsSchemaYear(year))
                Refuse(TProblemId::Year, "Period", {year},
                       FormatText(Tr("ModelCheck",
                                     "Het jaar van de klantenlisting, %1, moet uit vier cijfers "
                                     "bestaan. Verbeter het in het invoerbestand."),
                                  {QuotedText(year)}));
            CheckAmount(decl.FranchTO, "TurnOver", Tr("ModelCheck", "De omzet van de aangever"));
        } else {
            CheckPeriodParts(decl.DclPeri, "Period", Tr("ModelCheck", "van de opgave"));
            if (decl.Declaration.Count() == 0)
                Refuse(TProblemId::IntraListingWithoutClients, "IntraClient", {},
                       Tr("ModelCheck",
                          "Deze intracommunautaire opgave heeft geen klanten; INTERVAT aanvaardt "
                          "geen lege opgave. Laat het invoerbestand van deze aangever weg."));
        }

        // The clients of a large declaration are walked in two halves at once, the second by
        // a checker of its own beside this one; its problems follow this one's.
        const int count = decl.Declaration.Count();
        // Filled by the walk and read after it; in the split case it ends up holding both halves.
        TClientWalk walk;
        if (count < tuning::kReviewHalvesFrom) {
            WalkClients(decl, 0, count, walk);
        } else {
            // The second half takes the odd client: of 1 000 001 clients the first gets indexes 0
            // to 499 999 and the second 500 000 to 1 000 000.
            const int half = count / 2;
            // Has its own problems and current client, so the halves write to nothing in common;
            // the input and the declaration are only read. Its place is set by hand because it
            // never runs CheckDeclaration itself.
            TChecker second(In_);
            second.Decl_ = &decl;
            second.DeclIndex_ = index;
            TClientWalk secondWalk;
            // The task holds references to second, secondWalk and half, so these must be declared
            // before it and outlive it.
            TTaskBeside secondHalf([&] { second.WalkClients(decl, half, count, secondWalk); });
            WalkClients(decl, 0, half, walk);
            // Nothing of the second checker may be touched before this returns, as its problems
            // and sums are still being written.
            secondHalf.Wait();
            // Appended after this checker's own, which gives the same order as one walk over all
            // clients would.
            Problems_.insert(Problems_.end(), std::make_move_iterator(second.Problems_.begin()),
                             std::make_move_iterator(second.Problems_.end()));
            walk.Sums += secondWalk.Sums;
            // The second half has the higher indexes, so appending it keeps the hashes in index
            // order.
            walk.Hashes.Append(secondWalk.Hashes);
        }
        // One notice for all clients left out, with their number and total turnover, instead of
        // one for each. The number also chooses between the singular and the plural sentence.
        if (const int below = walk.Sums.LeftOut; below > 0) {
            const std::string belowTotal = FormatCentsForUser(walk.Sums.LeftOutTurnover.Exact());
            Look(TProblemId::ClientsBelowThreshold, "Client", {std::to_string(below), belowTotal},
                 FormatText(Tr("ModelCheck",
                               "%n klanten met een omzet onder 250,00 euro (samen %1 euro) "
                               "worden niet in de listing opgenomen.",
                               "%n klant met een omzet onder 250,00 euro (samen %1 euro) wordt "
                               "niet in de listing opgenomen.",
                               below),
                            {belowTotal}));
        }
        // Runs after the halves are joined, so a pair with one client in each half is found too.
        CheckDuplicates(decl, walk.Hashes);
        // Decl_ points at the caller's declaration and must not mark problems added after it.
        Decl_ = nullptr;
    }

    // The tests do not exclude each other: a foreign client can be refused for its country and
    // again for a number that is not ten digits.
    void CheckClient(const TDetlObj& detail) {
        if (detail.DetCtry != "BE")
            Refuse(TProblemId::ClientCountryNotBelgian, "CompanyVATNumber", {detail.DetCtry.Str()},
                   FormatText(Tr("ModelCheck",
                                 "Een klant van een klantenlisting moet een Belgisch btw-nummer "
                                 "hebben, maar dit nummer is uitgereikt door %1. Verbeter het in "
                                 "het invoerbestand."),
                              {QuotedText(detail.DetCtry)}));
        CheckBelgianNumber(detail.DetVatN.Str(), TProblemId::ClientVatNumberForm,
                           TProblemId::ClientVatNumberCheck, "CompanyVATNumber", Texts_.OfClient,
                           Texts_.InputFile);
        CheckAmount(detail.Trnovr, "TurnOver", Texts_.Turnover);
        CheckAmount(detail.Amount, "VATAmount", Texts_.VatAmount);
    }

    void CheckIntraClient(const TDetlObj& detail) {
        const std::string country = detail.DetCtry.Str();
        // Must be asked before the published list, which lacks these codes and would have them
        // refused as unknown.
        if (kNewMemberStateSet.Contains(country))
            Look(TProblemId::IntraCountryNewRelease, "CompanyVATNumber", {country},
                 FormatText(Tr("ModelCheck",
                               "Het gepubliceerde schema kent de landcode %1 niet; INTERVAT "
                               "aanvaardt ze sinds 2024. Controleer na het opladen of de opgave "
                               "aanvaard is."),
                            {country}));
        else if (!kMemberStateSet.Contains(country))
            Refuse(TProblemId::IntraCountryUnknown, "CompanyVATNumber", {country},
                   FormatText(Tr("ModelCheck",
                                 "De landcode %1 is geen lidstaat die INTERVAT kent (zoals NL, "
                                 "DE, FR; Griekenland is EL, en BE kan niet). Verbeter ze in het "
                                 "invoerbestand."),
                              {QuotedText(country)}));

        std::string number = Collapsed(WrittenText(detail.DetVatN));
        // A chain, so at most one problem is given for the number, and a too long one is not
        // tested for its prefix. The last branch checks both sizes before it reads two characters;
        // letter case is ignored, so "nl12345678" for a client in NL is refused as well.
        if (number.empty())
            Refuse(TProblemId::IntraVatNumberEmpty, "CompanyVATNumber", {},
                   Tr("ModelCheck",
                      "Het btw-nummer van de klant ontbreekt. Vul het in in het invoerbestand."));
        else if (CharCount(number) > kMaxIntraVatNumberLength)
            Refuse(TProblemId::IntraVatNumberTooLong, "CompanyVATNumber", {number},
                   FormatText(Tr("ModelCheck", "Het btw-nummer van de klant, %1, is langer dan "
                                               "12 tekens. Verbeter het in het invoerbestand."),
                              {QuotedText(number)}));
        else if (country.size() == 2 && number.size() >= 2 &&
                 AsciiUpperByte(number[0]) == AsciiUpperByte(country[0]) &&
                 AsciiUpperByte(number[1]) == AsciiUpperByte(country[1]))
            Refuse(TProblemId::IntraVatNumberWithPrefix, "CompanyVATNumber", {number, country},
                   FormatText(Tr("ModelCheck",
                                 "Het btw-nummer van de klant, %1, begint met de landcode %2; "
                                 "INTERVAT wil het nummer zonder landcode. Laat %2 weg in het "
                                 "invoerbestand."),
                              {QuotedText(number), country}));

        // Compared as it will be written, and exactly: a small letter that is still there after
        // WrittenCode is refused.
        std::string code = WrittenText(WrittenCode(detail));
        if (code != "L" && code != "S" && code != "T")
            Refuse(TProblemId::TransactionCode, "Code", {code},
                   FormatText(Tr("ModelCheck",
                                 "De code van de handeling, %1, moet L (levering), S (dienst) of "
                                 "T (driehoeksverkeer) zijn. Verbeter ze in het invoerbestand."),
                              {QuotedText(code)}));
        CheckAmount(detail.Amount, "Amount", Texts_.Amount);
        // Only lines that correct an earlier period have these parts; for the others DetPeri is
        // not looked at.
        if (HasCorrectingPeriod(In_.DeclType, detail))
            CheckPeriodParts(detail.DetPeri.Str(), "CorrectingPeriod", Texts_.OfCorrectedPeriod);
    }

    // The hash of every client's code without blanks, with the client's index, in index order.
    struct TCodeHashes {
        // On huge pages when large, as the lists' own blocks: a million hashes are 16 MiB.
        std::vector<std::pair<std::uint64_t, int>, TLargeAllocator<std::pair<std::uint64_t, int>>>
            Hashes;
        // True once any code holds a blank or control character. CheckDuplicates skips its whole
        // search while it is false.
        bool AnyBlank = false;

        // The index must be the client's place in the whole list, not in the half walked, as
        // CheckDuplicates looks codes up by it.
        void Add(std::string_view code, int index) {
            AnyBlank = AnyBlank || std::any_of(code.begin(), code.end(), IsBlankByte);
            Hashes.emplace_back(BlanklessHash(code), index);
        }
        // more must hold the clients that come after the ones already here, or the index order is
        // lost.
        void Append(const TCodeHashes& more) {
            AnyBlank = AnyBlank || more.AnyBlank;
            Hashes.insert(Hashes.end(), more.Hashes.begin(), more.Hashes.end());
        }
    };

    // What a walk over part of a declaration's clients leaves besides its problems: the sums
    // of the clients listed and left out, and the duplicate search's hashes.
    struct TClientWalk {
        // Its Add decides for each client whether it is listed, and keeps the count and turnover
        // of those left out.
        TListedSums Sums;
        TCodeHashes Hashes;
    };

    // Checks the clients from index from up to, not including, to.
    void WalkClients(const TDeclObj& decl, int from, int to, TClientWalk& walk) {
        // The number of entries is known beforehand, so the list does not grow and move during the
        // walk.
        walk.Hashes.Hashes.reserve(static_cast<std::size_t>(to - from));
        // Counted along with the walk, so it relies on ForEachIn visiting the clients in index
        // order without skipping one.
        int index = from;
        decl.Declaration.ForEachIn(from, to, [&](std::string_view code, const TDetlObj& detail) {
            // Comes before the test for being left out, so clients below the threshold take part
            // in the search for duplicates too.
            walk.Hashes.Add(code, index++);
            if (!walk.Sums.Add(In_.DeclType, detail))
                return; // left out of the document: nothing of it is written
            // From here on the problems carry this client, with the code under which the list
            // holds it.
            Detail_ = &detail;
            DetailCode_ = code;
            if (ClientListing())
                CheckClient(detail);
            else
                CheckIntraClient(detail);
            // Cleared after each client, so that later problems of the declaration do not name the
            // last one.
            Detail_ = nullptr;
        });
    }

    // Two clients whose codes differ only in blanks or letter case are one client listed
    // twice: the codes are grouped by a hash of their folded text without blanks (sorting the
    // hashes costs far less than a map of 10^6 texts), and equal hashes are compared in full.
    void CheckDuplicates(const TDeclObj& decl, TCodeHashes& codeHashes) {
        // Works in steps from cheap to costly: no blanks, no search; then only repeated hashes are
        // kept and sorted; then the texts are compared, within a group of equal hashes.
        const TDetlList& details = decl.Declaration;
        // Letter case alone cannot differ (the list folds it): without a blank, no pair.
        if (!codeHashes.AnyBlank)
            return;
        std::vector<std::pair<std::uint64_t, int>> hashes = RepeatedHashes(codeHashes.Hashes);
        // Sorts by hash and then by index, so equal hashes stand together and the client that
        // comes first in the list is named first.
        std::sort(hashes.begin(), hashes.end());
        // a and b bound one group of equal hashes, b not included. With hashes 5, 5, 9, 9 the
        // groups are 0 to 1 and 2 to 3.
        for (std::size_t a = 0; a < hashes.size();) {
            std::size_t b = a + 1;
            while (b < hashes.size() && hashes[b].first == hashes[a].first)
                ++b;
            // One problem for each group of codes that really are equal without blanks.
            for (std::size_t x = a; x + 1 < b; ++x) {
                const std::string_view first = details.Code(hashes[x].second);
                for (std::size_t y = x + 1; y < b; ++y) {
                    const std::string_view second = details.Code(hashes[y].second);
                    // Equal hashes do not prove equal codes, so a mere collision must be passed
                    // over here.
                    if (Blankless(first) != Blankless(second))
                        continue;
                    // The problem is placed at the earlier of the two clients, and its sentence
                    // names both codes.
                    Detail_ = &details.GetDetail(hashes[x].second);
                    DetailCode_ = first;
                    Look(TProblemId::DuplicateClient, "CompanyVATNumber",
                         {std::string(first), std::string(second)},
                         FormatText(Tr("ModelCheck",
                                       "Deze klant staat twee keer in de aangifte, onder %1 en "
                                       "%2, die alleen in spaties of hoofdletters verschillen. "
                                       "Voeg ze samen in het invoerbestand."),
                                    {QuotedText(first), QuotedText(second)}));
                    Detail_ = nullptr;
                    // Ends the outer loop, since x + 1 < b no longer holds. Three equal codes thus
                    // give one problem, not three pairs.
                    x = b; // the group is reported
                    break;
                }
            }
            a = b;
        }
    }

    // The entries whose hash another entry has too, in their order. A table of the hashes'
    // upper halves finds them: sorting every client's hash would cost far more than the rare
    // groups that matter. Two hashes with equal upper halves may let a few more through; the
    // groups compare whole hashes.
    std::vector<std::pair<std::uint64_t, int>>
    RepeatedHashes(const decltype(TCodeHashes::Hashes)& hashes) {
        // A power of two, so that mask can stand in for a division, and at least twice the number
        // of hashes, so that a free slot is always left and the probing below ends. For 100 hashes
        // it doubles from 64 to 256.
        std::size_t size = 64;
        while (size < hashes.size() * 2)
            size *= 2;
        const std::size_t mask = size - 1;
        // In each slot an upper half with its lowest bit set (0: a free slot), and whether it
        // came more than once.
        HashKeys_.assign(size, 0);
        HashAgain_.assign(size, false);
        // Finds the slot that holds this key or else the free slot where it belongs. The start
        // comes from the low bits and the key from the upper ones, so they tell hashes apart
        // independently. The lowest bit is forced to 1 because 0 marks a free slot.
        auto slotOf = [&](std::uint64_t hash) {
            const auto key = static_cast<std::uint32_t>(hash >> 32) | 1u;
            std::size_t slot = static_cast<std::size_t>(hash) & mask;
            while (HashKeys_[slot] != 0 && HashKeys_[slot] != key)
                slot = (slot + 1) & mask;
            return std::pair{slot, key};
        };
        // First pass: a key met again marks its slot. Equal hashes share both start and key, so
        // they reach the same slot and no real repeat is missed.
        for (const auto& entry : hashes) {
            const auto [slot, key] = slotOf(entry.first);
            if (HashKeys_[slot] == key)
                HashAgain_[slot] = true;
            else
                HashKeys_[slot] = key;
        }
        std::vector<std::pair<std::uint64_t, int>> repeated;
        // Second pass: every key now has its slot, so slotOf only finds. It picks the first entry
        // of a group too, which could not yet be known as repeated when it was met.
        for (const auto& entry : hashes)
            if (HashAgain_[slotOf(entry.first).first])
                repeated.push_back(entry);
        return repeated;
    }

    // The cast matters where char is signed: without it the bytes of characters beyond ASCII would
    // be negative and count as blanks.
    static bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 32; }

    // A code folded to capitals, without blanks and control characters.
    static std::string Blankless(std::string_view code) {
        // "be 0123" becomes "BE0123". This text decides whether two codes are equal; the hash only
        // narrows down the candidates.
        std::string folded = FoldCase(code);
        std::erase_if(folded, IsBlankByte);
        return folded;
    }

    // FNV-1a of Blankless(code), without building it for a plain ASCII code.
    static std::uint64_t BlanklessHash(std::string_view code) {
        // Two codes with equal Blankless text must get equal hashes, or the pair is never
        // compared. So the folding in the loop below has to agree with FoldCase for ASCII letters.
        bool ascii = std::all_of(code.begin(), code.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // Declared outside the branch because text may become a view of it and is read until the
        // end.
        std::string folded;
        std::string_view text = code;
        if (!ascii) {
            folded = Blankless(code);
            text = folded;
        }
        std::uint64_t hash = 14695981039346656037ull;
        for (char c : text) {
            if (IsBlankByte(c))
                continue;
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            // The cast keeps bytes from 0x80 up from being sign-extended into the hash. The
            // multiplication wraps round at 64 bits, which is well defined for unsigned numbers.
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return hash;
    }

    // Leaves every byte outside a to z as it is and does not depend on the locale, so it can be
    // applied to single bytes of UTF-8 text.
    static char AsciiUpperByte(char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }

    // The parts of sentences that every client may need, in the user's language: looked up
    // once for the run instead of once for each of a million clients.
    struct TClientTexts {
        std::string OfClient = Tr("ModelCheck", "van de klant");
        std::string InputFile = Tr("ModelCheck", "het invoerbestand");
        std::string Turnover = Tr("ModelCheck", "De omzet");
        std::string VatAmount = Tr("ModelCheck", "Het btw-bedrag");
        std::string Amount = Tr("ModelCheck", "Het bedrag");
        std::string OfCorrectedPeriod = Tr("ModelCheck", "van de verbeterde periode");
    };

    // Only a reference: the input must live as long as the checker, and the pointers and views
    // below point into it.
    const TCheckInput& In_;
    const TClientTexts Texts_;
    std::vector<TProblem> Problems_;
    // True only during CheckSender.
    bool InSender_ = false;
    // Null outside CheckDeclaration; DeclIndex_ has a meaning only while this is set.
    const TDeclObj* Decl_ = nullptr;
    int DeclIndex_ = -1;
    // Null except while one client is in hand. DetailCode_ is not cleared along with it, so it
    // must be read only when this is set.
    const TDetlObj* Detail_ = nullptr;
    std::string_view DetailCode_; // the code of Detail_
    // The duplicate search's table, kept from one declaration to the next.
    std::vector<std::uint32_t, TLargeAllocator<std::uint32_t>> HashKeys_;
    // One flag for each slot of HashKeys_, and of the same size.
    std::vector<bool> HashAgain_;
};

} // namespace

// The way in for callers. The checker is a temporary that ends with the statement, so the problems
// are moved out of it before anything is done with them.
std::vector<TProblem> CheckModel(const TCheckInput& input) {
    std::vector<TProblem> problems = TChecker(input).Run();
    // What a file held is shown, its control characters too, never sent raw to a terminal or a
    // window.
    for (TProblem& p : problems) {
        // The sentence is converted as a whole, which also covers the parts that were put in as
        // they were read. ClientCode is not converted and keeps the code as the list has it.
        p.Text = VisibleText(p.Text);
        p.DeclVatN = VisibleText(p.DeclVatN);
        p.Period = VisibleText(p.Period);
        p.ClientVatN = VisibleText(p.ClientVatN);
        for (std::string& value : p.Values)
            value = VisibleText(value);
    }
    return problems;
}

// An empty list means that the size is accepted; otherwise there is exactly one problem, which
// belongs to no declaration.
std::vector<TProblem> CheckContainerSize(std::uintmax_t bytes) {
    if (bytes <= kMaxContainerBytes)
        return {};
    TProblem p;
    p.Id = TProblemId::ContainerTooLarge;
    // Rounded up, so the size shown is never below the real one: a file one byte over 20 times
    // 1024 * 1024 is shown as 21 and not as 20.
    const auto megabytes = static_cast<std::int64_t>((bytes + 1024 * 1024 - 1) / (1024 * 1024));
    p.Values = {std::to_string(megabytes)};
    p.Text = FormatText(Tr("ModelCheck",
                           "Het bestand is %1 MB groot; INTERVAT aanvaardt hoogstens 20 MB per "
                           "indiening. Lees de invoerbestanden in delen in en sla elk deel apart "
                           "op."),
                        {FormatCountForUser(megabytes)});
    return {p};
}

// False for an empty list and for one with only WorthALook problems.
bool HasRefusingProblem(const std::vector<TProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const TProblem& p) { return p.Kind == TProblemKind::Refused; });
}

// Reads six characters as two for the part and four for the year: "312024" gives quarter 1/2024,
// "022024" month 02/2024 and "002024" just 2024. The quarter must be tested first, as "31" is also
// greater than "00" and would pass for a month. Text of another length, such as a bare year, comes
// back unchanged.
std::string PeriodText(const std::string& period) {
    if (period.size() == 6 && period[0] == '3')
        return FormatText(Tr("ModelCheck", "kwartaal %1/%2"),
                          {period.substr(1, 1), period.substr(2)});
    if (period.size() == 6 && period.substr(0, 2) > "00")
        return FormatText(Tr("ModelCheck", "maand %1/%2"), {period.substr(0, 2), period.substr(2)});
    if (period.size() == 6)
        return period.substr(2);
    return period;
}

// Puts the kind of problem before the place and the sentence, for output where each problem stands
// on a line of its own.
std::string ProblemLine(const TProblem& problem) {
    return FormatText(problem.Kind == TProblemKind::Refused
                          ? Tr("ModelCheck", "Wordt geweigerd: %1")
                          : Tr("ModelCheck", "Nakijken: %1"),
                      {ProblemPlaceAndText(problem)});
}

std::string ProblemPlaceAndText(const TProblem& problem) {
    std::string line;
    // The declaration is tested first, the sender next, and what is left concerns the submission
    // as a whole and gets no place at all.
    if (problem.DeclIndex >= 0) {
        line = FormatText(Tr("ModelCheck", "aangever BE%1, periode %2"),
                          {problem.DeclVatN, PeriodText(problem.Period)});
        // Left out for problems of the declaration itself, whose line then ends at the period.
        if (!problem.ClientVatN.empty())
            line += FormatText(Tr("ModelCheck", ", klant %1"), {problem.ClientVatN});
        return FormatText(Tr("ModelCheck", "%1: %2"), {line, problem.Text});
    }
    if (problem.AboutSender)
        return FormatText(Tr("ModelCheck", "afzender: %1"), {problem.Text});
    return problem.Text;
}

} // namespace lisvert
