#pragma once

#include "model/DeclModel.h"
#include "model/SenderProfile.h"
#include "output/ByteSink.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lisvert {

// The published namespaces of the two submissions and of their common part.
inline constexpr const char* kClientListingNamespace =
    "http://www.minfin.fgov.be/ClientListingConsignment";
inline constexpr const char* kIntraListingNamespace = "http://www.minfin.fgov.be/IntraConsignment";
inline constexpr const char* kInputCommonNamespace = "http://www.minfin.fgov.be/InputCommon";

// What the submission is made of.
struct TIntervatInput {
    TDeclType DeclType; // dtVatList: a client listing; anything else: an intra listing
    // Only read: a client listing's clients under 250.00 are left out of the document, and stay
    // in the model, so that another file read later may bring them over the threshold.
    const TDeclList& DeclList;
    const TSenderProfile& Profile;
    std::int32_t CtrlRef;
    // Shows "BE" and the declarant's VAT number as each declaration is written.
    std::function<void(const std::string&)> SetStatus;
};

// Writes the INTERVAT document of every declaration in one pass to sink: a
// ClientListingConsignment or an IntraConsignment in ISO-8859-1 bytes, as its declaration says
// (each text as WrittenText gives it, escaped), CR LF lines, two blanks of indentation per level.
// Counts happen on the way. The model is only read, so what else reads it may run beside the
// writing. Errors of the sink propagate.
void WriteIntervatDocument(const TIntervatInput& input, TByteSink& sink);

} // namespace lisvert
