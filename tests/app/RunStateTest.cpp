/*
 * Runs a TRunState through opening files and storing the control reference, on real files in a
 * temporary folder, with a recorder taking the place of the dialogs. A fixture test queues the
 * dialog answers first and then clicks Open. It then compares the messages, errors, statuses and
 * progress the recorder collected with the state's own lists. The recorder keeps adding to its
 * lists across clicks, so a test with more than one Open either clears a list in between or
 * expects the running total. The last test needs no state: it checks the stamp by which a file is
 * recognised as already read.
 */
#include "app/RunState.h"

#include "model/Errors.h"
#include "model/Tuning.h"
#include "platform/Platform.h"
#include "support/ErrorOf.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"
#include "support/UiRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace lisvert {
namespace {

using test::JoinRecords;
using test::TRecord;

// Builds a listing of one declarant: a 000000 record, one record per client and a closing 999999
// record. Each client record carries the same amounts, so expected totals are multiples of 1000
// cents: a client read twice stands at 2000. A number repeated in clientVats gives two records for
// one client, and an empty clientVats still gives a complete listing.
std::string ClientListing(const char* declarantVat, std::vector<const char*> clientVats) {
    std::vector<TRecord> records{
        TRecord("000000").At(91, declarantVat).At(121, "E").At(122, "2012")};
    for (const char* vat : clientVats)
        records.push_back(TRecord("1").At(91, vat).At(101, "0000001000").At(111, "0000000210"));
    records.push_back(TRecord("999999"));
    return JoinRecords(records);
}

// Sets a fixed write time, so that the outcome does not depend on how fast the test runs. The
// assertion leaves only this helper when it fails; the calling test is marked failed but goes on.
void SetMTime(const std::string& path, std::time_t when) {
    std::error_code error;
    std::filesystem::last_write_time(
        platform::NativePath(path),
        std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(when)), error);
    ASSERT_FALSE(error) << error.message();
}

// Members are built in the order they are declared: Ini needs Dir, and State needs both Ui and
// Ini, so the order must stay.
class RunStateTest : public testing::Test {
protected:
    test::TTempDir Dir;
    test::TUiRecorder Ui;
    // Only the path is made here. SetUp writes the file after State is built, which works because
    // the settings are loaded during Open and not on construction.
    std::string Ini = Dir.File("lisvert.INI");
    TRunState State{Ui, Ini};

    void SetUp() override {
        // A complete stored profile, so no sender dialog is asked for.
        Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\nSenderMail=a@b.be\r\n"
                                 "SenderPhon=09 123 45 67\r\nLastControlRef=41\r\n");
    }

    // Queues one answer for the file dialog and clicks. The files are handled in the order given,
    // which the message checks rely on.
    bool Open(std::vector<std::string> files) {
        Ui.OpenAnswers.push_back(std::move(files));
        return State.OpenBtnClick();
    }
};

TEST_F(RunStateTest, CancelledDialogChangesNothing) {
    // No answer is queued, which the recorder plays as a cancelled dialog. CtrlRef still at 0
    // below shows that the settings are not loaded before files are chosen.
    EXPECT_FALSE(State.OpenBtnClick());
    EXPECT_TRUE(Ui.Statuses.empty());
    EXPECT_EQ(State.CtrlRef, 0);
    EXPECT_TRUE(State.IniFileName.empty());
    // Nor after files were read: the status line keeps their count.
    EXPECT_TRUE(Open({Dir.Write("a.txt", ClientListing("1", {"7"}))}));
    Ui.Statuses.clear();
    EXPECT_FALSE(State.OpenBtnClick());
    EXPECT_TRUE(Ui.Statuses.empty());
    EXPECT_EQ(State.DeclList.Count(), 1);
}

TEST_F(RunStateTest, OneDeclarationShowsItsRecordCountAndLoadsTheSettings) {
    // Client 7 comes twice, and the three client records count as 2: the status counts clients
    // after merging, not lines read.
    std::string file = Dir.Write("a.txt", ClientListing("1", {"7", "8", "7"}));
    EXPECT_TRUE(Open({file}));
    EXPECT_EQ(State.IniFileName, Ini);
    // The stored 41 plus one: the reference for the next output, not the last one used.
    EXPECT_EQ(State.CtrlRef, 42);
    EXPECT_EQ(State.Profile.ExpVatN, "0123456749");
    // The status is first emptied, then shows the declarant while its file is read (number 1
    // padded to ten digits), and ends on the count.
    EXPECT_EQ(Ui.Statuses, (std::vector<std::string>{"", "BE0000000001", "2 records ingelezen."}));
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_TRUE(Ui.SenderDialogs.empty());
}

