#include "model/Errors.h"

#include <cstring>

namespace lisvert {

std::string SystemErrorText(int error) {
    return std::strerror(error);
}

void RaiseCannotOpen(const std::string& path, int error) {
    throw EFileError("Cannot open file \"" + path + "\". " + SystemErrorText(error));
}

void RaiseCannotCreate(const std::string& path, int error) {
    throw EFileError("Cannot create file \"" + path + "\". " + SystemErrorText(error));
}

} // namespace lisvert
