/*
 * Checks how the INI settings are read and written. The reading tests hand bytes to
 * TSettingsFile::Parse and ask for values; the writing tests put a file in a temporary folder,
 * call WriteSettingsKeys and compare the file byte for byte, so encoding, line ends and order all
 * count. The failure tests compare the error text and then look at what the folder still holds.
 * The link tests run only off Windows and share a fixture with folders for the links and for the
 * files behind them.
 */
#include "app/Settings.h"

#include "model/Errors.h"
#include "platform/Platform.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace lisvert {
namespace {

using test::ReadFile;
using test::TTempDir;

TEST(SettingsReadTest, SectionAndKeysIgnoreLetterCaseAndBlanks) {
    TSettingsFile file = TSettingsFile::Parse("; comment\r\n"
                                              "SenderName=outside any section\r\n"
                                              "  [ lisVERT ]  \r\n"
                                              "  sendername =  Peeters BV  \r\n"
                                              "\r\n"
                                              "; SenderMail=commented@out\r\n"
                                              "SENDERMAIL=a=b@c\n"
                                              "[Other]\r\n"
                                              "SenderPhon=123\r\n");
    // The line before the first section header also sets SenderName, but it belongs to no section
    // and so does not count here. Blanks around the key, the value and the section name are cut
    // off.
    EXPECT_EQ(file.ReadString("Lisvert", "SenderName", ""), "Peeters BV");
    // Only the first equals sign parts key from value, so the rest of a=b@c stays whole. The line
    // behind the semicolon sets nothing.
    EXPECT_EQ(file.ReadString("Lisvert", "SenderMail", ""), "a=b@c");
    // SenderPhon stands under [Other], so asking for it in [Lisvert] gives the default.
    EXPECT_EQ(file.ReadString("Lisvert", "SenderPhon", "none"), "none");
}

TEST(SettingsReadTest, ControlReferenceValues) {
    // Decimal, signed and hexadecimal texts count. A text that is not a number from end to end
    // gives the default: 12abc is 0, not 12, and 99999999999 does not fit 32 bits.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"41", 41}, {"0x10", 16}, {"0X1f", 31}, {"abc", 0},  {"", 0},
        {"-5", -5}, {"12abc", 0}, {"0x", 0},    {"0xZZ", 0}, {"99999999999", 0}};
    for (auto [value, expected] : cases) {
        TSettingsFile file =
            TSettingsFile::Parse(std::string("[Lisvert]\r\nLastControlRef = ") + value + "\r\n");
        EXPECT_EQ(file.ReadInteger("Lisvert", "LastControlRef", 0), expected) << value;
    }
}

TEST(SettingsReadTest, ByteOrderMarks) {
    EXPECT_EQ(TSettingsFile::Parse("\xEF\xBB\xBF[Lisvert]\r\nSenderName=Zoë\r\n")
                  .ReadString("Lisvert", "SenderName", ""),
              "Zoë");
    std::string utf16 = "\xFF\xFE";
    // Latin-1 codes equal the first 256 of UTF-16, so a zero byte after each char gives the
    // little-endian form: \xEB becomes EB 00, the letter ë.
    for (char ch : std::string("[Lisvert]\r\nSenderName=Zo\xEB\r\n")) {
        utf16.push_back(ch);
        utf16.push_back('\0');
    }
    EXPECT_EQ(TSettingsFile::Parse(utf16).ReadString("Lisvert", "SenderName", ""), "Zoë");
    // Without a mark the single byte EB is taken as ë, and the value comes back in UTF-8 like the
    // other two.
    EXPECT_EQ(TSettingsFile::Parse("[Lisvert]\r\nSenderName=Zo\xEB\r\n")
                  .ReadString("Lisvert", "SenderName", ""),
              "Zoë");
}

TEST(SettingsWriteTest, RewritesWholeFileKeepingOtherSectionsAndDroppingComments) {
    TTempDir dir;
    std::string path = dir.Write("lisvert.INI", "; my settings\r\n"
                                                "junk before sections\r\n"
                                                "[Window]\r\n"
                                                "Left=10\r\n"
                                                "[LISVERT]\r\n"
                                                "SenderName=Old\r\n"
                                                "a line without equals\r\n"
                                                "lastcontrolref=6\r\n"
                                                "\r\n");
    // One key is in the file in other letters, the second is new.
    WriteSettingsKeys(path, "Lisvert", {{"LastControlRef", "7"}, {"SenderCity", "9000Gent"}});
    // The existing key keeps its place and spelling and goes from 6 to 7; the new one joins the
    // end of its section. A line without an equals sign inside a section survives, while comments
    // and text before the first section go. Each section is closed by one blank line.
    EXPECT_EQ(ReadFile(path), "[Window]\r\n"
                              "Left=10\r\n"
                              "\r\n"
                              "[LISVERT]\r\n"
                              "SenderName=Old\r\n"
                              "a line without equals\r\n"
                              "lastcontrolref=7\r\n"
                              "SenderCity=9000Gent\r\n"
                              "\r\n");
}

