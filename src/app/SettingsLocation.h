#pragma once

#include <string>

namespace lisvert {

// Where the settings file is kept when the user names none.
struct TSettingsLocation {
    std::string Path;
    // The folder of Path may be missing: it is made when the file is first written.
    bool MakeFolder = false;
};

// The rule. A program installed on the system (its executable in installedBinFolder, the bin
// folder of the prefix it was built for) may not write beside itself, so it keeps
// lisvert/lisvert.INI in the user's configuration folder. Any other copy (a build tree, a
// folder of the user's own) keeps its settings beside the executable: the executable's path
// with the extension ".INI"; so does an installed one when no configuration folder is known.
// Folders are compared as given: the caller passes canonical paths.
TSettingsLocation ChooseSettingsLocation(const std::string& executable,
                                         const std::string& installedBinFolder,
                                         const std::string& userConfigFolder);

// The rule for the running program.
TSettingsLocation DefaultSettingsLocation();

// The example settings file to point a user to: the one installed with the documentation for an
// installed program, else examples/lisvert.INI of Lisvert's sources (or download).
std::string ExampleSettingsPath();

// The bin folder of the install prefix the program was built for; on Windows the folder the
// setup installed it into ("" when it was not installed).
std::string InstalledBinFolder();

} // namespace lisvert
