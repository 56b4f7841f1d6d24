/*
 * Works out where the settings file and the example file are, from whether the executable lies in
 * the installed bin folder. ChooseSettingsLocation decides from its arguments alone, and
 * DefaultSettingsLocation feeds it the running program's paths. ExampleSettingsPath uses the same
 * IsInstalled test, so both answers agree on what counts as installed.
 */
#include "app/SettingsLocation.h"

#include "platform/Platform.h"

#ifndef LISVERT_INSTALL_BINDIR
#define LISVERT_INSTALL_BINDIR ""
#endif
#ifndef LISVERT_INSTALL_DOCDIR
#define LISVERT_INSTALL_DOCDIR ""
#endif

namespace lisvert {

namespace {

// The executable must lie directly in the folder; one in a subfolder does not count. An empty
// folder means nothing is installed.
bool IsInstalled(const std::string& executable, const std::string& installedBinFolder) {
    return !installedBinFolder.empty() &&
           platform::PathCompareKey(platform::FolderOf(executable)) ==
               platform::PathCompareKey(installedBinFolder);
}

std::string CanonicalInstalledBinFolder() {
    std::string bin = InstalledBinFolder();
    return bin.empty() ? bin : platform::CanonicalPath(bin);
}

} // namespace

TSettingsLocation ChooseSettingsLocation(const std::string& executable,
                                         const std::string& installedBinFolder,
                                         const std::string& userConfigFolder) {
    const bool installed = IsInstalled(executable, installedBinFolder);
    // With "/home/u/.config" this gives "/home/u/.config/lisvert/lisvert.INI"; the "lisvert"
    // folder may not exist yet, hence true.
    if (installed && !userConfigFolder.empty())
        return {userConfigFolder + "/lisvert/lisvert.INI", true};
    return {platform::ChangeExtension(executable, ".INI"), false};
}

TSettingsLocation DefaultSettingsLocation() {
    return ChooseSettingsLocation(platform::ExecutablePath(), CanonicalInstalledBinFolder(),
                                  platform::UserConfigFolder());
}

std::string ExampleSettingsPath() {
    const std::string bin = CanonicalInstalledBinFolder();
    // This path is relative, so it is found from the folder of the sources or download.
    if (!IsInstalled(platform::ExecutablePath(), bin))
        return "examples/lisvert.INI";
    // The Windows setup puts the examples beside the program.
    const std::string docs = LISVERT_INSTALL_DOCDIR;
    return (docs.empty() ? bin : docs) + "/examples/lisvert.INI";
}

std::string InstalledBinFolder() {
    // A system's package installs the program where the build was told; the Windows setup lets
    // the user choose, and records the folder.
    const std::string bin = LISVERT_INSTALL_BINDIR;
    return bin.empty() ? platform::SetupInstallFolder() : bin;
}

} // namespace lisvert
