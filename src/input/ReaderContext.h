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
    // When a reader goes through the file more than once: before each pass, which one it is
    // (from 0) of how many, so that the progress runs once from start to end.
    std::function<void(int pass, int passes)> OnFilePass = {};
    // Tells OnFilePass, when there is one, that pass (from 0) of passes begins.
    void StartPass(int pass, int passes) const {
        if (OnFilePass)
            OnFilePass(pass, passes);
    }
    // The file being read, as the user named it: kept with each declaration read from it, and
    // named in what is said of it. Empty for a stream of no file.
    std::string FileName = {};
    // True when ConfirmSenderData would confirm without asking anyone (the sender data are
    // complete). A reader may then confirm before it knows that it takes the whole file.
    std::function<bool()> ConfirmsWithoutAsking = {};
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
// its detail lines kept; the file being read is added to its sources. Gives its detail lines.
TDetlList& StoreDeclaration(TReaderContext& ctx, TDeclarationHeader header);

// Runs read on a model of its own and moves what it stored into ctx.DeclList only when it gives
// true: a file that is refused part way (read throws) leaves nothing in the model. What the
// reading decided of ctx's listing type and sender profile stays. A sum of amounts out of range,
// in the file or with what the model holds, refuses the file (EInvalidListing).
bool ReadWholeOrNothing(TReaderContext& ctx, const std::function<bool(TReaderContext&)>& read);

} // namespace lisvert
