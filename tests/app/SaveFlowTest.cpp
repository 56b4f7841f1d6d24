#include "app/RunState.h"

#include "model/Errors.h"
#include "output/ByteSink.h"
#include "output/Container.h"
#include "output/IntervatDocument.h"
#include "output/SchemaCheck.h"
#include "output/ZipCheck.h"
#include "platform/Platform.h"
#include "support/ErrorOf.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"
#include "support/UiRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace lisvert {
namespace {

using test::JoinRecords;
using test::TRecord;

std::string ClientListing() {
    return JoinRecords(
        {TRecord("000000").At(91, "0403002237").At(121, "E").At(122, "2012"),
         TRecord("1").At(91, "0123456749").At(101, "0000030000").At(111, "0000006300"),
         TRecord("1").At(91, "0876543270").At(101, "0000024999"), TRecord("999999")});
}

std::string IntraListing() {
    return JoinRecords({TRecord("000000").At(93, "0403002237").At(119, "12012").At(124, "E"),
                        TRecord("1").At(91, "NL").At(93, "123456789B01").At(106, "1500000"),
                        TRecord("999999")});
}

class SaveFlowTest : public testing::Test {
protected:
    test::TTempDir Dir;
    test::TUiRecorder Ui;
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n"
                                               "LastControlRef=41\r\n");
    TRunState State{Ui, Ini};

    void Open(const std::string& listing) {
        Ui.OpenAnswers.push_back({Dir.Write("in.txt", listing)});
        ASSERT_TRUE(State.OpenBtnClick());
        Ui.Statuses.clear();
    }
    bool Save(const std::string& target) {
        Ui.SaveAnswers.push_back(target);
        return State.SaveBtnClick();
    }
    std::string StoredControlRef() {
        std::string ini = test::ReadFile(Ini);
        std::size_t at = ini.find("LastControlRef=");
        return ini.substr(at + 15, ini.find('\r', at) - at - 15);
    }
    // The document the model gives now.
    std::string Document() {
        TStringSink sink;
        WriteIntervatDocument({State.DeclType, State.DeclList, State.Profile, State.CtrlRef, {}},
                              sink);
        return sink.Bytes;
    }
};

TEST_F(SaveFlowTest, ClientListingBecomesAContainerWithTheDocumentAsItsOneEntry) {
    Open(ClientListing());
    std::string target = Dir.File("LST0042.LK");
    std::int64_t before = platform::CurrentTime();
    EXPECT_TRUE(Save(target));
    std::int64_t after = platform::CurrentTime();

    ASSERT_EQ(Ui.SaveDialogs.size(), 1u);
    const TSaveDialogSetup& setup = Ui.SaveDialogs[0];
    EXPECT_EQ(setup.Title, "Save INTERVAT File");
    EXPECT_EQ(setup.FileName, "LST0042.LK");
    EXPECT_EQ(setup.DefaultExt, "LK");
    EXPECT_EQ(setup.Filters, (std::vector<std::string>{"LK File (*.lk)", "All Files (*)"}));
    EXPECT_EQ(Ui.Statuses, (std::vector<std::string>{"", "BE0403002237", target + " aangemaakt."}));
    EXPECT_EQ(StoredControlRef(), "42");
    EXPECT_EQ(Dir.FileNames(), (std::vector<std::string>{"LST0042.LK", "in.txt", "lisvert.INI"}));

    std::vector<test::TZipEntry> entries = test::ReadZip(target);
    ASSERT_EQ(entries.size(), 1u);
    const test::TZipEntry& e = entries[0];
    EXPECT_EQ(e.Name, "LST0042.XML");
    EXPECT_EQ(e.ExternalAttributes, 0x20u);
    // The loose document's last-write time, in local DOS form.
    auto dos = [](std::int64_t t) {
        platform::TDosDateTime d = platform::ToDosDateTime(t);
        return (std::uint32_t{d.Date} << 16) | d.Time;
    };
    std::uint32_t stamp = (std::uint32_t{e.DosDate} << 16) | e.DosTime;
    EXPECT_GE(stamp, dos(before));
    EXPECT_LE(stamp, dos(after));
    EXPECT_NE(e.Contents.find("<ns2:RepresentativeReference>01234567490042<"), std::string::npos);
    EXPECT_NE(e.Contents.find("ClientsNbr=\"1\" TurnOverSum=\"300.00\" VATAmountSum=\"63.00\""),
              std::string::npos);

    // A second save without an Open proposes the same name and writes the same document.
    EXPECT_TRUE(Save(target));
    EXPECT_EQ(Ui.SaveDialogs[1].FileName, "LST0042.LK");
    EXPECT_EQ(StoredControlRef(), "42");
    EXPECT_EQ(test::ReadZip(target)[0].Contents, e.Contents);
}

