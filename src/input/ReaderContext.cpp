#include "input/ReaderContext.h"

namespace lisvert {

TDetlList& StoreDeclaration(TReaderContext& ctx, TDeclarationHeader header) {
    ctx.SetStatus("BE" + header.VatN);
    TDeclObj& decl = ctx.DeclList.FindOrAddCode(header.Period + header.VatN);
    decl.DclVatN = std::move(header.VatN);
    decl.DclName = std::move(header.Name);
    decl.DclStrt = std::move(header.Street);
    decl.DclCity = std::move(header.City);
    decl.DclPeri = std::move(header.Period);
    decl.FranchTO = header.FranchTO;
    decl.Farmer = header.Farmer;
    return decl.Declaration;
}

} // namespace lisvert