TEST(SettingsWriteTest, NewFileIsWindows1252WithoutMark) {
    TTempDir dir;
    std::string path = dir.File("new.INI");
    WriteSettingsKeys(path, "Lisvert", {{"LastControlRef", "1"}, {"SenderName", "Zoë ł"}});
    // Windows-1252 has ë as the byte EB but has no ł, which becomes a question mark.
    EXPECT_EQ(ReadFile(path), "[Lisvert]\r\nLastControlRef=1\r\nSenderName=Zo\xEB ?\r\n\r\n");
}

TEST(SettingsWriteTest, FileWithMarkIsWrittenBackInItsEncoding) {
    TTempDir dir;
    std::string path = dir.Write("utf8.INI", "\xEF\xBB\xBF[Lisvert]\r\nSenderName=Zoë\r\n");
    WriteSettingsKeys(path, "Lisvert", {{"SenderPhon", "ł"}});
    // The mark says UTF-8, which can hold the ł that the test above loses.
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF[Lisvert]\r\nSenderName=Zoë\r\nSenderPhon=ł\r\n\r\n");

    // The length 6 is needed because the text holds zero bytes; without it the string would end at
    // the first one. The file is a mark and a section with an empty name.
    std::string path16 = dir.Write("utf16.INI", std::string("\xFF\xFE[\0]\0", 6));
    WriteSettingsKeys(path16, "L", {{"k", "v"}});
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes of the literal. The nameless section stays and gets its
    // blank line before [L] follows.
    EXPECT_EQ(ReadFile(path16),
              "\xFF\xFE[\0]\0\r\0\n\0\r\0\n\0[\0L\0]\0\r\0\n\0k\0=\0v\0\r\0\n\0\r\0\n\0"s);
}

TEST(SettingsWriteTest, FailedWriteLeavesTheOldFileIntact) {
    TTempDir dir;
    const std::string old = "[Lisvert]\r\nSenderName=Old\r\n";
    std::string path = dir.Write("keep.INI", old);

#ifdef _WIN32
    // Another program holds the file open (without letting it be deleted): the new file cannot
    // take its place.
    std::FILE* held = platform::OpenFile(path, "rb");
    // Without the file held open the write could succeed and the rest would show nothing.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(test::ErrorOf<EFileError>([&] {
                  WriteSettingsKeys(path, "Lisvert", {{"SenderStrt", std::string(100, 'x')}});
              }),
              "Het bestand \"" + path + "\" kan niet aangemaakt worden. " +
                  SystemErrorText(EACCES));
    std::fclose(held);
#else

    // A file size limit makes the write fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // The old file is 27 bytes and fits; the new text holds a value of 100 and does not. Only the
    // soft limit is lowered, so that it can be raised again afterwards.
    limited.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &limited);
    EXPECT_EQ(test::ErrorOf<EFileError>([&] {
                  WriteSettingsKeys(path, "Lisvert", {{"SenderStrt", std::string(100, 'x')}});
              }),
              "Het bestand \"" + path + "\" kan niet aangemaakt worden. " + SystemErrorText(EFBIG));
    // The limit holds for the whole process, so it must go before later tests write their files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
#endif

    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(std::filesystem::directory_iterator(dir.Path())->path().filename(), "keep.INI");
    // One entry, and it is keep.INI: no half-written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(SettingsWriteTest, UnwritableFolderRaisesCannotCreate) {
    TTempDir dir;
    std::string path = dir.File("missing-folder/lisvert.INI");
    // The write does not make the missing folder, and the system's reason ends the message.
    EXPECT_EQ(test::ErrorOf<EFileError>([&] {
                  WriteSettingsKeys(path, "Lisvert", {{"LastControlRef", "1"}});
              }),
              "Het bestand \"" + path + "\" kan niet aangemaakt worden. No such file or directory");
}

