#pragma once

#include "model/DeclModel.h"
#include "model/SenderProfile.h"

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
};

} // namespace lisvert
