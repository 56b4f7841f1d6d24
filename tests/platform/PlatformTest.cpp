// The platform module where the systems differ: paths with letters beyond ASCII, the letter
// case of paths, the file stamp's hidden and system files, the loose document's attributes, the
// large blocks of memory, temporary files and their leftovers.
#include "platform/Platform.h"
#include "platform/Memory.h"

#include "app/CommandLine.h"
#include "model/Errors.h"
#include "output/ZipCheck.h"
#include "support/ErrorOf.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lisvert {
namespace {

using test::JoinRecords;
using test::TRecord;

std::string ClientListing() {
    return JoinRecords({TRecord("000000").At(91, "0403002237").At(121, "E").At(122, "2012"),
                        TRecord("1").At(91, "0123456749").At(101, "0000030000"),
                        TRecord("999999")});
}

struct TRun {
    int Status;
    std::string Out, Err;
};

TRun RunLisvert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = RunCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

const std::string kSettings = "[Lisvert]\r\nSenderVatNumber=0123456749\r\nSenderMail=a@b.be\r\n"
                              "SenderPhon=09 123 45 67\r\nLastControlRef=6\r\n";

// A folder, a listing, a settings file and a container whose names hold letters of the ANSI
// code page and beyond it: each is found, read and written under its own name.
#ifdef __linux__
// A freed block comes back for the next block of its size, pages and all; a larger one is cut
// to the size asked for, and what is cut off goes back to the system.
TEST(HugePagesTest, FreedBlocksAreHandedOutAgain) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    auto mapped = [](void* at) {
        return msync(at, 4096, MS_ASYNC) == 0; // ENOMEM where nothing is mapped
    };
    auto* a = static_cast<char*>(platform::AllocateHugePages(4 * kMiB));
    std::memset(a, 'a', 4 * kMiB);
    platform::FreeHugePages(a, 4 * kMiB);
    auto* again = static_cast<char*>(platform::AllocateHugePages(3 * kMiB + 1));
    EXPECT_EQ(again, a);
    again[4 * kMiB - 1] = 'b'; // rounded up to whole huge pages: all of it is the caller's
    platform::FreeHugePages(again, 3 * kMiB + 1);

    auto* large = static_cast<char*>(platform::AllocateHugePages(8 * kMiB));
    auto* other = static_cast<char*>(platform::AllocateHugePages(6 * kMiB));
    platform::FreeHugePages(large, 8 * kMiB);
    auto* small = static_cast<char*>(platform::AllocateHugePages(2 * kMiB));
    // The smallest that is large enough.
    EXPECT_EQ(small, a);
    EXPECT_TRUE(mapped(small + 2 * kMiB - 4096));
    EXPECT_FALSE(mapped(small + 2 * kMiB));
    small[0] = small[2 * kMiB - 1] = 'c';
    for (auto [block, bytes] : {std::pair{small, 2 * kMiB}, {other, 6 * kMiB}})
        platform::FreeHugePages(block, bytes);

    // More than the few kept go back to the system.
    std::vector<char*> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(static_cast<char*>(platform::AllocateHugePages(2 * kMiB)));
    for (char* block : many)
        block[0] = 'd';
    for (char* block : many)
        platform::FreeHugePages(block, 2 * kMiB);
    const auto stillMapped =
        std::count_if(many.begin(), many.end(), [&](char* block) { return mapped(block); });
    EXPECT_GT(stillMapped, 0);
    EXPECT_LT(stillMapped, 40);
}
#endif

