#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/MainFrm.h"
#include "app/Settings.h"
#include "app/SettingsLocation.h"
#include "app/Translation.h"
#include "model/DeclModel.h"
#include "platform/Memory.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

namespace {

// The language of this run: --lang, else the settings file's Language key, else the system's.
std::string RunLanguage(const lisvert::TArguments& arguments) {
    std::string setting;
    try {
        const std::string path = arguments.Settings.empty()
                                     ? lisvert::DefaultSettingsLocation().Path
                                     : arguments.Settings;
        setting = lisvert::TSettingsFile::Load(path).ReadString(lisvert::kSettingsSection,
                                                                lisvert::kLanguageKey, "");
    } catch (const std::exception&) {
        // An unreadable settings file is reported by the run itself.
    }
    return lisvert::ChooseLanguage(arguments.Language, setting,
                                   QLocale::system().name().toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    lisvert::SetLargeBlockSource(
        {&lisvert::platform::AllocateHugePages, &lisvert::platform::FreeHugePages});
    // With arguments Lisvert runs as a command line, before any Qt object exists, so that it
    // needs no display; only --window (the desktop entry's way to open files) starts the window.
    lisvert::TArguments arguments;
    if (argc > 1) {
        arguments = lisvert::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (!arguments.StartsWindow()) {
            lisvert::InstallTranslation(RunLanguage(arguments));
            // Again, so that a usage error is told in the run's language.
            arguments = lisvert::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
            return lisvert::RunCommandLine(arguments, std::cout, std::cerr,
                                           lisvert::TModelAtEnd::KeepUntilExit);
        }
    }
    // Qt gets none of the arguments: they are all Lisvert's, and a file name must not pass for
    // one of Qt's own options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Lisvert"));
    // No display name: the toolkit would add it to every window title ("Afzendergegevens —
    // Lisvert"), and each window has its own exact title.
    // The desktop entry lisvert.desktop, by which the desktop finds the window's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("lisvert"));
    lisvert::InstallTranslation(RunLanguage(arguments));
    lisvert::TMainForm form(arguments.Settings);
    form.ShowAndOpen(arguments.Files);
    return QApplication::exec();
}