TEST_F(RunStateTest, BatchReportsDuplicatesAndInvalidFilesInOrder) {
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    std::string b = Dir.Write("b.txt", ClientListing("2", {}));
    std::string bad = Dir.Write("bad.txt", "not a listing");
    // The second a is a duplicate within the same batch, and b counts as a declaration although it
    // has no clients. With two declarations the status counts these instead of records.
    EXPECT_TRUE(Open({a, bad, a, b}));
    EXPECT_EQ(Ui.Messages,
              (std::vector<std::string>{"Ongeldig invoerbestand: " + bad +
                                            "\nrecord 1, kolommen 1-6 (recordcode): \"not a \" "
                                            "gevonden; verwacht: 555555 (afzender) of 000000 "
                                            "(aangever)",
                                        "Bestand reeds ingelezen: " + a}));
    EXPECT_EQ(State.NotReadFiles, std::vector<std::string>{bad});
    EXPECT_EQ(Ui.Status(), "2 aangiftes ingelezen.");

    // A second Open: the rejected file is now "already read", counts cover the whole model.
    Ui.Messages.clear();
    // Neither file adds anything, yet the click returns true, as the model still holds the two
    // declarations.
    EXPECT_TRUE(Open({bad, a}));
    EXPECT_EQ(Ui.Messages, (std::vector<std::string>{"Bestand reeds ingelezen: " + bad,
                                                     "Bestand reeds ingelezen: " + a}));
    EXPECT_EQ(Ui.Status(), "2 aangiftes ingelezen.");
    // Still the amount of one reading, though the file was chosen three times.
    EXPECT_EQ(State.DeclList.GetDeclaration(0).Declaration.GetDetail(0).Trnovr,
              TMoney::FromCents(1000));
}

#ifndef _WIN32
// A file's name is shown as the file's contents are: its control characters made visible.
TEST_F(RunStateTest, AFileNameIsShownWithoutItsControlCharacters) {
    std::string bad = Dir.Write("bad\x1b]0;x\x07.txt", "000000");
    EXPECT_FALSE(Open({bad}));
    ASSERT_EQ(Ui.Messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the reason that follows the name is left open.
    EXPECT_EQ(Ui.Messages[0].rfind(
                  "Ongeldig invoerbestand: " + Dir.File("bad\\x1B]0;x\\x07.txt") + "\n", 0),
              0u)
        << Ui.Messages[0];
}
#endif

TEST_F(RunStateTest, OpenThatStoresNothingLeavesStatusEmpty) {
    std::string bad = Dir.Write("bad.txt", "nothing");
    EXPECT_FALSE(Open({bad}));
    EXPECT_EQ(Ui.Status(), "");
    EXPECT_EQ(Ui.Messages.size(), 1u);
    // A file refused after its declarant was shown leaves no declarant on the status line.
    const std::string listing = ClientListing("1", {"7"});
    // Puts 128 characters of x before the last 128 of the listing, so the declarant and client are
    // read before the reading fails.
    std::string cut =
        Dir.Write("cut.txt", listing.substr(0, listing.size() - 128) + std::string(128, 'x') +
                                 listing.substr(listing.size() - 128));
    EXPECT_FALSE(Open({cut}));
    EXPECT_NE(std::find(Ui.Statuses.begin(), Ui.Statuses.end(), "BE0000000001"), Ui.Statuses.end());
    EXPECT_EQ(Ui.Status(), "");
    EXPECT_EQ(Ui.Messages.size(), 2u);
}

// A large XML listing is gone through twice (checked, then read): its progress still runs once
// from the start to the end, and shows 100 only once the file is stored.
TEST_F(RunStateTest, ProgressRunsOnceOverAnXmlListingReadInTwoPasses) {
    std::string listing = "<IntraConsignment><IntraListing><Declarant><VATNumber>0403002237"
                          "</VATNumber></Declarant><Period><Month>3</Month><Year>2025</Year>"
                          "</Period>\n";
    // Grows to one and a half times the size from which XML is read in pieces, so the two-pass
    // route is taken. Each client gets its own nine-digit number.
    for (int n = 0; listing.size() < tuning::kXmlInPiecesFrom + tuning::kXmlInPiecesFrom / 2; ++n)
        listing += "<IntraClient><CompanyVATNumber issuedBy=\"DE\">" +
                   std::to_string(100000000 + n) + "</CompanyVATNumber><Code>S</Code><Amount>" +
                   "1.25</Amount></IntraClient>\n";
    listing += "</IntraListing></IntraConsignment>\n";
    EXPECT_TRUE(Open({Dir.Write("big.xml", listing)}));
    ASSERT_GE(Ui.Progress.size(), 3u);
    EXPECT_EQ(Ui.Progress.back(), -1);
    // The closing -1 ends the display and is no percentage, so it is left out of the order check.
    const std::vector<int> shown(Ui.Progress.begin(), Ui.Progress.end() - 1);
    // Sorted with no equal neighbours means strictly rising. A second pass that started again from
    // the beginning would break the order.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()) &&
                std::adjacent_find(shown.begin(), shown.end()) == shown.end())
        << testing::PrintToString(shown);
    EXPECT_LT(shown.front(), 50);
    EXPECT_GT(shown.back(), 90);
    EXPECT_LE(shown.back(), 99);
}

