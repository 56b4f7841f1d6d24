#pragma once

#include "model/DeclModel.h"
#include "model/SenderProfile.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lisvert {

// The run state a listing reader works on: the listing type in force, the sender profile,
// the declarations, the status line and the sender-data confirmation.
struct TReaderContext {
    TDeclType& DeclType;
    TSenderProfile& Profile;
    TDeclList& DeclList;
    // Sets the status line (repainted at once).
    std::function<void(const std::string&)> SetStatus;
    // Makes sure the sender data are complete; false when the user declined.
    std::function<bool()> ConfirmSenderData;
    // When reading a file: after each block read from it, the bytes read so far. It may throw
    // to break the reading off (EOperationStopped).
    std::function<void(std::uint64_t bytesRead)> OnFileRead = {};
};

// What a reader takes from a declarant and its listing.
struct TDeclarationHeader {
    std::string VatN;
    std::string Name;
    std::string Street;
    std::string City;
    std::string Period;
    TMoney FranchTO;
    std::int32_t Farmer = 0;
};

// Shows "BE" and the declarant's VAT number on the status line and stores the declaration
// under period + VAT number: a new one, or the one already there with the header's values and
// its detail lines kept. Gives its detail lines.
TDetlList& StoreDeclaration(TReaderContext& ctx, TDeclarationHeader header);

} // namespace lisvert
