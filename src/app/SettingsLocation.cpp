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

bool IsInstalled(const std::string& executable, const std::string& installedBinFolder) {
    return !installedBinFolder.empty() && platform::FolderOf(executable) == installedBinFolder;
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
    if (installed && !userConfigFolder.empty())
        return {userConfigFolder + "/lisvert/lisvert.INI", true};
    return {platform::ChangeExtension(executable, ".INI"), false};
}

TSettingsLocation DefaultSettingsLocation() {
    return ChooseSettingsLocation(platform::ExecutablePath(), CanonicalInstalledBinFolder(),
                                  platform::UserConfigFolder());
}

std::string ExampleSettingsPath() {
    const std::string docs = LISVERT_INSTALL_DOCDIR;
    if (!docs.empty() && IsInstalled(platform::ExecutablePath(), CanonicalInstalledBinFolder()))
        return docs + "/examples/lisvert.INI";
    return "examples/lisvert.INI";
}

std::string InstalledBinFolder() {
    return LISVERT_INSTALL_BINDIR;
}

} // namespace lisvert
