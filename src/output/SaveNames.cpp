/*
 * Turns a listing type and reference number into a save dialog proposal, and a chosen target path
 * into the names the save works with, by string work alone.
 */
#include "output/SaveNames.h"

#include "model/Text.h"
#include "model/TextForms.h"
#include "model/Tr.h"
#include "platform/Platform.h"

namespace lisvert {

TSaveProposal ProposeSaveName(TDeclType declType, std::int32_t ctrlRef) {
    if (declType == dtVatList)
        return {"LST" + ZeroPad(ctrlRef, 4) + ".LK",
                "LK",
                {Tr("SaveNames", "LK File (*.lk)"), Tr("SaveNames", "All Files (*)")}};
    return {"ICL" + ZeroPad(ctrlRef, 4) + ".IC",
            "IC",
            {Tr("SaveNames", "IC File (*.ic)"), Tr("SaveNames", "All Files (*)")}};
}

TSavePaths DeriveSavePaths(const std::string& target) {
    std::string loose = platform::ChangeExtension(target, ".XML");
    std::string entry = platform::FileNameOf(loose);
    std::string targetName = platform::FileNameOf(target);
    // The entry differs from the target's name in its extension at most, so comparing whole names
    // suffices: "a.xml" gives "a.XML", equal in upper case.
    bool targetIsXml = AsciiUpper(targetName) == AsciiUpper(entry);
    return {targetIsXml ? std::string() : loose, entry, targetIsXml};
}

} // namespace lisvert
