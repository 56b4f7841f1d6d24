/*
 * Turns the program's arguments into a TArguments and does the open, check and save work without a
 * window. ParseArguments records a usage error in Problem, and RunCommandLine prints it with the
 * usage text. Otherwise RunCommandLine answers --help and --version, or builds a TConsoleRun, in
 * which TConsoleUi answers from the arguments what a dialog would ask and TRunState holds what was
 * read. Run drives that pair, opening first and then checking or saving, and maps the outcome to
 * the exit status. RunLanguage needs parsed arguments, so it comes after a first parse.
 */
#include "app/CommandLine.h"

#include "app/Language.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "app/SettingsLocation.h"
#include "check/ModelCheck.h"
#include "model/Tr.h"
#include "platform/Platform.h"

#include <exception>
#include <memory>
#include <ostream>

namespace lisvert {

namespace {

// The help text, in the run's language.
std::string UsageText() {
    // The exit statuses in this text are returned by Run and RunCommandLine, so a change there has
    // to be made here too.
    return Tr(
        "CommandLine",
        "Usage: lisvert [--lang LANG] [--settings FILE] [--save TARGET [--strict]] FILE...\n"
        "       lisvert --check [--lang LANG] [--settings FILE] FILE...\n"
        "       lisvert --window [--lang LANG] [--settings FILE] [FILE...]\n"
        "Reads the listing files in the order given and, with --save, writes the INTERVAT\n"
        "submission to the container TARGET, as the window's Open and Save would.\n"
        "  --settings FILE  the settings file (default: lisvert/lisvert.INI in $XDG_CONFIG_HOME\n"
        "                   or ~/.config for an installed program, lisvert.INI beside the\n"
        "                   executable for a build tree)\n"
        "  --save TARGET    the container to write, for example LST0007.LK; what INTERVAT\n"
        "                   would refuse is printed to standard error, each line starting\n"
        "                   with \"Waarschuwing: \", and the save goes on\n"
        "  --strict         with --save: stops before writing anything when INTERVAT would\n"
        "                   refuse the submission\n"
        "  --check          prints every problem of what was read on standard output, one a\n"
        "                   line, what INTERVAT would refuse (\"Wordt geweigerd: \") before what\n"
        "                   is worth a look (\"Nakijken: \"); writes nothing\n"
        "  --window         starts the window and reads the files there, as its Open would\n"
        "  --lang LANG      the language of the messages and the window: nl (Dutch), fr\n"
        "                   (French) or en (English); without it the settings file's\n"
        "                   Language key, else the system's language (French and English\n"
        "                   give fr and en, every other one nl)\n"
        "  --help           shows this text\n"
        "  --version        shows the program's version\n"
        "Without files, and without --check, --save, --help or --version, Lisvert starts its\n"
        "window.\n"
        "Exit status without --window: 0 when a container was written (without --save: when a\n"
        "declaration was read; with --check: and nothing would be refused), 1 when no\n"
        "declaration was read, 2 for a usage error or an error that ended the run, 3 when\n"
        "INTERVAT would refuse the submission (--check, or --save with --strict), 4 when a\n"
        "file named was not read (refused, not to be opened, or the sender data incomplete):\n"
        "then nothing is written and --check prints no problems.\n");
}

} // namespace

// A failed load leaves setting empty, which ChooseLanguage passes over, so the locale decides
// unless --lang did. Only Language and Settings are used, so this also works on arguments that
// stopped at a usage error.
std::string RunLanguage(const TArguments& arguments, std::string_view localeName) {
    std::string setting;
    try {
        const std::string path =
            arguments.Settings.empty() ? DefaultSettingsLocation().Path : arguments.Settings;
        setting = TSettingsFile::Load(path).ReadString(kSettingsSection, kLanguageKey, "");
    } catch (const std::exception&) {
        // An unreadable settings file is reported by the run itself.
    }
    return ChooseLanguage(arguments.Language, setting, localeName);
}

// Expects args without the program's name, as the first element is already read as an option or a
// file. Reading stops at the first error, and the result keeps what came before it: with --lang fr
// --foo, Language is fr and RunLanguage can still choose French for the error.
TArguments ParseArguments(const std::vector<std::string>& args) {
    TArguments parsed;
    auto fail = [&](std::string problem) {
        parsed.Problem = std::move(problem);
        return parsed;
    };
    bool haveSettings = false, haveTarget = false, optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone - and an empty argument count as file names, and after -- so does everything,
        // which is how a file whose name starts with a dash is given: -- -a.txt.
        if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed.Files.push_back(platform::AbsolutePath(arg));
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.Help = true;
        } else if (arg == "--version") {
            parsed.Version = true;
        } else if (arg == "--check" || arg == "--strict") {
            bool& flag = arg == "--check" ? parsed.Check : parsed.Strict;
            if (flag)
                return fail(FormatText(Tr("CommandLine", "%1 given twice"), {arg}));
            flag = true;
        } else if (arg == "--lang") {
            if (!parsed.Language.empty())
                return fail(FormatText(Tr("CommandLine", "%1 given twice"), {arg}));
            if (i + 1 >= args.size())
                return fail(
                    FormatText(Tr("CommandLine", "%1 needs a language: nl, fr or en"), {arg}));
            std::optional<std::string> code = LanguageCode(args[++i]);
            if (!code)
                return fail(
                    FormatText(Tr("CommandLine", "unknown language %1: nl, fr or en"), {args[i]}));
            parsed.Language = *code;
        } else if (arg == "--window") {
            if (parsed.Window)
                return fail(FormatText(Tr("CommandLine", "%1 given twice"), {arg}));
            parsed.Window = true;
        } else if (arg == "--settings" || arg == "--save") {
            bool& seen = arg == "--save" ? haveTarget : haveSettings;
            if (seen)
                return fail(FormatText(Tr("CommandLine", "%1 given twice"), {arg}));
            // An empty value is refused because an empty Settings or Target means not given to the
            // code that reads them. The value is otherwise taken as it stands, even when it starts
            // with a dash.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return fail(FormatText(Tr("CommandLine", "%1 needs a file name"), {arg}));
            seen = true;
            (arg == "--save" ? parsed.Target : parsed.Settings) = platform::AbsolutePath(args[++i]);
        } else {
            return fail(FormatText(Tr("CommandLine", "unknown option %1"), {arg}));
        }
    }
    // --version answers whatever else is asked.
    if (parsed.Version)
        return parsed;
    // Combinations are judged only after all arguments are read, so their order does not matter:
    // --strict --save X and --save X --strict give the same result.
    if (parsed.Window && haveTarget)
        return fail(
            FormatText(Tr("CommandLine", "%1 cannot be used with %2"), {"--save", "--window"}));
    if (parsed.Window && (parsed.Check || parsed.Strict))
        return fail(FormatText(Tr("CommandLine", "%1 cannot be used with %2"),
                               {parsed.Check ? "--check" : "--strict", "--window"}));
    if (parsed.Check && haveTarget)
        return fail(
            FormatText(Tr("CommandLine", "%1 cannot be used with %2"), {"--check", "--save"}));
    // --check --strict without --save ends here too, since no earlier test covers that pair.
    if (parsed.Strict && !haveTarget)
        return fail(FormatText(Tr("CommandLine", "%1 needs %2"), {"--strict", "--save"}));
    // Without files and without a run that needs them (--lang or --settings alone), the
    // window starts, as it does without arguments.
    if (!parsed.Help && !parsed.Window && parsed.Files.empty()) {
        // --settings X alone falls through to Window = true, while --check alone is an error. Help
        // is left out of this, so --help needs no file.
        if (parsed.Check || haveTarget)
            return fail(Tr("CommandLine", "no input files"));
        parsed.Window = true;
    }
    return parsed;
}

