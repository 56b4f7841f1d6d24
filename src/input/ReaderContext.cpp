/*
 * Stores declarants in the model; ReadWholeOrNothing hands the reader a staged list, so what
 * StoreDeclaration adds there reaches the run's list only through TakeOver.
 */
#include "input/ReaderContext.h"

#include "model/Errors.h"
#include "model/Text.h"

namespace lisvert {

TDetlList& StoreDeclaration(TReaderContext& ctx, TDeclarationHeader header) {
    ctx.SetStatus("BE" + VisibleText(header.VatN));
    // The key is built before the moves below, which take Period and VatN out of the header.
    TDeclObj& decl = ctx.DeclList.FindOrAddCode(header.Period + header.VatN);
    decl.DclVatN = std::move(header.VatN);
    decl.DclName = std::move(header.Name);
    decl.DclStrt = std::move(header.Street);
    decl.DclCity = std::move(header.City);
    decl.DclPeri = std::move(header.Period);
    decl.FranchTO = header.FranchTO;
    decl.Farmer = header.Farmer;
    // Only the last source is compared, so a declarant that comes twice in one file names that
    // file once.
    if (!ctx.FileName.empty() && (decl.Sources.empty() || decl.Sources.back() != ctx.FileName))
        decl.Sources.push_back(ctx.FileName);
    return decl.Declaration;
}

bool ReadWholeOrNothing(TReaderContext& ctx, const std::function<bool(TReaderContext&)>& read) {
    TDeclList staged;
    // DeclType and Profile are bound by reference, so the reader's changes to them outlast a
    // refusal.
    TReaderContext own{ctx.DeclType,   ctx.Profile,           staged,
                       ctx.SetStatus,  ctx.ConfirmSenderData, ctx.OnFileRead,
                       ctx.OnFilePass, ctx.FileName,          ctx.ConfirmsWithoutAsking};
    try {
        if (!read(own))
            return false;
        ctx.DeclList.TakeOver(staged);
    } catch (const EAmountRangeError& error) {
        throw EInvalidListing(error.what());
    }
    return true;
}

} // namespace lisvert