// A save leaves the client under 250.00 out of the container, not out of the model: another
// file read afterwards that brings it over the threshold has it in the next container.
TEST_F(SaveFlowTest, AClientLeftOutBySaveIsListedOnceAnotherFileBringsItOver) {
    Open(ClientListing());
    ASSERT_TRUE(Save(Dir.File("LST0042.LK")));
    auto document = [](const std::string& container) {
        std::vector<test::TZipEntry> entries = test::ReadZip(container);
        return entries.empty() ? std::string() : entries[0].Contents;
    };
    EXPECT_EQ(document(Dir.File("LST0042.LK")).find("0876543270"), std::string::npos);
    EXPECT_EQ(State.DeclList.GetDeclaration(0).Declaration.Count(), 2);

    // 249.99 + 100.00
    Ui.OpenAnswers.push_back(
        {Dir.Write("more.txt",
                   JoinRecords({TRecord("000000").At(91, "0403002237").At(121, "E").At(122, "2012"),
                                TRecord("1").At(91, "0876543270").At(101, "0000010000"),
                                TRecord("999999")}))});
    ASSERT_TRUE(State.OpenBtnClick());
    ASSERT_TRUE(Save(Dir.File("LST0043.LK")));
    const std::string second = document(Dir.File("LST0043.LK"));
    EXPECT_NE(second.find("0876543270"), std::string::npos);
    EXPECT_NE(second.find("<ns2:TurnOver>349.99</ns2:TurnOver>"), std::string::npos);
    EXPECT_NE(second.find("ClientsNbr=\"2\""), std::string::npos);
}

TEST_F(SaveFlowTest, IntraListingProposesAnIcFile) {
    Open(IntraListing());
    std::string target = Dir.File("ICL0042.IC");
    EXPECT_TRUE(Save(target));
    EXPECT_EQ(Ui.SaveDialogs[0].FileName, "ICL0042.IC");
    EXPECT_EQ(Ui.SaveDialogs[0].DefaultExt, "IC");
    EXPECT_EQ(Ui.SaveDialogs[0].Filters,
              (std::vector<std::string>{"IC File (*.ic)", "All Files (*)"}));
    std::vector<test::TZipEntry> entries = test::ReadZip(target);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "ICL0042.XML");
}

TEST_F(SaveFlowTest, SavedDocumentsAreValidAgainstThePublishedSchemas) {
    if (test::SharedDirForPublishedTest().empty())
        GTEST_SKIP() << "no shared schemas";
    for (const std::string& listing : {ClientListing(), IntraListing()}) {
        test::TUiRecorder ui;
        TRunState state{ui, Ini};
        ui.OpenAnswers.push_back({Dir.Write("in.txt", listing)});
        ASSERT_TRUE(state.OpenBtnClick());
        std::string target = Dir.File("out.zip");
        ui.SaveAnswers.push_back(target);
        EXPECT_TRUE(state.SaveBtnClick());
        std::vector<test::TZipEntry> entries = test::ReadZip(target);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(test::SchemaErrors(entries[0].Contents), "");
    }
}

TEST_F(SaveFlowTest, CancelledDialogWritesNothing) {
    Open(ClientListing());
    std::string ini = test::ReadFile(Ini);
    EXPECT_FALSE(State.SaveBtnClick());
    // The status line keeps what was read.
    EXPECT_TRUE(Ui.Statuses.empty());
    EXPECT_EQ(test::ReadFile(Ini), ini);
    EXPECT_EQ(Dir.FileNames(), (std::vector<std::string>{"in.txt", "lisvert.INI"}));
}

TEST_F(SaveFlowTest, RefusalIsAskedBeforeTheSaveDialog) {
    // Check digits that do not match: INTERVAT would refuse the declarant.
    Open(JoinRecords({TRecord("000000").At(91, "0403002238").At(121, "E").At(122, "2012"),
                      TRecord("1").At(91, "0123456749").At(101, "0000030000"), TRecord("999999")}));
    std::string target = Dir.File("LST0042.LK");
    Ui.RefusalAnswers = {TRefusalAnswer::Cancel, TRefusalAnswer::Overview,
                         TRefusalAnswer::SaveAnyway};
    EXPECT_FALSE(Save(target));
    EXPECT_FALSE(Save(target));
    EXPECT_EQ(Ui.OverviewsShown, 1);
    // Answering the question leaves the status line as it was.
    EXPECT_TRUE(Ui.Statuses.empty());
    // Neither asked for a target nor stored the control reference.
    EXPECT_TRUE(Ui.SaveDialogs.empty());
    EXPECT_EQ(StoredControlRef(), "41");
    EXPECT_EQ(Dir.FileNames(), (std::vector<std::string>{"in.txt", "lisvert.INI"}));

    Ui.SaveAnswers.clear();
    EXPECT_TRUE(Save(target));
    EXPECT_EQ(Ui.SaveDialogs.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(target));
    ASSERT_EQ(Ui.RefusalDialogs.size(), 3u);
    EXPECT_EQ(Ui.RefusalDialogs[0],
              std::vector<std::string>{
                  "aangever BE0403002238, periode 2012: Het btw-nummer van de aangever, "
                  "0403002238, is geen geldig Belgisch btw-nummer: de controlecijfers kloppen "
                  "niet. Verbeter het in het invoerbestand."});
}

