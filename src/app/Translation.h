#pragma once

#include <string>

namespace lisvert {

// Makes language (nl, fr or en) the language of the program: Lisvert's own catalogue for the
// windows (tr) and the core (Tr), and the toolkit's catalogue for its own dialogs and buttons
// (file dialogs, "OK", "Cancel"). Before the application object exists (the command line) only
// the core's texts change; call it again once it exists for the windows.
void InstallTranslation(const std::string& language);

// The language InstallTranslation made the program's ("nl" before any call).
const std::string& CurrentLanguage();

} // namespace lisvert
