/*
 * Chooses one of nl, fr and en for the program's texts. ChooseLanguage takes the first of option
 * and setting that LanguageCode recognises and otherwise asks LanguageOfLocale, which has an
 * answer for every name, so an unknown setting is passed over silently.
 */
#include "app/Language.h"

#include "model/Text.h"

namespace lisvert {

std::optional<std::string> LanguageCode(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const std::string code = AsciiUpper(text);
    for (const char* known : {"nl", "fr", "en"})
        if (code == AsciiUpper(known))
            return known;
    return std::nullopt;
}

std::string LanguageOfLocale(std::string_view localeName) {
    const std::string language = AsciiUpper(localeName.substr(0, 2));
    // The two letters count only when the name ends there or a separator follows: fr_BE gives fr,
    // while fro_BE has o in third place and gives nl.
    const bool whole = localeName.size() == 2 ||
                       (localeName.size() > 2 && (localeName[2] == '_' || localeName[2] == '-' ||
                                                  localeName[2] == '.' || localeName[2] == '@'));
    if (whole && language == "FR")
        return "fr";
    if (whole && language == "EN")
        return "en";
    return "nl";
}

std::string ChooseLanguage(std::string_view option, std::string_view setting,
                           std::string_view localeName) {
    if (auto code = LanguageCode(option))
        return *code;
    if (auto code = LanguageCode(setting))
        return *code;
    return LanguageOfLocale(localeName);
}

} // namespace lisvert