TEST_F(SaveFlowTest, TargetNamedXmlBecomesTheContainerAndNoLooseCopyStays) {
    Open(ClientListing());
    for (const char* name : {"LST0042.xml", "aangifte.XmL"}) {
        std::string target = Dir.Write(name, "an old plain document");
        EXPECT_TRUE(Save(target));
        std::vector<test::TZipEntry> entries = test::ReadZip(target);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Name, std::filesystem::path(name).stem().string() + ".XML");
        EXPECT_NE(entries[0].Contents.find("<ns2:ClientListingConsignment"), std::string::npos);
        std::filesystem::remove(target);
        EXPECT_EQ(Dir.FileNames(), (std::vector<std::string>{"in.txt", "lisvert.INI"}));
    }
}

// A ZIP archive already at the target: one named .XML becomes a container of the document
// alone; another keeps its other entries and has the entry of the document's name replaced.
TEST_F(SaveFlowTest, ArchiveAlreadyAtTheTarget) {
    Open(ClientListing());
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"LST0042.xml", {"LST0042.XML"}},
        {"aangifte.XmL", {"aangifte.XML"}},
        {"LST0042.LK", {"readme.txt", "LST0042.XML"}},
    };
    for (const auto& [name, expected] : cases) {
        std::string target = Dir.File(name);
        test::WriteZip(target, {{"readme.txt", "another entry"}, {"lst0042.xml", "old document"}});
        EXPECT_TRUE(Save(target));
        std::vector<test::TZipEntry> entries = test::ReadZip(target);
        std::vector<std::string> names;
        for (const test::TZipEntry& e : entries)
            names.push_back(e.Name);
        EXPECT_EQ(names, expected) << name;
        EXPECT_NE(entries.back().Contents.find("<ns2:ClientListingConsignment"), std::string::npos)
            << name;
        std::filesystem::remove(target);
        EXPECT_EQ(Dir.FileNames(), (std::vector<std::string>{"in.txt", "lisvert.INI"})) << name;
    }
}

