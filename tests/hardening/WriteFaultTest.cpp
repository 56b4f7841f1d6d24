// Every write of the program made to fail: the settings file, the loose document and the
// container, each in a folder without write permission, with a folder standing at its path
// and on a full disk. The error carries the system's text and names the file the user chose (for
// a save, the target); a settings file or container that was there before is left as it was.
#include "app/CommandLine.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "hardening/Faults.h"
#include "model/Errors.h"
#include "output/ByteSink.h"
#include "output/Container.h"
#include "output/IntervatDocument.h"
#include "support/ErrorOf.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"
#include "support/UiRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <sstream>
#include <zip.h>

namespace lisvert {
namespace {

namespace fs = std::filesystem;
using test::ErrorOf;
using test::JoinRecords;
using test::Snapshot;
using test::TRecord;

std::string CannotCreate(const std::string& path, int error) {
    return "Het bestand \"" + path + "\" kan niet aangemaakt worden. " + SystemErrorText(error);
}

// A client listing whose document takes a few kilobytes.
std::string Listing() {
    std::vector<TRecord> records{
        TRecord("000000").At(91, "0403002237").At(121, "E").At(122, "2012")};
    for (int i = 0; i < 40; ++i)
        records.push_back(TRecord("1")
                              .At(91, std::to_string(100000000 + i * 7919))
                              .At(101, "0000030000")
                              .At(111, "0000006300"));
    records.push_back(TRecord("999999"));
    return JoinRecords(records);
}

// An archive holding one entry; written by libzip so that it is a real container.
void WriteContainer(const std::string& path, const std::string& name, const std::string& data) {
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
    ASSERT_GE(zip_file_add(za, name.c_str(), src, 0), 0);
    ASSERT_EQ(zip_close(za), 0);
}

// Bytes that deflate cannot shrink.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& ch : bytes)
        ch = static_cast<char>(random());
    return bytes;
}

class WriteFaultTest : public testing::Test {
protected:
    test::TTempDir Dir;
    test::TUiRecorder Ui;
    const std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                                     "SenderMail=a@b.be\r\nSenderPhon=09 1234\r\n"
                                                     "LastControlRef=41\r\n");
    TRunState State{Ui, Ini};

    void SetUp() override {
        Ui.OpenAnswers.push_back({Dir.Write("in.txt", Listing())});
        ASSERT_TRUE(State.OpenBtnClick());
    }

    // A folder "out" holding an earlier container LST0042.LK.
    std::string OutFolderWithContainer() {
        std::string out = Dir.File("out");
        fs::create_directory(out);
        WriteContainer(out + "/LST0042.LK", "LST0042.XML", "the earlier submission");
        return out;
    }
};

TEST_F(WriteFaultTest, SettingsFile) {
    const std::string old = test::ReadFile(Ini);
    auto write = [&] { State.WriteControlRef(); };

    {
        test::TFileSizeLimit full(old.size() / 2);
        EXPECT_EQ(ErrorOf<EFileError>(write), CannotCreate(Ini, EFBIG)) << "full disk";
    }
    EXPECT_EQ(test::ReadFile(Ini), old);

    std::string folder = Dir.File("ro");
    fs::create_directory(folder);
    std::string ini = folder + "/lisvert.INI";
    fs::copy_file(Ini, ini);
    test::MakeReadOnlyFolder(folder);
    auto denied = test::RunUnprivileged([&] {
        return ErrorOf<EFileError>([&] {
            WriteSettingsKeys(ini, "Lisvert", {{"SenderName", "x"}});
        });
    });
    if (denied) {
        EXPECT_EQ(*denied, CannotCreate(ini, EACCES)) << "folder without write permission";
    }
    EXPECT_EQ(Snapshot(folder), (std::map<std::string, std::string>{{"lisvert.INI", old}}));

    std::string directory = Dir.File("dir.INI");
    fs::create_directory(directory);
    EXPECT_EQ(ErrorOf<EFileError>([&] {
                  WriteSettingsKeys(directory, "Lisvert", {{"SenderName", "x"}});
              }),
              "Het bestand \"" + directory + "\" kan niet geopend worden. " +
                  SystemErrorText(EISDIR))
        << "a folder at the settings file's path";
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_EQ(Snapshot(Dir.Path()).count("dir.INI"), 0u);

    if (!denied)
        GTEST_SKIP() << "no unprivileged user to test the folder without write permission";
}

TEST_F(WriteFaultTest, LooseDocument) {
    std::string out = OutFolderWithContainer();
    const auto before = Snapshot(out);
    const std::string target = out + "/LST0042.LK";
    const std::string loose = out + "/LST0042.XML";
    auto save = [&] { State.WriteIntervatFile(target); };

    {
        test::TFileSizeLimit full(1000);
        EXPECT_EQ(ErrorOf<EFileError>(save), CannotCreate(target, EFBIG)) << "full disk";
    }
    // The container is untouched and the half-written document does not stay behind.
    EXPECT_EQ(Snapshot(out), before);

    // Something already at the document's name is left alone: the document then goes through
    // a temporary file beside the target, which does not stay behind when its write fails.
    fs::create_directory(loose);
    {
        test::TFileSizeLimit full(1000);
        EXPECT_EQ(ErrorOf<EFileError>(save), CannotCreate(target, EFBIG));
    }
    EXPECT_EQ(Snapshot(out), before);
    EXPECT_TRUE(fs::is_directory(loose));
    fs::remove(loose);

    test::MakeReadOnlyFolder(out);
    auto denied = test::RunUnprivileged([&] { return ErrorOf<EFileError>(save); });
    EXPECT_EQ(Snapshot(out), before);
    if (!denied)
        GTEST_SKIP() << "no unprivileged user to test the folder without write permission";
    EXPECT_EQ(*denied, CannotCreate(target, EACCES)) << "folder without write permission";
}

