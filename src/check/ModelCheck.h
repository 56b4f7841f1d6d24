#pragma once

#include "model/DeclModel.h"
#include "model/SenderProfile.h"

#include <cstdint>
#include <string>
#include <vector>

// The review of a model before it is saved: what INTERVAT would refuse, and what is worth a
// look. The review reads the values as the document writer will write them, so that a model
// without refusing problems gives a document that the published schemas accept.
namespace lisvert {

enum class TProblemKind {
    Refused,    // INTERVAT will refuse the submission
    WorthALook, // the submission will pass, but the user may not mean it
};

// What went wrong; the values of a problem fill in its sentence.
enum class TProblemId {
    // Numbers
    DeclarantVatNumberForm,  // not ten digits
    DeclarantVatNumberCheck, // ten digits, but no valid Belgian number
    ClientVatNumberForm,
    ClientVatNumberCheck,
    ClientCountryNotBelgian, // a client-listing client whose number another country issued
    IntraCountryUnknown,     // not a member state the schema lists
    IntraCountryNewRelease,  // XI or XU: known to INTERVAT since 2024, not to the schema
    IntraVatNumberEmpty,
    IntraVatNumberTooLong,
    IntraVatNumberWithPrefix,
    SenderVatNumberForm,
    SenderVatNumberCheck,
    // Codes, periods, texts, amounts
    TransactionCode,
    Year,
    Month,
    Quarter,
    TextTooLong,
    SenderMail,
    SenderPhone,
    AmountOutOfRange,
    IntraListingWithoutClients,
    RepresentativeReferenceTooLong,
    // The upload as a whole
    TooManyDeclarations,
    ContainerTooLarge,
    // Worth a look
    ClientsBelowThreshold,
    DuplicateClient,
    RepresentativeIsDeclarant,
    SeveralSources,           // a declaration added up from more than one file
    StatedFigureDiffers,      // a count or total a file states of itself is not what was read
    CharactersWrittenPlainly, // characters ISO-8859-1 lacks, written in a plain form
};

struct TProblem {
    TProblemKind Kind = TProblemKind::Refused;
    TProblemId Id = TProblemId::DeclarantVatNumberForm;
    // Where: the declaration (index in the model, -1 for the submission as a whole), its
    // declarant's VAT number and period code; the client's code in the declaration's list and
    // its VAT number (empty when the problem is the declaration's); the element of the
    // document, as the published schema names it.
    int DeclIndex = -1;
    bool AboutSender = false; // a problem of the sender's data
    std::string DeclVatN;
    std::string Period;
    std::string ClientCode;
    std::string ClientVatN;
    std::string Field;
    // The values the sentence names, in its order.
    std::vector<std::string> Values;
    // A plain Dutch sentence that says what is wrong and what to do.
    std::string Text;
};

struct TCheckInput {
    TDeclType DeclType;
    const TDeclList& DeclList;
    const TSenderProfile& Profile;
    std::int32_t CtrlRef;
};

// Every problem of the model, refusing ones first; within a kind the submission's, then the
// sender's, then each declaration's in the model's order with its clients in theirs.
std::vector<TProblem> CheckModel(const TCheckInput& input);

// INTERVAT's upload limit for one submission.
inline constexpr std::uintmax_t kMaxContainerBytes = 20u * 1024u * 1024u;
// The container of the given size, when INTERVAT would refuse it for its size.
std::vector<TProblem> CheckContainerSize(std::uintmax_t bytes);

// True when some problem is of the refusing kind.
bool HasRefusingProblem(const std::vector<TProblem>& problems);

// "Wordt geweigerd" or "Nakijken", then where and the sentence, on one line:
// "Wordt geweigerd: aangever BE0403002237, periode 2025, klant BE0123456749: ...".
std::string ProblemLine(const TProblem& problem);

// The same without the kind: where, then the sentence.
std::string ProblemPlaceAndText(const TProblem& problem);

// A period code as a reader sees it: "2025", "maand 03/2025", "kwartaal 3/2025".
std::string PeriodText(const std::string& period);

} // namespace lisvert