TEST_F(SaveFlowTest, FileAlreadyAtTheLooseDocumentsNameIsLeftAlone) {
    Open(ClientListing());
    std::string own = Dir.Write("LST0042.XML", "the user's own file");
    EXPECT_TRUE(Save(Dir.File("LST0042.LK")));
    EXPECT_EQ(test::ReadFile(own), "the user's own file");
    std::vector<test::TZipEntry> entries = test::ReadZip(Dir.File("LST0042.LK"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "LST0042.XML");
    EXPECT_NE(entries[0].Contents.find("<ns2:ClientListingConsignment"), std::string::npos);
    EXPECT_EQ(Dir.FileNames(),
              (std::vector<std::string>{"LST0042.LK", "LST0042.XML", "in.txt", "lisvert.INI"}));
}

// A save killed while it wrote leaves a cut-off document and a cut-off container under the
// program's temporary naming. The next save into that folder removes them and packs nothing of
// them; a file of the entry's name that is the user's own is neither touched nor packed. The
// container is what the container writer makes of the document alone.
TEST_F(SaveFlowTest, LeftoversOfACutOffSaveGoAndTheUsersOwnFileStays) {
    Open(ClientListing());
    // "~lisvert-HOST-PID-RANDOM.tmp" of this machine, of a process number no process has.
    const std::string name = platform::FileNameOf(platform::CreateTempFileBeside(Dir.File("x")));
    std::filesystem::remove(Dir.File(name));
    const std::string host = name.substr(9, name.find('-', 9) - 9);
    auto leftover = [&](const std::string& random) {
        return "~lisvert-" + host + "-99999999-" + random + ".tmp";
    };
    const std::string document = Document();
    Dir.Write(leftover("document"), document.substr(0, document.size() / 2));
    Dir.Write(leftover("containr"), std::string("PK\x03\x04", 4) + "cut off");
    const std::string own = Dir.Write("LST0042.XML", "the user's own file");

    const std::string target = Dir.File("LST0042.LK");
    EXPECT_TRUE(Save(target));
    EXPECT_EQ(Dir.FileNames(),
              (std::vector<std::string>{"LST0042.LK", "LST0042.XML", "in.txt", "lisvert.INI"}));
    EXPECT_EQ(test::ReadFile(own), "the user's own file");
    std::vector<test::TZipEntry> entries = test::ReadZip(target);
    ASSERT_EQ(entries.size(), 1u);
    const test::TZipEntry& e = entries[0];
    EXPECT_EQ(e.Name, "LST0042.XML");
    EXPECT_EQ(e.Contents, document);

    std::filesystem::create_directory(Dir.File("reference"));
    const std::string reference = Dir.File("reference/LST0042.LK");
    TDeflatingFileSink sink(Dir.File("reference/document"));
    sink.Write(document);
    sink.Close();
    PackIntoContainer(reference, "LST0042.XML", sink.Deflated(),
                      {e.DosTime, e.DosDate, e.ExternalAttributes});
    EXPECT_EQ(test::ReadFile(target), test::ReadFile(reference));
}

// When the container cannot be written, the document written whole does not take the place of
// the user's own file of the entry's name, and its temporary file does not stay.
TEST_F(SaveFlowTest, FailedContainerLeavesTheUsersOwnFileAlone) {
    Open(ClientListing());
    const std::string own = Dir.Write("LST0042.XML", "the user's own file");
    std::filesystem::create_directory(Dir.File("LST0042.LK"));
    EXPECT_THROW(Save(Dir.File("LST0042.LK")), EFileError);
    EXPECT_EQ(test::ReadFile(own), "the user's own file");
    EXPECT_EQ(Dir.FileNames(),
              (std::vector<std::string>{"LST0042.LK", "LST0042.XML", "in.txt", "lisvert.INI"}));
}

// When only the container cannot be written, the document stays under the entry's name beside
// it, whole, and no temporary file stays.
TEST_F(SaveFlowTest, FailedContainerLeavesTheDocumentUnderTheEntrysName) {
    Open(ClientListing());
    const std::string document = Document();
    std::filesystem::create_directory(Dir.File("LST0042.LK"));
    EXPECT_THROW(Save(Dir.File("LST0042.LK")), EFileError);
    EXPECT_EQ(Dir.FileNames(),
              (std::vector<std::string>{"LST0042.LK", "LST0042.XML", "in.txt", "lisvert.INI"}));
    EXPECT_EQ(test::ReadFile(Dir.File("LST0042.XML")), document);
}

#ifndef _WIN32
// The disk fills up while the document is written: its file fails when it is closed (the
// document is smaller than the file's buffer). The save fails naming the target; the model is
// as it was, and no temporary file stays.
TEST_F(SaveFlowTest, FullDiskWhileTheDocumentIsWrittenLeavesNothingBehind) {
    Open(ClientListing());
    const std::string document = Document();
    const std::vector<std::string> files = Dir.FileNames();
    const std::string target = Dir.File("LST0042.LK");
    // A limit to the size of every file this process writes, as a full disk: the settings file
    // still fits, the document does not.
    constexpr rlim_t kLimit = 512;
    ASSERT_GT(document.size(), kLimit);
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string error = test::ErrorOf<EFileError>([&] { Save(target); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, "Het bestand \"" + target + "\" kan niet aangemaakt worden. " +
                         SystemErrorText(EFBIG));
    EXPECT_EQ(Dir.FileNames(), files);
    EXPECT_EQ(Document(), document);
    EXPECT_EQ(StoredControlRef(), "42");
}
#endif

TEST_F(SaveFlowTest, EntryIsNamedAfterTheTargetWithTheExtensionXml) {
    Open(ClientListing());
    const std::pair<const char*, const char*> cases[] = {{"aangifte.zip", "aangifte.XML"},
                                                         {"LST0042", "LST0042.XML"}};
    for (const auto& [name, entry] : cases) {
        EXPECT_TRUE(Save(Dir.File(name)));
        EXPECT_EQ(test::ReadZip(Dir.File(name)).at(0).Name, entry);
    }
}

TEST_F(SaveFlowTest, ControlReferenceStaysStoredWhenTheOutputFails) {
    Open(ClientListing());
    // The loose document cannot be created: its folder does not exist.
    std::string target = Dir.File("no/such/LST0042.LK");
    EXPECT_THROW(Save(target), EFileError);
    EXPECT_EQ(StoredControlRef(), "42");
    EXPECT_EQ(Ui.Status(), "");

    // The container cannot be written (a folder stands at the target): the loose document stays.
    std::filesystem::create_directory(Dir.File("LST0042.LK"));
    EXPECT_THROW(Save(Dir.File("LST0042.LK")), EFileError);
    EXPECT_EQ(Ui.Status(), "BE0403002237");
    EXPECT_TRUE(std::filesystem::exists(Dir.File("LST0042.XML")));
}

} // namespace
} // namespace lisvert
