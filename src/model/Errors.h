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

// A listing file that is refused and read not at all. The message is the reason, in the user's
// language: where (a record, or a line and column), which field, the text found and what was
// expected; or a sentence about the whole file.
class EInvalidListing : public ELisvertError {
public:
    using ELisvertError::ELisvertError;
};

// Work broken off because the user asked for it (the window was closed): no error to show.
class EOperationStopped : public ELisvertError {
public:
    EOperationStopped();
};

// The system's text for an errno value.
std::string SystemErrorText(int error);

// The messages of a file that cannot be opened or created, in the user's language, with the
// system's or library's own text kept after the sentence as detail:
// Het bestand "<path>" kan niet geopend worden. <detail>
std::string CannotOpenText(const std::string& path, const std::string& detail);
// Het bestand "<path>" kan niet aangemaakt worden. <detail>
std::string CannotCreateText(const std::string& path, const std::string& detail);

// Throw EFileError with the texts above and the system's text for error (an errno value).
[[noreturn]] void RaiseCannotOpen(const std::string& path, int error);
[[noreturn]] void RaiseCannotCreate(const std::string& path, int error);

} // namespace lisvert