TEST(Utf8PathTest, ListingSettingsAndContainerInAFolderOfNonAsciiName) {
    test::TTempDir dir;
    const std::string folder = dir.File("Été € Łódź");
    platform::CreateFolderOf(folder + "/x");
    ASSERT_TRUE(platform::IsDirectory(folder));
    // Paths as the system spells them in full (the command line shows them so).
    const std::string listing =
        platform::AbsolutePath(dir.Write("Été € Łódź/klanten ü.txt", ClientListing()));
    const std::string ini = dir.Write("Été € Łódź/lisvert é.INI", kSettings);
    const std::string target = platform::AbsolutePath(folder + "/LST0007.LK");

    EXPECT_EQ(platform::FileNameOf(listing), "klanten ü.txt");
    EXPECT_EQ(platform::FileSize(listing), ClientListing().size());
    EXPECT_TRUE(platform::LastWriteTime(listing).has_value());
    EXPECT_TRUE(platform::SearchedLastWriteTime(listing).has_value());

    // The same file twice: the second is known by its path and time.
    TRun run = RunLisvert({"--settings", ini, "--save", target, listing, listing});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "Bestand reeds ingelezen: " + listing + "\n");
    EXPECT_EQ(run.Out, "1 record ingelezen.\n" + target + " aangemaakt.\n");

    std::vector<test::TZipEntry> entries = test::ReadZip(target);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "LST0007.XML");
    EXPECT_NE(entries[0].Contents.find("<ns2:ClientListingConsignment"), std::string::npos);
    // The loose document is gone; the settings file was replaced under its own name.
    EXPECT_FALSE(platform::PathExists(folder + "/LST0007.XML"));
    auto settings = platform::ReadWholeFileIfExists(ini);
    ASSERT_TRUE(settings.has_value());
    EXPECT_NE(settings->find("LastControlRef=7\r\n"), std::string::npos);

    // The folder holds what it held, and nothing beside it (no temporary file left behind).
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::NativePath(folder)))
        names.push_back(platform::Utf8Path(entry.path().filename()));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LST0007.LK", "klanten ü.txt", "lisvert é.INI"}));
}

// On Windows one file answers to every spelling of its name; elsewhere two spellings are two
// files.
TEST(PathCaseTest, DuplicateCheckComparesPathsAsTheSystemDoes) {
    test::TTempDir dir;
    const std::string ini = dir.Write("lisvert.INI", kSettings);
    const std::string lower = dir.Write("klanten.txt", ClientListing());
    const std::string upper = dir.File("KLANTEN.TXT");
#ifdef _WIN32
    TRun run = RunLisvert({"--settings", ini, lower, upper});
    EXPECT_EQ(run.Err, "Bestand reeds ingelezen: " + upper + "\n");
    EXPECT_EQ(platform::PathCompareKey(lower), platform::PathCompareKey(upper));
    EXPECT_EQ(platform::CanonicalPath(upper), platform::CanonicalPath(lower));
#else
    // Another file, with other bytes: the same bytes would be the same content read twice.
    dir.Write("KLANTEN.TXT", ClientListing() + "\r\n");
    TRun run = RunLisvert({"--settings", ini, lower, upper});
    EXPECT_EQ(run.Err, "");
    EXPECT_NE(platform::PathCompareKey(lower), platform::PathCompareKey(upper));
#endif
    EXPECT_EQ(run.Status, 0);
}

TEST(PathFormTest, FolderAndFileNameParts) {
    const struct {
        std::string Path, Folder, Name;
    } cases[] = {
        {"/usr/bin/lisvert", "/usr/bin", "lisvert"},
        {"/lisvert", "/", "lisvert"},
        {"lisvert", "", "lisvert"},
        {"a/b/", "a/b", ""},
#ifdef _WIN32
        {"C:\\Users\\an\\lisvert.INI", "C:\\Users\\an", "lisvert.INI"},
        {"C:\\lisvert.INI", "C:\\", "lisvert.INI"},
        {"C:/data\\LST0001.LK", "C:/data", "LST0001.LK"},
#else
        {"a\\b", "", "a\\b"},
#endif
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FolderOf(c.Path), c.Folder) << c.Path;
        EXPECT_EQ(platform::FileNameOf(c.Path), c.Name) << c.Path;
    }
}

// The number of this process, as temporary file names hold it.
std::string ThisProcessId() {
#ifdef _WIN32
    return std::to_string(::GetCurrentProcessId());
#else
    return std::to_string(::getpid());
#endif
}

