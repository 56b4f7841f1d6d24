/*
 * Checks where the settings file belongs and when its folder is made. The tests go from the choice
 * between two locations, through the user's configuration folder as found from the environment and
 * the creation of folders on disk, to a TRunState that stores sender data in the chosen place.
 * Environment variables are changed through an object that restores them, so that one case does
 * not leak into the next.
 */
#include "app/SettingsLocation.h"

#include "app/RunState.h"
#include "model/Errors.h"
#include "platform/Platform.h"
#include "support/Environment.h"
#include "support/ErrorOf.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"
#include "support/UiRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lisvert {
namespace {

// The user folder is chosen only if the executable lies directly in the bin folder and both that
// folder and the configuration folder are known. Whole folder names count: /usr/bin2/lisvert
// begins with the characters /usr/bin, yet its folder is another one. In the other rows the file
// goes beside the executable, in a folder that need not be made.
TEST(SettingsLocationTest, InstalledProgramUsesTheUserFolderAnyOtherTheExecutablesFolder) {
    const std::string config = "/home/an/.config";
    const TSettingsLocation installed{config + "/lisvert/lisvert.INI", true};
    const struct {
        const char* Name;
        std::string Executable, Bin, Config;
        TSettingsLocation Expected;
    } cases[] = {
        {"installed", "/usr/bin/lisvert", "/usr/bin", config, installed},
        {"build tree",
         "/src/lisvert/build/release/src/app/lisvert",
         "/usr/bin",
         config,
         {"/src/lisvert/build/release/src/app/lisvert.INI", false}},
        {"installed for another prefix",
         "/usr/local/bin/lisvert",
         "/usr/bin",
         config,
         {"/usr/local/bin/lisvert.INI", false}},
        {"below the bin folder",
         "/usr/bin/old/lisvert",
         "/usr/bin",
         config,
         {"/usr/bin/old/lisvert.INI", false}},
        {"bin folder's name as a prefix",
         "/usr/bin2/lisvert",
         "/usr/bin",
         config,
         {"/usr/bin2/lisvert.INI", false}},
        {"no prefix built in", "/usr/bin/lisvert", "", config, {"/usr/bin/lisvert.INI", false}},
        {"no configuration folder known",
         "/usr/bin/lisvert",
         "/usr/bin",
         "",
         {"/usr/bin/lisvert.INI", false}},
    };
    for (const auto& c : cases) {
        TSettingsLocation got = ChooseSettingsLocation(c.Executable, c.Bin, c.Config);
        EXPECT_EQ(got.Path, c.Expected.Path) << c.Name;
        EXPECT_EQ(got.MakeFolder, c.Expected.MakeFolder) << c.Name;
    }
}

// Sets an environment variable (nothing: unsets it) for the lifetime of the object.
class TEnvironment {
public:
    TEnvironment(const char* name, std::optional<std::string> value) : Name_(name) {
        // The old value is copied before the change, since the text getenv points to may not
        // survive it.
        if (const char* old = std::getenv(name))
            Old_ = old;
        Set(value);
    }
    // A variable that was not set before is unset again, not left behind as an empty string.
    ~TEnvironment() { Set(Old_); }
    // A copy would restore the old value a second time, at the wrong moment.
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value) { test::SetEnvironment(Name_, value); }
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* Name_;
    std::optional<std::string> Old_;
};

#ifdef _WIN32
TEST(SettingsLocationTest, UserConfigFolderIsTheRoamingApplicationDataFolder) {
    {
        TEnvironment appData("APPDATA", "C:\\Users\\an\\AppData\\Roaming");
        EXPECT_EQ(platform::UserConfigFolder(), "C:\\Users\\an\\AppData\\Roaming");
    }
    // Without the variable the folder is empty, which ChooseSettingsLocation takes as "no
    // configuration folder known".
    TEnvironment appData("APPDATA", std::nullopt);
    EXPECT_EQ(platform::UserConfigFolder(), "");
}
#else
// Each source counts only if it holds an absolute path: an empty or relative XDG_CONFIG_HOME gives
// way to HOME, and a relative HOME to the user database. A HOME of "/" must give "/.config",
// without a doubled slash.
TEST(SettingsLocationTest, UserConfigFolderFollowsXdgThenHomeThenTheUserDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string fromDatabase = std::string(user->pw_dir) + "/.config";
    const struct {
        std::optional<std::string> Xdg, Home;
        std::string Expected;
    } cases[] = {
        {"/x/cfg", "/home/an", "/x/cfg"},         {std::nullopt, "/home/an", "/home/an/.config"},
        {"", "/home/an", "/home/an/.config"},     {"relative/cfg", "/home/an", "/home/an/.config"},
        {std::nullopt, "/", "/.config"},          {std::nullopt, std::nullopt, fromDatabase},
        {std::nullopt, "relative", fromDatabase},
    };
    for (const auto& c : cases) {
        TEnvironment xdg("XDG_CONFIG_HOME", c.Xdg);
        TEnvironment home("HOME", c.Home);
        EXPECT_EQ(platform::UserConfigFolder(), c.Expected)
            << c.Xdg.value_or("(unset)") << " " << c.Home.value_or("(unset)");
    }
}
#endif

