#include "app/SettingsLocation.h"

#include "platform/Platform.h"

#ifndef LISVERT_INSTALL_BINDIR
#define LISVERT_INSTALL_BINDIR ""
#endif

namespace lisvert {

TSettingsLocation ChooseSettingsLocation(const std::string& executable,
                                         const std::string& installedBinFolder,
                                         const std::string& userConfigFolder) {
    bool installed =
        !installedBinFolder.empty() && platform::FolderOf(executable) == installedBinFolder;
    if (installed && !userConfigFolder.empty())
        return {userConfigFolder + "/lisvert/lisvert.INI", true};
    return {platform::ChangeExtension(executable, ".INI"), false};
}

TSettingsLocation DefaultSettingsLocation() {
    std::string bin = InstalledBinFolder();
    return ChooseSettingsLocation(platform::ExecutablePath(),
                                  bin.empty() ? bin : platform::CanonicalPath(bin),
                                  platform::UserConfigFolder());
}

std::string InstalledBinFolder() {
    return LISVERT_INSTALL_BINDIR;
}

} // namespace lisvert