// The parts of a name of the program's temporary naming, "~lisvert-HOST-PID-RANDOM.tmp".
struct TTempName {
    std::string Host, Pid, Random;
    std::string Name() const { return "~lisvert-" + Host + "-" + Pid + "-" + Random + ".tmp"; }
};

// The parts of the name a temporary file of this process gets.
TTempName ThisProcessTempName() {
    test::TTempDir dir;
    const std::string name = platform::FileNameOf(platform::CreateTempFileBeside(dir.File("x")));
    std::smatch match;
    EXPECT_TRUE(std::regex_match(name, match, std::regex("~lisvert-([^-]+)-([^-]+)-([^-]+)\\.tmp")))
        << name;
    return match.empty() ? TTempName{} : TTempName{match[1], match[2], match[3]};
}

// Temporary files are made beside the file they are for, under names of the program's own: this
// machine's name, this process's number and a random part, each made anew.
TEST(TempFileTest, NamesAreTheProgramsOwnAndUniqueBesideTheFile) {
    test::TTempDir dir;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string temp = platform::CreateTempFileBeside(dir.File("LST0042.LK"));
        EXPECT_EQ(platform::FolderOf(temp), dir.Path());
        EXPECT_EQ(platform::FileSize(temp), 0u);
        names.insert(platform::FileNameOf(temp));
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("LST0042.LK")));
    for (const std::string& name : names)
        EXPECT_TRUE(std::regex_match(
            name, std::regex("~lisvert-[a-z0-9]{1,24}-" + ThisProcessId() + "-[a-z0-9]{8}\\.tmp")))
            << name;

    const std::string missing = dir.File("no/such/LST0042.LK");
    EXPECT_EQ(test::ErrorOf<EFileError>([&] { platform::CreateTempFileBeside(missing); }),
              "Het bestand \"" + missing + "\" kan niet aangemaakt worden. " +
                  SystemErrorText(ENOENT));
}

// A temporary file is moved into place whole: over the file it replaces, with that file's
// permissions; to a free name only, never over a file that is there.
TEST(TempFileTest, MovedIntoPlace) {
    test::TTempDir dir;
    const std::string target = dir.Write("LST0042.LK", "old");
#ifndef _WIN32
    std::filesystem::permissions(target, std::filesystem::perms(0640));
#endif
    std::string temp = platform::CreateTempFileBeside(target);
    dir.Write(platform::FileNameOf(temp), "new");
    EXPECT_EQ(platform::ReplaceFileByRename(temp, target), 0);
    EXPECT_EQ(test::ReadFile(target), "new");
    EXPECT_FALSE(std::filesystem::exists(temp));
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
#endif

    const std::string own = dir.Write("LST0042.XML", "the user's own file");
    temp = platform::CreateTempFileBeside(target);
    EXPECT_FALSE(platform::MoveFileIfFree(temp, own));
    EXPECT_EQ(test::ReadFile(own), "the user's own file");
    EXPECT_TRUE(std::filesystem::exists(temp));
    EXPECT_TRUE(platform::MoveFileIfFree(temp, dir.File("LST0043.XML")));
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_TRUE(std::filesystem::exists(dir.File("LST0043.XML")));
}

