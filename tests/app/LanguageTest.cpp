#include "app/Language.h"
#include "model/Tr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace lisvert {
namespace {

TEST(LanguageTest, OptionThenSettingThenSystemLocale) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // option, Language key, system locale -> language
        {"", "", "nl_BE.UTF-8", "nl"},
        {"", "", "fr_BE.UTF-8", "fr"},
        {"", "", "fr", "fr"},
        {"", "", "en_GB", "en"},
        {"", "", "en-US", "en"},
        {"", "", "de_DE.UTF-8", "nl"},
        {"", "", "C", "nl"},
        {"", "", "", "nl"},
        {"", "", "french", "nl"}, // not a locale name of French
        {"", " FR ", "en_GB", "fr"},
        {"", "de", "en_GB", "en"}, // an unknown key value counts as none
        {"nl", "fr", "en_GB", "nl"},
        {"en", "", "fr_BE", "en"},
    };
    for (const auto& [option, setting, locale, expected] : cases)
        EXPECT_EQ(ChooseLanguage(option, setting, locale), expected)
            << "'" << option << "' '" << setting << "' '" << locale << "'";
}

TEST(TrTest, TranslatorHookAndNumberedArguments) {
    EXPECT_EQ(Tr("Ctx", "Bestand"), "Bestand");
    SetTranslator([](const char* context, const char* text, const char*, int) {
        return std::strcmp(context, "Ctx") == 0 && std::strcmp(text, "Bestand %1 van %2") == 0
                   ? std::string("Fichier %2 : %1")
                   : std::string(text);
    });
    EXPECT_EQ(FormatText(Tr("Ctx", "Bestand %1 van %2"), {"a.txt", "Dupont"}),
              "Fichier Dupont : a.txt");
    EXPECT_EQ(Tr("Other", "Bestand %1 van %2"), "Bestand %1 van %2");
    // A counted text takes the form for n and puts n in place of every %n.
    SetTranslator([](const char*, const char* text, const char*, int n) {
        return n < 0 ? std::string(text) : std::string(n == 1 ? "%n fichier" : "%n fichiers (%n)");
    });
    EXPECT_EQ(Tr("Ctx", "%n bestanden", "%n bestand", 1), "1 fichier");
    EXPECT_EQ(Tr("Ctx", "%n bestanden", "%n bestand", 12), "12 fichiers (12)");
    SetTranslator(nullptr);
    // Without a catalogue the Dutch forms: the singular for one only.
    EXPECT_EQ(Tr("Ctx", "%n bestanden", "%n bestand", 1), "1 bestand");
    EXPECT_EQ(Tr("Ctx", "%n bestanden", "%n bestand", 0), "0 bestanden");
    EXPECT_EQ(FormatText("100%% van %1, %3 blijft", {"x", "y"}), "100% van x, %3 blijft");
}

} // namespace
} // namespace lisvert
