#pragma once

#include <stdexcept>
#include <string>

namespace lisvert {

// An error that ends the user's current action; its message is the exact text the user sees.
class ELisvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Misuse of a keyed list: a duplicate code or an index out of bounds.
class EListError : public ELisvertError {
public:
    using ELisvertError::ELisvertError;
};

// A file that cannot be opened, created or written.
class EFileError : public ELisvertError {
public:
    using ELisvertError::ELisvertError;
};

// A sum of amounts beyond the range of the money type.
class EAmountRangeError : public ELisvertError {
public:
    using ELisvertError::ELisvertError;
};

// Work broken off because the user asked for it (the window was closed): no error to show.
class EOperationStopped : public ELisvertError {
public:
    EOperationStopped() : ELisvertError("Gestopt.") {}
};

// The system's text for an errno value.
std::string SystemErrorText(int error);

// Cannot open file "<path>". <system error text>
[[noreturn]] void RaiseCannotOpen(const std::string& path, int error);
// Cannot create file "<path>". <system error text>
[[noreturn]] void RaiseCannotCreate(const std::string& path, int error);

} // namespace lisvert