TEST_F(RunStateTest, ModifiedFileIsReadAgainAndItsAmountsAdded) {
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    // The two write times lie 100 seconds apart, well beyond the two-second resolution of the
    // stamp, so the second Open sees another file version.
    SetMTime(a, 1'000'000'000);
    EXPECT_TRUE(Open({a}));
    Dir.Write("a.txt", ClientListing("1", {"7", "8"}));
    SetMTime(a, 1'000'000'100);
    EXPECT_TRUE(Open({a}));
    EXPECT_TRUE(Ui.Messages.empty());
    // Client 7 is in both versions: 1000 + 1000 cents. The earlier reading is not replaced.
    EXPECT_EQ(State.DeclList.GetDeclaration(0).Declaration.GetDetail(0).Trnovr,
              TMoney::FromCents(2000));
    EXPECT_EQ(State.FileList.size(), 2u);
    // Read twice from one file: one source.
    EXPECT_EQ(State.DeclList.GetDeclaration(0).Sources, std::vector<std::string>{a});
}

// A copy of a file read before (a second download, the file touched) would add its amounts
// again: it is named as the file it repeats. A file that adds to the same declaration with other
// bytes is read, and the declaration knows both files.
TEST_F(RunStateTest, TheSameContentIsNotReadTwice) {
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    std::string copy = Dir.Write("a (1).txt", ClientListing("1", {"7"}));
    std::string more = Dir.Write("more.txt", ClientListing("1", {"8"}));
    EXPECT_TRUE(Open({a, copy, more}));
    // The new time gives a another stamp, so only its content can still identify it; the message
    // therefore names a as a repeat of itself.
    SetMTime(a, 1'000'000'100);
    EXPECT_TRUE(Open({a}));
    const std::string repeated = "\nmet dezelfde inhoud als " + a;
    EXPECT_EQ(Ui.Messages, (std::vector<std::string>{"Bestand reeds ingelezen: " + copy + repeated,
                                                     "Bestand reeds ingelezen: " + a + repeated}));
    // A repeat is reported but does not count as a file that could not be read.
    EXPECT_TRUE(State.NotReadFiles.empty());
    ASSERT_EQ(State.DeclList.Count(), 1);
    const TDeclObj& decl = State.DeclList.GetDeclaration(0);
    EXPECT_EQ(decl.Declaration.GetDetail(0).Trnovr, TMoney::FromCents(1000));
    EXPECT_EQ(decl.Sources, (std::vector<std::string>{a, more}));
}

// On Windows a path in other letter case names the same file (tests/platform), and links need
// privileges there.
#ifndef _WIN32
TEST_F(RunStateTest, SameFileByAnotherPathIsRecognisedButOtherCaseIsAnotherFile) {
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    std::string upper = Dir.Write("A.txt", ClientListing("2", {"7"}));
    // The folder has to exist, or the path through sub/.. would not lead to a.txt.
    std::filesystem::create_directory(Dir.File("sub"));
    std::filesystem::create_symlink(a, Dir.File("link.txt"));
    EXPECT_TRUE(Open({a, Dir.File("sub/../a.txt"), Dir.File("link.txt"), upper}));
    // The messages show each path as it was chosen, not the resolved path that was compared.
    EXPECT_EQ(Ui.Messages,
              (std::vector<std::string>{"Bestand reeds ingelezen: " + Dir.File("sub/../a.txt"),
                                        "Bestand reeds ingelezen: " + Dir.File("link.txt")}));
    EXPECT_EQ(State.DeclList.Count(), 2);
}
#endif

TEST_F(RunStateTest, UnreadableFileIsReportedAndTheBatchGoesOn) {
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    std::string missing = Dir.File("gone.txt");
    std::string c = Dir.Write("c.txt", ClientListing("3", {"7"}));
    Ui.OpenAnswers.push_back({a, missing, c});
    EXPECT_TRUE(State.OpenBtnClick());
    // A file that cannot be opened goes to Errors, while one with invalid contents goes to
    // Messages.
    EXPECT_EQ(Ui.Errors, std::vector<std::string>{"Het bestand \"" + missing +
                                                  "\" kan niet geopend worden. No such file or "
                                                  "directory"});
    EXPECT_EQ(State.NotReadFiles, std::vector<std::string>{missing});
    EXPECT_EQ(State.DeclList.Count(), 2);
    EXPECT_EQ(State.FileList.size(), 2u); // the failed file may be chosen again
    EXPECT_EQ(Ui.Status(), "2 aangiftes ingelezen.");
}

TEST_F(RunStateTest, SettingsFileMissingGivesControlReferenceOne) {
    std::filesystem::remove(Ini);
    Ui.SenderAnswers.push_back(std::nullopt); // the sender dialog is declined
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    EXPECT_FALSE(Open({a}));
    // With no stored reference the count starts from 0, giving 1, even though the dialog was
    // declined.
    EXPECT_EQ(State.CtrlRef, 1);
    // Not an invalid file: one line says why it was not read, and it may be chosen again.
    EXPECT_EQ(Ui.Messages,
              std::vector<std::string>{
                  "Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: " + a});
    EXPECT_FALSE(std::filesystem::exists(Ini));
    EXPECT_TRUE(State.FileList.empty());
    Ui.SenderAnswers.push_back(
        TSenderProfile{"0123456749", "Fiduciaire", "", "", "a@b.be", "02 123 45 67"});
    // The file has not changed since the refusal, so this succeeds only because the declined
    // attempt left no stamp in FileList.
    EXPECT_TRUE(Open({a}));
    EXPECT_EQ(State.DeclList.Count(), 1);
}

TEST_F(RunStateTest, ControlReferenceIsWrittenToTheSettingsFile) {
    std::string a = Dir.Write("a.txt", ClientListing("1", {"7"}));
    // Needed before the write: Open is what raises CtrlRef from 0 to 42.
    Open({a});
    State.WriteControlRef();
    // The other settings keep their text and order; only the number changes, and an empty line is
    // added at the end.
    EXPECT_EQ(test::ReadFile(Ini),
              "[Lisvert]\r\nSenderVatNumber=0123456749\r\nSenderMail=a@b.be\r\n"
              "SenderPhon=09 123 45 67\r\nLastControlRef=42\r\n\r\n");
}

TEST(FileStampTest, KeyIsCanonicalPathAndLastWriteTime) {
    test::TTempDir dir;
    std::string a = dir.Write("a.txt", "x");
    SetMTime(a, 1'000'000'001); // odd seconds round down to two-second resolution
    EXPECT_EQ(GetFileStamp(dir.File("./a.txt")), a + platform::FormatLocalDateTime(1'000'000'000));
    // A missing file and a folder both get a fixed date in place of a write time, so asking for a
    // stamp does not fail on them.
    EXPECT_EQ(GetFileStamp(dir.File("none.txt")), dir.File("none.txt") + "30-12-1899");
    EXPECT_EQ(GetFileStamp(dir.Path()), dir.Path() + "30-12-1899");
}

} // namespace
} // namespace lisvert