TConsoleUi::TConsoleUi(std::ostream& err, std::vector<std::string> files, std::string target)
    : Err_(err), Files_(std::move(files)), Target_(std::move(target)) {}

void TConsoleUi::ShowMessage(const std::string& text) {
    // A message's further lines (a refusal's reason, say) are set in under its first.
    std::size_t from = 0;
    // from is 0 only for the first line, which decides the indent. For a, a line break and b, the
    // break is at 1, a is printed, from becomes 2, and the statement after the loop prints b
    // behind two spaces. That statement also prints a text without any break.
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        Err_ << (from == 0 ? "" : "  ") << std::string_view(text).substr(from, end - from) << '\n';
    Err_ << (from == 0 ? "" : "  ") << std::string_view(text).substr(from) << '\n';
}

void TConsoleUi::ShowError(const std::string& text) {
    Err_ << text << '\n';
}

std::optional<std::string> TConsoleUi::AskSaveFileName(const TSaveDialogSetup&) {
    if (Target_.empty())
        return std::nullopt;
    return Target_;
}

// The problems are printed in both modes; Strict changes only the answer. StoppedForRefusal is
// what lets Run tell this stop (3) from any other save that did not go through (2).
TRefusalAnswer TConsoleUi::AskSaveDespiteRefusal(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        Err_ << FormatText(Tr("CommandLine", "Waarschuwing: %1"), {problem}) << '\n';
    if (!Strict)
        return TRefusalAnswer::SaveAnyway;
    StoppedForRefusal = true;
    return TRefusalAnswer::Cancel;
}

