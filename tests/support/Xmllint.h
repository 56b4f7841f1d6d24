#pragma once

#include <string>
#include <vector>

namespace lisvert::test {

// One run of xmllint, the build machine's schema validator.
struct TXmllintRun {
    // The arguments as xmllint got them: under Wine, paths in the build machine's form.
    std::vector<std::string> Arguments;
    std::string Output; // standard output and standard error together
    // Whether xmllint said of the file (an argument as given to RunXmllint) that it validates.
    bool Validates(const std::string& file) const;

    std::vector<std::string> Given_; // the arguments as given
};

// Runs xmllint with the arguments: options, then paths. A program built for Windows starts it
// through Wine, which runs programs of the build machine; no exit status comes back there, so
// what xmllint says of each file tells the outcome, on every system alike, and a run that never
// started validates nothing.
TXmllintRun RunXmllint(const std::vector<std::string>& arguments);

} // namespace lisvert::test
