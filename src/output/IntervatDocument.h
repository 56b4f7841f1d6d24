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
    TDeclType DeclType;  // dtVatList: a client listing; anything else: an intra listing
    TDeclList& DeclList; // client listings lose their clients under 250.00 for good
    const TSenderProfile& Profile;
    std::int32_t CtrlRef;
    // Shows "BE" and the declarant's VAT number as each declaration is written.
    std::function<void(const std::string&)> SetStatus;
    // Called once the whole document is written, before the clients it leaves out are deleted
    // from the model: up to then the writing only reads the model, so what else reads it may
    // run beside the writing until this returns.
    std::function<void()> BeforeLeavingOut = {};
};

// Writes the INTERVAT document of every declaration in one pass to sink: a
// ClientListingConsignment or an IntraConsignment in ISO-8859-1 bytes, as its declaration says
// (each text as WrittenText gives it, escaped), CR LF lines, two blanks of indentation per level.
// Counts happen on the way; the clients left out are deleted once the document is written. Errors
// of the sink propagate, and the model is then unchanged.
void WriteIntervatDocument(const TIntervatInput& input, TByteSink& sink);

} // namespace lisvert