#ifndef _WIN32
// Windows has no permission bits: a folder there is as private as its parent's access rules.
int Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type bits: a folder with mode 040700 yields 0700.
    return static_cast<int>(st.st_mode & 07777);
}

TEST(SettingsLocationTest, FoldersOfTheFileAreMadePrivateAndExistingOnesKept) {
    test::TTempDir dir;
    std::string ini = dir.File("config/lisvert/lisvert.INI");
    platform::CreateFolderOf(ini);
    // Both missing levels must be private, not just the innermost, and the settings file itself is
    // not created.
    EXPECT_EQ(Mode(dir.File("config")), 0700);
    EXPECT_EQ(Mode(dir.File("config/lisvert")), 0700);
    EXPECT_FALSE(std::filesystem::exists(ini));

    // Opened up by hand, so that the second call would show if it reset the mode of a folder that
    // already exists.
    std::filesystem::permissions(dir.File("config/lisvert"), std::filesystem::perms(0755));
    platform::CreateFolderOf(ini);
    EXPECT_EQ(Mode(dir.File("config/lisvert")), 0755);
}
#endif

TEST(SettingsLocationTest, FileInTheWayOfAFolderIsAnError) {
    test::TTempDir dir;
    // A regular file stands where the path needs a folder, so creating lisvert below it fails.
    std::string blocked = dir.Write("file", "") + "/lisvert/lisvert.INI";
    EXPECT_EQ(test::ErrorOf<EFileError>([&] { platform::CreateFolderOf(blocked); }),
              "Het bestand \"" + blocked + "\" kan niet aangemaakt worden. Not a directory");
}

TEST(SettingsLocationTest, RunStateMakesTheUserFolderOnlyForTheLocationThatAsksForIt) {
    test::TTempDir dir;
    std::string listing = dir.Write("a.txt", test::OneClientListing("1"));
    TSenderProfile profile{"0123456749", "", "", "", "a@b.be", "09 123 45 67"};

    // No settings yet: the sender data are asked for and stored, in a folder made for them.
    std::string ini = dir.File("config/lisvert/lisvert.INI");
    test::TUiRecorder ui;
    TRunState state(ui, TSettingsLocation{ini, true});
    // The answers are queued before the click, which uses them up: first the listing to open, then
    // the sender data that the missing settings file cannot supply.
    ui.OpenAnswers.push_back({listing});
    ui.SenderAnswers.push_back(profile);
    EXPECT_TRUE(state.OpenBtnClick());
    EXPECT_EQ(state.IniFileName, ini);
    EXPECT_NE(test::ReadFile(ini).find("SenderVatNumber=0123456749\r\n"), std::string::npos);

    // A named settings file in a folder that does not exist stays an error, shown for the file
    // whose sender data could not be stored.
    std::string named = dir.File("elsewhere/lisvert.INI");
    test::TUiRecorder otherUi;
    // Built from a plain path instead of a TSettingsLocation, so no folder is made for it.
    TRunState other(otherUi, named);
    otherUi.OpenAnswers.push_back({listing});
    otherUi.SenderAnswers.push_back(profile);
    other.OpenBtnClick();
    EXPECT_EQ(otherUi.Errors, (std::vector<std::string>{
                                  "Het bestand \"" + named +
                                  "\" kan niet aangemaakt worden. No such file or directory"}));
    // The failed store must not leave the folder behind either.
    EXPECT_FALSE(std::filesystem::exists(dir.File("elsewhere")));
}

} // namespace
} // namespace lisvert