#ifndef _WIN32
// Whatever reads the file behind a link must see every control reference written: the write
// replaces the file at the end of the links, and each link stays a link.
class SettingsLinkTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Dir.File("links"));
        std::filesystem::create_directories(Dir.File("shared/deeper"));
    }
    // Makes a link holding the target exactly as given, which need not exist, and returns the
    // link's full path. That lets calls nest: the inner link becomes the target of the outer one.
    std::string Link(const std::string& name, const std::string& to) {
        std::filesystem::create_symlink(to, Dir.File(name));
        return Dir.File(name);
    }
    // Every file and link in the test's folders, with what a link holds.
    std::vector<std::string> Entries() {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir.Path())) {
            // Names are taken from the test's folder, whose own path differs per run. The link
            // question comes first, since is_directory follows links and would drop a link to a
            // folder.
            std::string name = entry.path().lexically_relative(Dir.Path()).string();
            if (entry.is_symlink())
                name += " -> " + std::filesystem::read_symlink(entry.path()).string();
            else if (entry.is_directory())
                continue;
            entries.push_back(name);
        }
        // The order in which a folder lists its entries is not fixed.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    TTempDir Dir;
    const std::string Old = "[Lisvert]\r\nLastControlRef=7\r\n";
    // The second line end is the blank line that a write puts after a section.
    const std::string New = "[Lisvert]\r\nLastControlRef=8\r\n\r\n";
};

TEST_F(SettingsLinkTest, WriteReplacesTheFileAtTheEndOfTheLinks) {
    const std::string shared = Dir.File("shared/lisvert.INI");
    struct TCase {
        const char* What;
        std::string Link;
        std::vector<std::string> Entries;
    } cases[] = {
        {"to a file in another folder", Link("links/a.INI", shared), {"links/a.INI -> " + shared}},
        {"a chain of two",
         Link("links/b.INI", Link("links/b2.INI", shared)),
         {"links/b.INI -> " + Dir.File("links/b2.INI"), "links/b2.INI -> " + shared}},
        // From the link's folder, not the current one.
        {"relative",
         Link("links/c.INI", "../shared/lisvert.INI"),
         {"links/c.INI -> ../shared/lisvert.INI"}},
        {"relative in a chain",
         Link("links/d.INI", "../shared/deeper/d2.INI"),
         {"links/d.INI -> ../shared/deeper/d2.INI"}},
    };
    // The second step of the relative chain. From shared/deeper it leads to shared/lisvert.INI;
    // taken from the first link's folder it would miss the file.
    Link("shared/deeper/d2.INI", "../lisvert.INI");
    for (const TCase& c : cases) {
        // Each case starts from 7 again, so the 8 can only come from its own write.
        Dir.Write("shared/lisvert.INI", Old);
        WriteSettingsKeys(c.Link, "Lisvert", {{"LastControlRef", "8"}});
        EXPECT_EQ(ReadFile(shared), New) << c.What;
        EXPECT_TRUE(std::filesystem::is_symlink(c.Link)) << c.What;
    }
    // Nothing else came or went: no file in the links' place, no temporary file left over.
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             "links/a.INI -> " + shared,
                             "links/b.INI -> " + Dir.File("links/b2.INI"),
                             "links/b2.INI -> " + shared,
                             "links/c.INI -> ../shared/lisvert.INI",
                             "links/d.INI -> ../shared/deeper/d2.INI",
                             "shared/deeper/d2.INI -> ../lisvert.INI",
                             "shared/lisvert.INI",
                         }));
}

TEST_F(SettingsLinkTest, LinkToNothingGetsItsFileWhereItsFolderExists) {
    const std::string link = Link("links/new.INI", "../shared/new.INI");
    WriteSettingsKeys(link, "Lisvert", {{"LastControlRef", "1"}});
    // The link pointed at no file yet; the write makes it at the target, not in the link's place.
    EXPECT_EQ(ReadFile(Dir.File("shared/new.INI")), "[Lisvert]\r\nLastControlRef=1\r\n\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // No folder to make the file in: the error names the link, which stays as it was.
    const std::string nowhere = Link("links/nowhere.INI", Dir.File("missing/lisvert.INI"));
    EXPECT_EQ(test::ErrorOf<EFileError>([&] {
                  WriteSettingsKeys(nowhere, "Lisvert", {{"LastControlRef", "1"}});
              }),
              "Het bestand \"" + nowhere + "\" kan niet aangemaakt worden. " +
                  SystemErrorText(ENOENT));
    EXPECT_TRUE(std::filesystem::is_symlink(nowhere));
    // A missing folder behind a link is not made either.
    EXPECT_FALSE(std::filesystem::exists(Dir.File("missing")));
}
#endif

TEST(SettingsPathTest, ExtensionIsReplacedByIni) {
    EXPECT_EQ(platform::ChangeExtension("/opt/lisvert/lisvert.exe", ".INI"),
              "/opt/lisvert/lisvert.INI");
    EXPECT_EQ(platform::ChangeExtension("/opt/lisvert/lisvert", ".INI"),
              "/opt/lisvert/lisvert.INI");
    // Only a dot in the file name starts an extension. The one in v1.2 belongs to a folder, so
    // .INI is added at the end.
    EXPECT_EQ(platform::ChangeExtension("/opt/v1.2/lisvert", ".INI"), "/opt/v1.2/lisvert.INI");
}

} // namespace
} // namespace lisvert