// What a cut-off run leaves goes: a file of this machine whose process has ended, and any file
// untouched for an hour. A file of a process that still runs, a recent one of another machine
// (on a shared folder), and every name that is not of the program's temporary naming stay.
TEST(TempFileTest, LeftoversOfEndedRunsAreRemoved) {
    const TTempName own = ThisProcessTempName();
    ASSERT_FALSE(own.Host.empty());
    // No process has this number: above the largest Linux allows, and odd where Windows' are
    // multiples of 4.
    const std::string ended = "99999999";
    using std::chrono::minutes;
    const struct {
        std::string Name;
        minutes Age;
        bool Removed;
    } cases[] = {
        {TTempName{own.Host, ended, "a0000000"}.Name(), minutes(0), true},
        {TTempName{own.Host, own.Pid, "b0000000"}.Name(), minutes(0), false},
        {TTempName{own.Host, own.Pid, "c0000000"}.Name(), minutes(61), true},
        {TTempName{"elsewhere", ended, "d0000000"}.Name(), minutes(0), false},
        {TTempName{"elsewhere", ended, "e0000000"}.Name(), minutes(59), false},
        {TTempName{"elsewhere", ended, "f0000000"}.Name(), minutes(61), true},
        // Not of the program's naming, however old.
        {"LST0042.XML", minutes(600), false},
        {"LST0042.LK.a1B2c3", minutes(600), false},
        {TTempName{own.Host, ended, "g0000000"}.Name() + ".bak", minutes(600), false},
        {TTempName{own.Host, ended, "H0000000"}.Name(), minutes(600), false},
        {TTempName{own.Host, ended, "i000000"}.Name(), minutes(600), false},
        {TTempName{own.Host, "0", "j0000000"}.Name(), minutes(600), false},
        {TTempName{own.Host, "9999999999", "k0000000"}.Name(), minutes(600), false},
        {TTempName{"", ended, "l0000000"}.Name(), minutes(600), false},
        {TTempName{"Elsewhere", ended, "m0000000"}.Name(), minutes(600), false},
        {"~lisvert-" + own.Host + "-" + ended + ".tmp", minutes(600), false},
    };
    test::TTempDir dir;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& c : cases) {
        dir.Write(c.Name, "cut off");
        std::filesystem::last_write_time(dir.File(c.Name), now - c.Age);
    }
    // A folder of such a name is not a temporary file.
    const std::string folder = dir.File(TTempName{own.Host, ended, "n0000000"}.Name());
    std::filesystem::create_directory(folder);

    platform::RemoveLeftoverTempFiles(dir.Path());
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir.File(c.Name)), !c.Removed) << c.Name;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

#ifndef _WIN32
// Links that lead to one another without end: the write stops with the system's error, naming
// the path it was given, and leaves them as they were.
TEST(WriteThroughLinksTest, LinksInALoopAreAnError) {
    test::TTempDir dir;
    const std::string a = dir.File("a.INI"), b = dir.File("b.INI");
    std::filesystem::create_symlink(b, a);
    std::filesystem::create_symlink("a.INI", b);
    EXPECT_EQ(test::ErrorOf<EFileError>([&] { platform::WriteFileAtomically(a, "x"); }),
              "Het bestand \"" + a + "\" kan niet aangemaakt worden. " + SystemErrorText(ELOOP));
    EXPECT_EQ(std::filesystem::read_symlink(a), b);
    EXPECT_EQ(std::filesystem::read_symlink(b), "a.INI");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}
#endif

#ifdef _WIN32
// Windows' own attributes: a hidden or system file is not found by the file stamp's search (its
// stamp is 0) but still has a last-write time; the loose document's attributes are its own.
TEST(WindowsAttributesTest, HiddenAndSystemFilesAndTheDocumentsAttributes) {
    test::TTempDir dir;
    const std::string plain = dir.Write("plain.txt", "x");
    EXPECT_EQ(platform::DosFileAttributes(plain), 0x20u);
    for (DWORD attribute : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
        const std::string path = dir.Write("special" + std::to_string(attribute) + ".txt", "x");
        ASSERT_TRUE(::SetFileAttributesW(platform::NativePath(path).c_str(),
                                         attribute | FILE_ATTRIBUTE_ARCHIVE));
        EXPECT_FALSE(platform::SearchedLastWriteTime(path).has_value()) << attribute;
        EXPECT_TRUE(platform::LastWriteTime(path).has_value()) << attribute;
        EXPECT_EQ(platform::DosFileAttributes(path), attribute | 0x20u) << attribute;
    }
    ASSERT_TRUE(::SetFileAttributesW(platform::NativePath(plain).c_str(),
                                     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(platform::DosFileAttributes(plain), 0x21u);
    EXPECT_FALSE(platform::DosFileAttributes(dir.Path()).has_value());
    ::SetFileAttributesW(platform::NativePath(plain).c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

} // namespace
} // namespace lisvert
