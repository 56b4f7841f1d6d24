/*
 * Composes the user's messages for stopped work and for files that cannot be opened or created,
 * and throws the file ones as EFileError. The Raise functions turn errno into text first, which
 * becomes %2 after the sentence.
 */
#include "model/Errors.h"

#include "model/Text.h"
#include "model/Tr.h"

#include <cstring>

namespace lisvert {

std::string SystemErrorText(int error) {
    // The copy is made at once, because a later strerror call may overwrite its buffer.
    return std::strerror(error);
}

EOperationStopped::EOperationStopped() : ELisvertError(Tr("Errors", "Gestopt.")) {}

std::string CannotOpenText(const std::string& path, const std::string& detail) {
    return FormatText(Tr("Errors", "Het bestand \"%1\" kan niet geopend worden. %2"),
                      {VisibleText(path), detail});
}

std::string CannotCreateText(const std::string& path, const std::string& detail) {
    return FormatText(Tr("Errors", "Het bestand \"%1\" kan niet aangemaakt worden. %2"),
                      {VisibleText(path), detail});
}

void RaiseCannotOpen(const std::string& path, int error) {
    throw EFileError(CannotOpenText(path, SystemErrorText(error)));
}

void RaiseCannotCreate(const std::string& path, int error) {
    throw EFileError(CannotCreateText(path, SystemErrorText(error)));
}

} // namespace lisvert