// Gives false on every path and leaves profile to the caller as it was, since nobody can fill in
// the data here. A settings file that does not exist gets a message listing all the sender keys;
// one that exists gets only the keys of the fields MissingSenderFields reports.
bool TConsoleUi::AskSenderData(TSenderProfile& profile) {
    // Told once: every further file of the run is left unread for the same reason.
    if (SenderDataTold_)
        return false;
    SenderDataTold_ = true;
    const std::string settings = State_ ? State_->IniFileName : std::string();
    if (!settings.empty() && !platform::PathExists(settings)) {
        std::string keys;
        for (const TSenderSettingKey& key : kSenderSettingKeys)
            keys += (keys.empty() ? "" : ", ") + std::string(key.Key);
        // The text takes its values out of order: %4, the example file, comes before %2 and %3, so
        // the list must follow the numbers and not the sentence.
        Err_ << FormatText(Tr("CommandLine",
                              "Er is geen instellingenbestand; gezocht werd \"%1\". Lisvert "
                              "maakt het aan wanneer de afzendergegevens in het venster bevestigd "
                              "worden (start lisvert zonder bestanden en kies Openen), of schrijf "
                              "het zelf zoals %4, met onder [%2] de sleutels %3."),
                           {settings, kSettingsSection, keys, ExampleSettingsPath()})
             << '\n';
        return false;
    }
    std::string keys;
    for (TSenderField field : MissingSenderFields(profile))
        keys += (keys.empty() ? "" : ", ") + std::string(SenderSettingKey(field));
    Err_ << FormatText(Tr("CommandLine", "Afzendergegevens onvolledig in \"%1\": %2"),
                       {settings, keys})
         << '\n';
    return false;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunCommandLine(ParseArguments(args), out, err);
}

namespace {

// The user interface and the state of one run.
struct TConsoleRun {
    // State is built on Ui, so Ui must be declared before it: members are initialised in that
    // order and destroyed in reverse. Ui in turn gets a pointer to State once both exist, so a
    // TConsoleRun must stay where it was built.
    TConsoleRun(std::ostream& err, const TArguments& parsed)
        : Ui(err, parsed.Files, parsed.Target), State(Ui, parsed.Settings) {
        Ui.Strict = parsed.Strict;
        Ui.Attach(State);
    }
    TConsoleUi Ui;
    TRunState State;
};

// The run that main() keeps: reachable from here until the process ends, which hands its memory
// back at once.
TConsoleRun* KeptUntilExit = nullptr;

int Run(TConsoleRun& run, const TArguments& parsed, std::ostream& out) {
    TConsoleUi& ui = run.Ui;
    TRunState& state = run.State;
    const std::string& target = parsed.Target;
    try {
        const bool declarations = state.OpenBtnClick();
        // A batch with a file left out would give a filing without it.
        if (!state.NotReadFiles.empty())
            return 4;
        // Comes after the test for 4, so when the only file named was refused the status is 4, not
        // 1.
        if (!declarations)
            return 1;
        out << ui.Status << '\n';
        if (parsed.Check) {
            std::vector<TProblem> problems =
                CheckModel({state.DeclType, state.DeclList, state.Profile, state.CtrlRef});
            for (const TProblem& found : problems)
                out << ProblemLine(found) << '\n';
            return HasRefusingProblem(problems) ? 3 : 0;
        }
        if (target.empty())
            return 0;
        if (!state.SaveBtnClick())
            return ui.StoppedForRefusal ? 3 : 2;
        out << ui.Status << '\n';
        return 0;
    } catch (const std::exception& error) {
        ui.ShowError(error.what());
        return 2;
    }
}

} // namespace

int RunCommandLine(const TArguments& parsed, std::ostream& out, std::ostream& err,
                   TModelAtEnd atEnd) {
    // StartsWindow is false as soon as Problem is set, so this text cannot hide a real usage
    // error. Arguments with both --window and --help pass as well and get the help below.
    std::string problem = parsed.StartsWindow()
                              ? Tr("CommandLine", "--window is not a run without the window")
                              : parsed.Problem;
    if (!problem.empty()) {
        err << "lisvert: " << problem << '\n' << UsageText();
        return 2;
    }
    if (parsed.Help) {
        out << UsageText();
        return 0;
    }
    if (parsed.Version) {
        out << "lisvert " LISVERT_VERSION "\n";
        return 0;
    }
    auto run = std::make_unique<TConsoleRun>(err, parsed);
    const int status = Run(*run, parsed, out);
    if (atEnd == TModelAtEnd::KeepUntilExit) {
        // Giving up ownership means the run is never destroyed; under Free the unique_ptr destroys
        // it on return, after status has been taken.
        KeptUntilExit = run.release();
    }
    return status;
}

} // namespace lisvert
