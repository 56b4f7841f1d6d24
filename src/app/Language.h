#pragma once

#include <optional>
#include <string>
#include <string_view>

// The language of the program's texts: Dutch (nl, the first), French (fr) or English (en).
namespace lisvert {

// "nl", "fr" or "en" for such a code in any letter case, with blanks around it; nothing for
// anything else.
std::optional<std::string> LanguageCode(std::string_view text);

// The language of a system locale name ("fr_BE.UTF-8", "en-GB", "nl_BE"): French and English
// locales give fr and en, every other one nl.
std::string LanguageOfLocale(std::string_view localeName);

// The language to use: the command line's --lang, else the settings file's Language key when
// it holds one of the three codes, else the system locale's.
std::string ChooseLanguage(std::string_view option, std::string_view setting,
                           std::string_view localeName);

} // namespace lisvert
