/*
 * Runs Lisvert's command line and compares its status, its two output streams and the files it
 * leaves. Most tests call RunCommandLine in this process; those under LISVERT_APP start the built
 * program through the shell. The fixture gives each test a folder of its own with a settings file
 * and small listings. Its LastControlRef starts at 6, so finding 6 or 7 afterwards tells whether a
 * save took a reference. The statuses seen here are 0 for success, 1 for no declaration, 2 for a
 * usage error or a failed save, 3 for refusing problems and 4 for a file not read.
 */
#include "app/CommandLine.h"

#include "output/ZipCheck.h"
#include "platform/Platform.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <tuple>
#ifdef LISVERT_APP
#include <sys/wait.h>
#endif

namespace lisvert {
namespace {

using test::JoinRecords;
using test::TRecord;

// One declarant with one client, whose turnover is in cents: 0000030000 is 300.00 euro. That is
// above the 250.00 under which a client is left out, so with a valid number the listing gives
// --check nothing to report.
std::string ClientListing(const char* vat) {
    return JoinRecords({TRecord("000000").At(91, vat).At(121, "E").At(122, "2012"),
                        TRecord("1").At(91, "0123456749").At(101, "0000030000"),
                        TRecord("999999")});
}

struct TRun {
    int Status;
    std::string Out, Err;
};

// Keeps the two streams apart, so that a test can also tell that a message went to the right one.
TRun RunLisvert(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = RunCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

class CommandLineTest : public testing::Test {
protected:
    // Has to stay the first member: the ones below write their files into it while they are
    // initialised, in order of declaration.
    test::TTempDir Dir;
    // Holds just the three sender keys a run cannot do without; SenderName is left out and the
    // runs still go ahead. A save that takes a reference turns the 6 into 7.
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n"
                                               "LastControlRef=6\r\n");
    // Both numbers have correct check digits. For 0403002237: 4030022 modulo 97 is 60, and 97 - 60
    // = 37. For 0876543270: 8765432 modulo 97 is 27, and 97 - 27 = 70.
    std::string A = Dir.Write("a.txt", ClientListing("0403002237"));
    std::string B = Dir.Write("b.txt", ClientListing("0876543270"));
    // A declarant number whose check digits are wrong: INTERVAT would refuse it.
    std::string Wrong = Dir.Write("wrong.txt", ClientListing("0403002238"));
};

TEST_F(CommandLineTest, HelpAndUsageErrors) {
    // Help that was asked for is a result, so it goes to the output with status 0. After a usage
    // error the same text goes to the error stream with status 2.
    TRun help = RunLisvert({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(
        help.Out.rfind(
            "Usage: lisvert [--lang LANG] [--settings FILE] [--save TARGET [--strict]] FILE...\n",
            0),
        0u);
    EXPECT_EQ(help.Err, "");

    // Each row gives the arguments and the first line expected. The rows cover no files, an
    // unknown option, an option without its value, an option given twice and options that exclude
    // each other.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--check", "--settings", Ini}, "lisvert: no input files\n"},
        {{"--save", "x.LK"}, "lisvert: no input files\n"},
        {{"--frobnicate", A}, "lisvert: unknown option --frobnicate\n"},
        {{A, "--save"}, "lisvert: --save needs a file name\n"},
        {{"--save", "x.LK", "--save", "y.LK", A}, "lisvert: --save given twice\n"},
        {{"--check", "--save", "x.LK", A}, "lisvert: --check cannot be used with --save\n"},
        {{"--strict", A}, "lisvert: --strict needs --save\n"},
        {{"--check", "--check", A}, "lisvert: --check given twice\n"},
        {{"--window", "--check"}, "lisvert: --check cannot be used with --window\n"},
        {{"--lang", "de", A}, "lisvert: unknown language de: nl, fr or en\n"},
        {{A, "--lang"}, "lisvert: --lang needs a language: nl, fr or en\n"},
        {{"--lang", "fr", "--lang", "en", A}, "lisvert: --lang given twice\n"}};
    for (const auto& [args, first] : cases) {
        TRun run = RunLisvert(args);
        EXPECT_EQ(run.Status, 2) << first;
        // A search with rfind from position 0 can only match at the start, so this tests that the
        // error comes before the usage text.
        EXPECT_EQ(run.Err.rfind(first, 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find("Usage: lisvert"), std::string::npos);
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(Dir.File("x.LK")));
}

// The code is stored in lower case whatever was typed. Without --lang it stays empty, which leaves
// the choice of language to the caller.
TEST_F(CommandLineTest, LanguageOptionTakesTheThreeCodesInAnyCase) {
    EXPECT_EQ(ParseArguments({"--lang", "FR", A}).Language, "fr");
    EXPECT_EQ(ParseArguments({"--lang", "en", "--window"}).Language, "en");
    EXPECT_EQ(ParseArguments({A}).Language, "");
}

TEST_F(CommandLineTest, WindowArgumentsStartTheWindowWithTheirFiles) {
    // Relative paths are resolved against the current folder while the arguments are parsed, so
    // the folder has to be changed before ParseArguments and not only before a run.
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
    TArguments alone = ParseArguments({"--window"});
    // After "--" an argument is a file even when it starts with a dash. No -b.txt exists in the
    // folder: parsing makes the path absolute without looking for the file.
    TArguments files =
        ParseArguments({"a.txt", "--window", "--settings", "lisvert.INI", "--", "-b.txt"});
    // Put back before anything is checked, so that the tests after this one start from the usual
    // folder.
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(alone.StartsWindow());
    EXPECT_TRUE(alone.Files.empty());
    EXPECT_EQ(alone.Settings, "");
    EXPECT_TRUE(files.StartsWindow());
    EXPECT_EQ(files.Files, (std::vector<std::string>{A, Dir.File("-b.txt")}));
    EXPECT_EQ(files.Settings, Ini);
    // A file without --window means a run on the command line; the window has to be asked for when
    // files are named.
    EXPECT_FALSE(ParseArguments({A}).StartsWindow());
    // --version answers on the command line, with the window's options too.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--window", "--version"}}) {
        EXPECT_FALSE(ParseArguments(args).StartsWindow());
        TRun version = RunLisvert(args);
        EXPECT_EQ(version.Status, 0);
        EXPECT_EQ(version.Out.rfind("lisvert ", 0), 0u) << version.Out;
        EXPECT_EQ(std::count(version.Out.begin(), version.Out.end(), '\n'), 1);
    }
    // Without files, the options that only set up the run start the window as no arguments do.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--lang", "en"}, {"--settings", "x.INI"}})
        EXPECT_TRUE(ParseArguments(args).StartsWindow()) << args.size();

    // --help and usage errors are answered on the command line; the window does not start.
    TArguments help = ParseArguments({"--window", "--help"});
    EXPECT_FALSE(help.StartsWindow());
    TRun helpRun = RunLisvert({"--window", "--help"});
    EXPECT_EQ(helpRun.Status, 0);
    EXPECT_NE(
        helpRun.Out.find("\n       lisvert --window [--lang LANG] [--settings FILE] [FILE...]\n"),
        std::string::npos);
    // Every row must be refused twice over: StartsWindow() is false, so no window opens, and the
    // run itself ends with 2 and the message.
    const std::pair<std::vector<std::string>, const char*> errors[] = {
        {{"--window", "--save", Dir.File("x.LK"), A},
         "lisvert: --save cannot be used with --window\n"},
        {{"--window", A, "--window"}, "lisvert: --window given twice\n"},
        {{"--window", "--settings"}, "lisvert: --settings needs a file name\n"},
        {{"--window", "--frobnicate"}, "lisvert: unknown option --frobnicate\n"}};
    for (const auto& [args, first] : errors) {
        EXPECT_FALSE(ParseArguments(args).StartsWindow()) << first;
        TRun run = RunLisvert(args);
        EXPECT_EQ(run.Status, 2) << first;
        EXPECT_EQ(run.Err.rfind(first, 0), 0u) << run.Err;
    }
    // Arguments for the window are no command-line run: nothing is read.
    TRun window = RunLisvert({"--window", "--settings", Ini, A});
    // RunCommandLine cannot open the window itself. A caller has to look at StartsWindow() first;
    // arguments for the window that still arrive here are refused as a usage error.
    EXPECT_EQ(window.Status, 2);
    EXPECT_EQ(window.Out, "");
    EXPECT_EQ(window.Err.rfind("lisvert: --window is not a run without the window\n", 0), 0u);
    // x.LK was the --save target in the first of the error rows above, which must not have been
    // written.
    EXPECT_FALSE(std::filesystem::exists(Dir.File("x.LK")));
}

// A file named twice is read once. The second time is told on the error stream, but the status
// stays 0 and the count stays 2.
TEST_F(CommandLineTest, OpenWithoutSaveReportsTheCounts) {
    TRun run = RunLisvert({"--settings", Ini, A, B, A});
    EXPECT_EQ(run.Status, 0);
    // With several declarations the count is of declarations. With a single one, as in the tests
    // below, it is of that declaration's client records.
    EXPECT_EQ(run.Out, "2 aangiftes ingelezen.\n");
    EXPECT_EQ(run.Err, "Bestand reeds ingelezen: " + A + "\n");
}

TEST_F(CommandLineTest, SaveWritesTheContainerWithRelativePathsMadeAbsolute) {
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
    TRun run = RunLisvert({"--settings", "lisvert.INI", "--save", "LST0007.LK", "a.txt"});
    std::filesystem::current_path(cwd);
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The message names the target by its full path, although it was given as a bare file name.
    EXPECT_EQ(run.Out, "1 record ingelezen.\n" + Dir.File("LST0007.LK") + " aangemaakt.\n");
    EXPECT_EQ(run.Err, "");
    // The entry inside the container takes the target's name with the extension XML.
    EXPECT_EQ(test::ReadZip(Dir.File("LST0007.LK")).at(0).Name, "LST0007.XML");
    // The save took the next reference, 6 + 1, and stored it in the settings file.
    EXPECT_NE(test::ReadFile(Ini).find("LastControlRef=7\r\n"), std::string::npos);
}

// A file cannot send a terminal its control sequences through what is printed of it.
TEST_F(CommandLineTest, CheckShowsControlCharactersFromTheFileVisibly) {
    // An intra-Community listing, with its columns in other places than the client listing's. Both
    // the declarant's name and the two characters before the client's number hold an escape
    // character; the latter are a problem that --check reports, which brings file contents into
    // the output.
    std::string intra = Dir.Write(
        "intra.txt",
        JoinRecords(
            {TRecord("000000")
                 .At(7, "Export\x1b[2J")
                 .At(93, "0403002237")
                 .At(119, "32025")
                 .At(124, "E"),
             TRecord("1").At(91, "\x1b]").At(93, "123456789").At(105, "L").At(106, "0000000010000"),
             TRecord("999999")}));
    TRun run = RunLisvert({"--settings", Ini, "--check", intra});
    EXPECT_EQ(run.Status, 3);
    // The raw byte must not appear anywhere; the next check finds it spelled out as the four
    // characters \x1B.
    EXPECT_EQ(run.Out.find('\x1b'), std::string::npos);
    EXPECT_NE(run.Out.find("\\x1B]"), std::string::npos) << run.Out;
}

TEST_F(CommandLineTest, CheckPrintsTheProblemsAndTellsByItsStatus) {
    TRun good = RunLisvert({"--check", "--settings", Ini, A});
    EXPECT_EQ(good.Status, 0);
    EXPECT_EQ(good.Out, "1 record ingelezen.\n");

    // Refusing problems first, then what is worth a look; nothing is written.
    std::string low = Dir.Write(
        "low.txt",
        JoinRecords({TRecord("000000").At(91, "0876543270").At(121, "E").At(122, "2012"),
                     TRecord("1").At(91, "0123456749").At(101, "0000010000"), TRecord("999999")}));
    // The file to be refused is named last, yet its problem has to be printed first: the order
    // goes by gravity and not by the order of the files.
    TRun bad = RunLisvert({"--check", "--settings", Ini, low, Wrong});
    EXPECT_EQ(bad.Status, 3);
    EXPECT_EQ(bad.Out, "2 aangiftes ingelezen.\n"
                       "Wordt geweigerd: aangever BE0403002238, periode 2012: Het btw-nummer van "
                       "de aangever, 0403002238, is geen geldig Belgisch btw-nummer: de "
                       "controlecijfers kloppen niet. Verbeter het in het invoerbestand.\n"
                       "Nakijken: aangever BE0876543270, periode 2012: 1 klant met een omzet onder "
                       "250,00 euro (samen 100,00 euro) wordt niet in de listing opgenomen.\n");
    // Under --check the problems are the result and go to the output. A save prints them to the
    // error stream as warnings.
    EXPECT_EQ(bad.Err, "");
    // A check takes no control reference, so the next save still gets 7.
    EXPECT_NE(test::ReadFile(Ini).find("LastControlRef=6\r\n"), std::string::npos);
}

TEST_F(CommandLineTest, SaveWarnsOfRefusalsAndStrictStopsIt) {
    const std::string warning =
        "Waarschuwing: aangever BE0403002238, periode 2012: Het btw-nummer van de "
        "aangever, 0403002238, is geen geldig Belgisch btw-nummer: de controlecijfers kloppen "
        "niet. Verbeter het in het invoerbestand.\n";
    std::string target = Dir.File("LST0007.LK");
    // With --strict the refusing problem stops the run before the container is made and before a
    // reference is taken. The same warning is printed as without it.
    TRun strict = RunLisvert({"--settings", Ini, "--save", target, "--strict", Wrong});
    EXPECT_EQ(strict.Status, 3);
    EXPECT_EQ(strict.Out, "1 record ingelezen.\n");
    EXPECT_EQ(strict.Err, warning);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_NE(test::ReadFile(Ini).find("LastControlRef=6\r\n"), std::string::npos);

    TRun save = RunLisvert({"--settings", Ini, "--save", target, Wrong});
    // Without --strict the warning does not change the status: the container is written and the
    // run counts as a success.
    EXPECT_EQ(save.Status, 0);
    EXPECT_EQ(save.Out, "1 record ingelezen.\n" + target + " aangemaakt.\n");
    EXPECT_EQ(save.Err, warning);
    EXPECT_TRUE(std::filesystem::exists(target));

    // Nothing to refuse: --strict saves as without it.
    TRun clean = RunLisvert({"--settings", Ini, "--save", target, "--strict", A});
    // The target is still there from the save before, so this also shows that an existing
    // container can be replaced.
    EXPECT_EQ(clean.Status, 0);
    EXPECT_EQ(clean.Err, "");
}

// Without --strict the review runs while the submission is written. On a declaration large
// enough for both to use two threads, with clients left out of the document in every part of
// it: the warning comes once, before a failure of the save, and the document holds the clients
// it should, numbered without a gap.
TEST_F(CommandLineTest, LargeSaveWarnsAndWritesWhatTheReviewSaw) {
    std::vector<TRecord> records{
        TRecord("000000").At(91, "0403002238").At(121, "E").At(122, "2012")};
    // Counts the clients that belong in the document: 25000 less every fourth one, 6250, leaves
    // 18750.
    int kept = 0;
    for (int i = 0; i < 25000; ++i) {
        // Valid Belgian numbers: eight digits, then 97 less their remainder by 97.
        const int base = 1000000 + i * 13;
        // The seven digits of base after a leading 0 make the first eight. For i = 0: 1000000
        // modulo 97 is 27 and 97 - 27 = 70, so the number is 0100000070. The largest base,
        // 1324987, still has seven digits.
        char vat[16], turnover[16];
        std::snprintf(vat, sizeof vat, "0%07d%02d", base, 97 - base % 97);
        // Clients 1, 5, 9 and so on get 249.99 euro, one cent under the limit, and are spread over
        // the whole listing. The others start at exactly 250.00, which is enough to be listed.
        const bool listed = i % 4 != 1;
        kept += listed;
        std::snprintf(turnover, sizeof turnover, "%010d", listed ? 25000 + i : 24999);
        records.push_back(TRecord("1").At(91, vat).At(101, turnover));
    }
    records.push_back(TRecord("999999"));
    const std::string large = Dir.Write("large.txt", JoinRecords(records));
    const std::string warning =
        "Waarschuwing: aangever BE0403002238, periode 2012: Het btw-nummer van de "
        "aangever, 0403002238, is geen geldig Belgisch btw-nummer: de controlecijfers kloppen "
        "niet. Verbeter het in het invoerbestand.\n";

    // The folder of this target does not exist, so the save fails. The warning must still be
    // printed, and ahead of the error, however the two threads finish.
    TRun failed = RunLisvert({"--settings", Ini, "--save", Dir.File("no/such/LST0007.LK"), large});
    EXPECT_EQ(failed.Status, 2);
    EXPECT_EQ(failed.Err.rfind(warning + "Het bestand \"", 0), 0u) << failed.Err;

    const std::string target = Dir.File("LST0007.LK");
    TRun save = RunLisvert({"--settings", Ini, "--save", target, large});
    EXPECT_EQ(save.Status, 0);
    // Comparing the whole stream and not just its start shows that the warning is printed once.
    EXPECT_EQ(save.Err, warning);
    const std::string document = test::ReadZip(target).at(0).Contents;
    EXPECT_NE(document.find("ClientsNbr=\"" + std::to_string(kept) + "\""), std::string::npos);
    std::size_t clients = 0;
    // Counts the client elements. The ++at steps past the match just found; without it find would
    // return the same position forever.
    for (std::size_t at = 0;
         (at = document.find("<ns2:Client SequenceNumber=", at)) != std::string::npos; ++at)
        ++clients;
    EXPECT_EQ(clients, static_cast<std::size_t>(kept));
    // The highest number equals the number of elements. Had the clients left out used up numbers,
    // the last one would be higher than the count.
    EXPECT_NE(document.find("<ns2:Client SequenceNumber=\"" + std::to_string(kept) + "\">"),
              std::string::npos);
    // 249.99 is the turnover given to the clients left out, so it must not turn up in the
    // document.
    EXPECT_EQ(document.find("<ns2:TurnOver>249.99</ns2:TurnOver>"), std::string::npos);
}

// Having nothing to save is not an error with a message: both streams stay empty and only status 1
// tells it.
TEST_F(CommandLineTest, NoDeclarationReadGivesOne) {
    // A sender record alone: a file read, with no declaration in it.
    std::string sender = Dir.Write(
        "sender.txt", test::TRecord("555555").At(7, "Kantoor").At(101, "0000000001").Bytes());
    TRun run = RunLisvert({"--settings", Ini, "--save", Dir.File("LST0007.LK"), sender});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_FALSE(std::filesystem::exists(Dir.File("LST0007.LK")));
}

// A batch with a file that was not read would be filed without it: every file is reported,
// nothing is written, and the status says so.
TEST_F(CommandLineTest, AFileNotReadGivesFourAndWritesNothing) {
    // Starts with the same six characters as a client listing but is none. The control characters
    // in it must not come back in the message, which is compared in full below.
    std::string bad = Dir.Write("bad.txt", "000000not a listing\x1b]0;x\x07");
    std::string missing = Dir.File("missing.txt");
    const std::string settings = test::ReadFile(Ini);
    // A good file stands on each side of the two bad ones. Reading goes on after a failure, so one
    // run names both bad files.
    TRun save =
        RunLisvert({"--settings", Ini, "--save", Dir.File("LST0007.LK"), A, bad, missing, B});
    EXPECT_EQ(save.Status, 4);
    // Not even the count of the files that were read is printed, as it could pass for a complete
    // batch.
    EXPECT_EQ(save.Out, "");
    EXPECT_EQ(save.Err, "Ongeldig invoerbestand: " + bad +
                            "\n  geen klantenlisting, terwijl de geopende bestanden "
                            "klantenlistings zijn\n"
                            "Het bestand \"" +
                            missing + "\" kan niet geopend worden. No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(Dir.File("LST0007.LK")));
    // Compared as a whole with the text read beforehand: the run neither takes a reference nor
    // rewrites the file.
    EXPECT_EQ(test::ReadFile(Ini), settings);

    TRun check = RunLisvert({"--settings", Ini, "--check", A, bad});
    EXPECT_EQ(check.Status, 4);
    EXPECT_EQ(check.Out, "");
    // The help lists the status.
    EXPECT_NE(RunLisvert({"--help"}).Out.find(", 4 when a\nfile named was not read"),
              std::string::npos);
}

TEST_F(CommandLineTest, IncompleteSenderDataCountAsADeclinedDialog) {
    // Three ways to be incomplete: a VAT number of nine digits instead of ten, a mail address of
    // blanks only, and no SenderPhon key at all. All three keys must be named in the message.
    std::string ini = Dir.Write("other.INI", "[Lisvert]\r\nSenderVatNumber=012345674\r\n"
                                             "SenderMail=  \r\n");
    TRun run = RunLisvert({"--settings", ini, A, B});
    EXPECT_EQ(run.Status, 4);
    std::string line =
        "Afzendergegevens onvolledig in \"" + ini + "\": SenderVatNumber, SenderMail, SenderPhon\n";
    const std::string notRead = "Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: ";
    // Said once for the run, each file left unread named.
    EXPECT_EQ(run.Err, line + notRead + A + "\n" + notRead + B + "\n");
    // The command line reports the incomplete data but leaves the settings file exactly as it was.
    EXPECT_EQ(test::ReadFile(ini), "[Lisvert]\r\nSenderVatNumber=012345674\r\nSenderMail=  \r\n");

    // Without a settings file: where it was looked for and how to make one, once; nothing is
    // made.
    // As the system spells it in full (on Windows with its own separators).
    const std::string none = platform::AbsolutePath(Dir.File("none/lisvert.INI"));
    TRun fresh = RunLisvert({"--settings", none, "--check", A, B});
    EXPECT_EQ(fresh.Status, 4);
    EXPECT_EQ(fresh.Err, "Er is geen instellingenbestand; gezocht werd \"" + none +
                             "\". Lisvert maakt het aan wanneer de afzendergegevens in het venster "
                             "bevestigd worden (start lisvert zonder bestanden en kies Openen), "
                             "of schrijf het zelf zoals examples/lisvert.INI, met onder [Lisvert] "
                             "de sleutels SenderVatNumber, SenderName, SenderStrt, SenderCity, "
                             "SenderMail, SenderPhon.\n" +
                             notRead + A + "\n" + notRead + B + "\n");
    // Neither the settings file nor its folder may be created by a run that only looked for them.
    EXPECT_FALSE(std::filesystem::exists(none));
}

// Reading went well, so its count is already on the output when the save fails. The reason after
// the message comes from the system and is not compared.
TEST_F(CommandLineTest, ErrorThatEndsTheRunGivesTwo) {
    std::string target = Dir.File("no/such/LST0007.LK");
    TRun save = RunLisvert({"--settings", Ini, "--save", target, A});
    EXPECT_EQ(save.Status, 2);
    EXPECT_EQ(save.Out, "1 record ingelezen.\n");
    // The target as the system spells it in full (on Windows with its own separators).
    EXPECT_EQ(save.Err.rfind("Het bestand \"" + platform::AbsolutePath(target) +
                                 "\" kan niet aangemaakt worden. ",
                             0),
              0u)
        << save.Err;
}

#ifdef LISVERT_APP
// The program itself: with arguments it runs without any display.
TEST_F(CommandLineTest, ProgramRunsWithoutADisplay) {
    std::string target = Dir.File("LST0007.LK");
    std::string out = Dir.File("out.txt");
    // The variables that name a display are removed for this one command. The quotes keep each
    // path a single argument, and 2>&1 puts both streams in one file, so a stray line from the
    // toolkit would break the exact comparison below.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" LISVERT_APP
                          "' --settings '" +
                          Ini + "' --save '" + target + "' '" + A + "' > '" + out + "' 2>&1";
    // On POSIX, system() returns a wait status and not the exit code. WEXITSTATUS only means
    // something once WIFEXITED has said that the process ended by itself.
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << test::ReadFile(out);
    EXPECT_EQ(test::ReadFile(out), "1 record ingelezen.\n" + target + " aangemaakt.\n");
    EXPECT_EQ(test::ReadZip(target).size(), 1u);
}

// The window without a display: the program says so in the run's language and how to use it
// without the window, and ends with 2, whether no display is named or the one named cannot
// be reached.
TEST_F(CommandLineTest, WindowWithoutADisplayIsToldAndEndsWithTwo) {
    const std::string out = Dir.File("out.txt");
    // Each row changes the environment, picks a language and gives the text expected. The first
    // names no display at all, the second asks for the xcb platform without one, and the third
    // names a display that cannot be reached.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "--lang nl",
         "lisvert: het venster heeft een beeldscherm nodig, en er is er geen. lisvert --help "
         "toont hoe Lisvert zonder venster werkt.\n"},
        {"-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "--lang en",
         "lisvert: the window needs a display, and there is none. lisvert --help shows how "
         "Lisvert works without the window.\n"},
        {"-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97", "--lang fr",
         "lisvert: la fenêtre a besoin d'un écran, et il n'y en a pas. lisvert --help montre "
         "comment Lisvert fonctionne sans fenêtre.\n"}};
    for (const auto& [environment, language, said] : cases) {
        std::string command = std::string("env ") + environment + " '" LISVERT_APP "' " + language +
                              " --settings '" + Ini + "' > '" + out + "' 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << environment;
        EXPECT_EQ(WEXITSTATUS(status), 2) << environment;
        const std::string text = test::ReadFile(out);
        // An unreachable display adds the toolkit's own words below, set in.
        EXPECT_EQ(text.rfind(said, 0), 0u) << text;
        // The word comes from Qt's own advice when no platform plugin can be started. Reinstalling
        // would not help someone without a display, so that text must not be shown.
        EXPECT_EQ(text.find("Reinstalling"), std::string::npos) << text;
    }
}

// The language changes the messages and nothing of what is written for INTERVAT.
TEST_F(CommandLineTest, ProgramSpeaksTheChosenLanguage) {
    // Kept so that each language starts from a copy with the same LastControlRef. With one shared
    // file, every save would move the reference on before the next language ran.
    const std::string settings = test::ReadFile(Ini);
    std::string documents[3];
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"nl", "1 record ingelezen.\n", " aangemaakt.\n", "Ongeldig invoerbestand: "},
        {"fr", "1 enregistrement lu.\n", " créé.\n", "Fichier d'entrée non valable : "},
        {"en", "1 record read.\n", " created.\n", "Invalid input file: "}};
    int i = 0;
    for (const auto& [language, read, made, invalid] : cases) {
        const std::string ini = Dir.Write(std::string(language) + ".INI", settings);
        const std::string target = Dir.File(std::string("LST-") + language + ".LK");
        const std::string out = Dir.File("out.txt");
        std::string command = "env -u DISPLAY '" LISVERT_APP "' --lang " + std::string(language) +
                              " --settings '" + ini + "' --save '" + target + "' '" + A + "' > '" +
                              out + "' 2>&1";
        // Zero from system() means that the program ended normally and with status 0, so no
        // further unpacking is needed here.
        ASSERT_EQ(std::system(command.c_str()), 0) << test::ReadFile(out);
        EXPECT_EQ(test::ReadFile(out), read + target + made) << language;
        auto entries = test::ReadZip(target);
        ASSERT_EQ(entries.size(), 1u);
        documents[i++] = entries.front().Contents;

        command = "env -u DISPLAY '" LISVERT_APP "' --lang " + std::string(language) +
                  " --settings '" + ini + "' '" + Wrong + "' '" + Dir.Write("bad.txt", "x") +
                  "' > '" + out + "' 2>&1";
        // This run is meant to fail on bad.txt, so its status is not looked at; only the wording
        // of the message matters.
        std::system(command.c_str());
        EXPECT_NE(test::ReadFile(out).find(invalid + Dir.File("bad.txt")), std::string::npos)
            << test::ReadFile(out);
    }
    // The Dutch document, first in the table, is the measure: the French and English ones must
    // equal it byte for byte.
    EXPECT_EQ(documents[1], documents[0]);
    EXPECT_EQ(documents[2], documents[0]);
}
#endif

} // namespace
} // namespace lisvert
