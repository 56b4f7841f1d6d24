#include "app/CommandLine.h"

#include "app/RunState.h"
#include "app/Settings.h"
#include "platform/Platform.h"

#include <exception>
#include <ostream>

namespace lisvert {

namespace {

constexpr const char* kUsage =
    "Usage: lisvert [--settings FILE] [--save TARGET] FILE...\n"
    "Reads the listing files in the order given and, with --save, writes the INTERVAT\n"
    "submission to the container TARGET, as the window's Open and Save would.\n"
    "  --settings FILE  the settings file (default: the one beside the executable)\n"
    "  --save TARGET    the container to write, for example LST0007.LK\n"
    "  --help           shows this text\n"
    "Without arguments Lisvert starts its window.\n"
    "Exit status: 0 when a container was written (without --save: when a declaration was\n"
    "read), 1 when no declaration was read, 2 for a usage error or an error that ended the run.\n";

struct TArguments {
    std::string Settings;
    std::string Target;
    std::vector<std::string> Files;
    bool Help = false;
};

// Parses the arguments; gives the text of a usage error, or "" when they are fine.
std::string Parse(const std::vector<std::string>& args, TArguments& parsed) {
    bool haveSettings = false, haveTarget = false, optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed.Files.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.Help = true;
        } else if (arg == "--settings" || arg == "--save") {
            bool& seen = arg == "--save" ? haveTarget : haveSettings;
            if (seen)
                return arg + " given twice";
            if (i + 1 >= args.size() || args[i + 1].empty())
                return arg + " needs a file name";
            seen = true;
            (arg == "--save" ? parsed.Target : parsed.Settings) = args[++i];
        } else {
            return "unknown option " + arg;
        }
    }
    if (!parsed.Help && parsed.Files.empty())
        return "no input files";
    return {};
}

} // namespace

TConsoleUi::TConsoleUi(std::ostream& err, std::vector<std::string> files, std::string target)
    : Err_(err), Files_(std::move(files)), Target_(std::move(target)) {}

void TConsoleUi::ShowMessage(const std::string& text) {
    Err_ << text << '\n';
}

void TConsoleUi::ShowError(const std::string& text) {
    Err_ << text << '\n';
}

std::optional<std::string> TConsoleUi::AskSaveFileName(const TSaveDialogSetup&) {
    if (Target_.empty())
        return std::nullopt;
    return Target_;
}

bool TConsoleUi::AskSenderData(TSenderProfile& profile) {
    std::string keys;
    for (TSenderField field : MissingSenderFields(profile))
        keys += (keys.empty() ? "" : ", ") + std::string(SenderSettingKey(field));
    Err_ << "Afzendergegevens onvolledig in \"" << (State_ ? State_->IniFileName : std::string())
         << "\": " << keys << '\n';
    return false;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TArguments parsed;
    if (std::string problem = Parse(args, parsed); !problem.empty()) {
        err << "lisvert: " << problem << '\n' << kUsage;
        return 2;
    }
    if (parsed.Help) {
        out << kUsage;
        return 0;
    }
    std::vector<std::string> files;
    for (const std::string& file : parsed.Files)
        files.push_back(platform::AbsolutePath(file));
    std::string target = parsed.Target.empty() ? "" : platform::AbsolutePath(parsed.Target);
    std::string settings = parsed.Settings.empty() ? "" : platform::AbsolutePath(parsed.Settings);

    TConsoleUi ui(err, files, target);
    TRunState state(ui, settings);
    ui.Attach(state);
    try {
        if (!state.OpenBtnClick())
            return 1;
        out << ui.Status << '\n';
        if (target.empty())
            return 0;
        if (!state.SaveBtnClick())
            return 2;
        out << ui.Status << '\n';
        return 0;
    } catch (const std::exception& error) {
        ui.ShowError(error.what());
        return 2;
    }
}

} // namespace lisvert