// The error of a save names the target the user chose, not the document written beside it on
// the way (the loose document or a temporary file), whatever the target's name.
TEST_F(WriteFaultTest, FailureInTheTargetsFolderNamesTheTarget) {
    for (const char* name : {"LST0042.LK", "LST0042.xml"}) {
        std::string target = Dir.File("no/such/") + name;
        EXPECT_EQ(ErrorOf<EFileError>([&] { State.WriteIntervatFile(target); }),
                  CannotCreate(target, ENOENT))
            << "folder that does not exist";

        target = Dir.File(name);
        fs::create_directory(target);
        EXPECT_EQ(ErrorOf<EFileError>([&] { State.WriteIntervatFile(target); }),
                  "Het bestand \"" + target + "\" kan niet geopend worden. " +
                      SystemErrorText(EISDIR))
            << "a folder at the target";
        EXPECT_TRUE(fs::is_empty(target));
    }
}

TEST_F(WriteFaultTest, DocumentSinkFailingAfterNBytes) {
    // A sink that takes n bytes and then fails as a full disk would.
    class TFailingSink : public TByteSink {
    public:
        explicit TFailingSink(std::size_t n) : Left_(n) {}
        void Write(std::string_view bytes) override {
            if (bytes.size() > Left_)
                RaiseCannotCreate("sink", ENOSPC);
            Left_ -= bytes.size();
        }

    private:
        std::size_t Left_;
    };
    TStringSink whole;
    WriteIntervatDocument({State.DeclType, State.DeclList, State.Profile, 42, {}}, whole);
    for (std::size_t n :
         {std::size_t{0}, std::size_t{1}, whole.Bytes.size() / 2, whole.Bytes.size() - 1}) {
        TFailingSink sink(n);
        EXPECT_EQ(ErrorOf<EFileError>([&] {
                      WriteIntervatDocument({State.DeclType, State.DeclList, State.Profile, 42, {}},
                                            sink);
                  }),
                  CannotCreate("sink", ENOSPC))
            << n;
    }
    TFailingSink exact(whole.Bytes.size());
    EXPECT_NO_THROW(
        WriteIntervatDocument({State.DeclType, State.DeclList, State.Profile, 42, {}}, exact));
}

TEST_F(WriteFaultTest, Container) {
    std::string out = OutFolderWithContainer();
    const auto before = Snapshot(out);
    const std::string target = out + "/LST0042.LK";
    // Packed from elsewhere, so that only the container's write can fail.
    const std::string source = Dir.Write("LST0042.XML", RandomBytes(64 * 1024));
    auto pack = [&] { PackIntoContainer(target, "LST0042.XML", source, {0, 0x21, 0x20}); };

    {
        test::TFileSizeLimit full(before.at("LST0042.LK").size() + 1000);
        EXPECT_EQ(ErrorOf<EFileError>(pack), CannotCreate(target, EFBIG)) << "full disk";
    }
    EXPECT_EQ(Snapshot(out), before);

    std::string directory = Dir.File("dir.LK");
    fs::create_directory(directory);
    EXPECT_EQ(ErrorOf<EFileError>([&] {
                  PackIntoContainer(directory, "dir.XML", source, {0, 0x21, 0x20});
              }),
              "Het bestand \"" + directory + "\" kan niet geopend worden. " +
                  SystemErrorText(EISDIR))
        << "a folder at the container's path";
    EXPECT_TRUE(fs::is_empty(directory));

    test::MakeReadOnlyFolder(out);
    auto denied = test::RunUnprivileged([&] { return ErrorOf<EFileError>(pack); });
    EXPECT_EQ(Snapshot(out), before);
    if (!denied)
        GTEST_SKIP() << "no unprivileged user to test the folder without write permission";
    EXPECT_EQ(*denied, CannotCreate(target, EACCES)) << "folder without write permission";
}

TEST_F(WriteFaultTest, ErrorReachesTheUserOfTheCommandLine) {
    std::string out = OutFolderWithContainer();
    const auto before = Snapshot(out);
    std::ostringstream stdOut, stdErr;
    {
        test::TFileSizeLimit full(1000);
        EXPECT_EQ(
            RunCommandLine({"--settings", Ini, "--save", out + "/LST0042.LK", Dir.File("in.txt")},
                           stdOut, stdErr),
            2);
    }
    EXPECT_NE(stdErr.str().find(CannotCreate(out + "/LST0042.LK", EFBIG)), std::string::npos)
        << stdErr.str();
    EXPECT_EQ(Snapshot(out).at("LST0042.LK"), before.at("LST0042.LK"));
}

} // namespace
} // namespace lisvert
