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
    // Where a document written whole stays when the container cannot be written (and nothing
    // is there yet): target with the extension ".XML" (appended when it has none); empty when
    // target itself has the extension .XML in any letter case. The document is written to a
    // temporary file of its own before it is packed, never here.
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
