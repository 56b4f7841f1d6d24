#include "app/RunState.h"

#include "model/Errors.h"

namespace lisvert {

// Saving arrives with the INTERVAT writer; until then Save reports that it cannot save.
bool TRunState::SaveBtnClick() {
    Ui_.SetStatus("");
    throw ELisvertError("Opslaan is nog niet beschikbaar.");
}

void TRunState::WriteIntervatFile(const std::string& /*target*/) {
    throw ELisvertError("Opslaan is nog niet beschikbaar.");
}

} // namespace lisvert
