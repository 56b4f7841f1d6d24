#pragma once

#include "platform/UserInterface.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace lisvert {

class TRunState;

// The user interface of a run without a window: the files of the command line stand for the
// file dialog, the --save target for the save dialog; messages and errors go to err one per
// line. The Sender Data dialog cannot be shown: asking for it declines it, with a line on err
// naming the settings file and the keys that are missing or blank.
class TConsoleUi : public TUserInterface {
public:
    TConsoleUi(std::ostream& err, std::vector<std::string> files, std::string target);

    // The run state whose settings file is named when the sender data are incomplete.
    void Attach(const TRunState& state) { State_ = &state; }

    void SetStatus(const std::string& text) override { Status = text; }
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    std::vector<std::string> AskOpenFileNames() override { return Files_; }
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) override;
    bool AskSenderData(TSenderProfile& profile) override;
    void SetWaitCursor(bool) override {}
    // Each problem on err, after "Waarschuwing: "; the save goes on unless Strict.
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>& problems) override;
    bool SavesDespiteRefusal() const override { return !Strict; }
    void ShowOverview() override {}

    // --strict: a save that INTERVAT would refuse stops before anything is written.
    bool Strict = false;
    // True once a save was stopped for that.
    bool StoppedForRefusal = false;

    // What the status line would show now.
    std::string Status;

private:
    std::ostream& Err_;
    bool SenderDataTold_ = false;
    std::vector<std::string> Files_;
    std::string Target_;
    const TRunState* State_ = nullptr;
};

// The program's arguments, read: lisvert [--settings FILE] [--save TARGET] FILE... runs without
// a window; lisvert --window [--settings FILE] [FILE...] starts the window and opens the files
// in it, and so do arguments without files that ask for no run (--lang, --settings). Paths are
// made absolute against the current folder.
struct TArguments {
    bool Window = false;
    bool Help = false;
    bool Version = false; // --version: print the program's version
    bool Check = false;   // --check: print the problems of what was read
    bool Strict = false;  // --strict: with --save, stop when INTERVAT would refuse
    std::string Settings; // "" when not given
    std::string Target;   // "" when not given
    std::string Language; // --lang: nl, fr or en; "" when not given
    std::vector<std::string> Files;
    std::string Problem; // the usage error, or "" when the arguments are fine

    // True when main() starts the window with these arguments (not when they ask for --help or
    // --version or hold a usage error: those are answered on the command line).
    bool StartsWindow() const { return Window && !Help && !Version && Problem.empty(); }
};
TArguments ParseArguments(const std::vector<std::string>& args);

// The language of a run with these arguments: --lang, else the Language key of the settings
// file they name (or of the default one), else the language of the system locale localeName.
std::string RunLanguage(const TArguments& arguments, std::string_view localeName);

// lisvert [--settings FILE] [--save TARGET [--strict]] FILE...: the Open flow on the files, then
// with --save the Save flow to TARGET; the final status lines go to out. With --check, instead of
// a save, every problem of the review goes to out, one a line. Gives the exit status: 0 when a
// container was written (without --save: when the model holds a declaration; with --check: and
// nothing would be refused), 1 when no declaration was read, 2 for a usage error or an error that
// ended the run, 3 when INTERVAT would refuse (--check, or --save with --strict), 4 when a file
// named was not read (refused, not to be opened, not confirmed): nothing is then written.
// Arguments that start the window count as a usage error here.
// atEnd: a program that ends after the run may keep the model instead of freeing it, which for
// 10^6 clients costs a noticeable part of the run, object by object (main() does; a caller that
// goes on frees it). Call RunCommandLine with KeepUntilExit once in a process.
enum class TModelAtEnd { Free, KeepUntilExit };
int RunCommandLine(const TArguments& arguments, std::ostream& out, std::ostream& err,
                   TModelAtEnd atEnd = TModelAtEnd::Free);
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lisvert
