#pragma once

#include "model/DeclModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lisvert {

// The save dialog's proposal for a listing type: "LST0007.LK" with "LK" and the LK filters for a
// client listing, "ICL0007.IC" with "IC" and the IC filters for any other type.
struct TSaveProposal {
    std::string FileName;
    std::string DefaultExt;
    std::vector<std::string> Filters;
};
TSaveProposal ProposeSaveName(TDeclType declType, std::int32_t ctrlRef);

// The files a save to target touches.
struct TSavePaths {
    // Where the document is written before it is packed: target with the extension ".XML"
    // (appended when it has none); empty when target itself has the extension .XML in any
    // letter case, as the document must then be packed from another place.
    std::string LooseDocument;
    // The container's entry: target's file name with the extension ".XML", without folder.
    std::string EntryName;
    // True when target itself has the extension .XML: the container written there then holds
    // the document alone, whatever target held before. A container at another target keeps
    // its other entries.
    bool DocumentAlone = false;
};
TSavePaths DeriveSavePaths(const std::string& target);

} // namespace lisvert
