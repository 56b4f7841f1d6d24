#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/MainFrm.h"
#include "app/Settings.h"
#include "app/SettingsLocation.h"
#include "app/Translation.h"
#include "model/DeclModel.h"
#include "model/Tr.h"
#include "platform/Memory.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string RunLanguage(const lisvert::TArguments& arguments) {
    return lisvert::RunLanguage(arguments, QLocale::system().name().toStdString());
}

// True when the toolkit has a display to show the window on, or may have one: on X11 and
// Wayland systems a display is named in the environment, unless another platform plugin
// (offscreen, say) is asked for.
bool MayHaveDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const std::string platforms = set("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    for (std::size_t from = 0; from < platforms.size();) {
        std::size_t end = std::min(platforms.find(';', from), platforms.size());
        const std::string name = platforms.substr(from, end - from);
        if (name.rfind("xcb", 0) != 0 && name.rfind("wayland", 0) != 0)
            return true;
        from = end + 1;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void SayNoDisplay() {
    std::cerr << "lisvert: "
              << lisvert::Tr("Main", "het venster heeft een beeldscherm nodig, en er is er geen. "
                                     "lisvert --help toont hoe Lisvert zonder venster werkt.")
              << '\n';
}

// What the toolkit says while it looks for its display: kept back, and shown only as the
// detail of the program's own sentence when it finds none.
std::vector<QString>& StartMessages() {
    static std::vector<QString> messages;
    return messages;
}

void KeepStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        StartMessages().push_back(qFormatLogMessage(type, context, message));
        return;
    }
    // The toolkit would abort next, with a hint to reinstall that does not help: the program's
    // sentence instead, and what the toolkit said before as its detail.
    SayNoDisplay();
    for (const QString& line : StartMessages())
        std::cerr << "  " << line.toStdString() << '\n';
    std::cerr.flush();
    std::_Exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    lisvert::SetLargeBlockSource(
        {&lisvert::platform::AllocateHugePages, &lisvert::platform::FreeHugePages});
    lisvert::platform::KeepFreedHeap();
    // With arguments Lisvert runs as a command line, before any Qt object exists, so that it
    // needs no display; --window (the desktop entry's way to open files) and arguments without
    // files that ask for no run start the window.
    const std::vector<std::string> args = lisvert::platform::CommandLineArguments(argc, argv);
    lisvert::TArguments arguments;
    if (!args.empty()) {
        arguments = lisvert::ParseArguments(args);
        if (!arguments.StartsWindow()) {
            // On Windows the program has no console of its own: it writes to the command
            // prompt's.
            lisvert::platform::UseParentConsole();
            lisvert::platform::UseUtf8Console();
            lisvert::InstallTranslation(RunLanguage(arguments));
            // Again, so that a usage error is told in the run's language.
            arguments = lisvert::ParseArguments(args);
            return lisvert::RunCommandLine(arguments, std::cout, std::cerr,
                                           lisvert::TModelAtEnd::KeepUntilExit);
        }
    }
    // The language first, so that a missing display is told in it.
    lisvert::InstallTranslation(RunLanguage(arguments));
    if (!MayHaveDisplay()) {
        SayNoDisplay();
        return 2;
    }
    // Qt gets none of the arguments: they are all Lisvert's, and a file name must not pass for
    // one of Qt's own options.
    int qtArgc = 1;
    QtMessageHandler toolkitHandler = qInstallMessageHandler(&KeepStartMessage);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(toolkitHandler);
    for (const QString& line : StartMessages())
        std::cerr << line.toStdString() << '\n';
    StartMessages().clear();
    QApplication::setApplicationName(QStringLiteral("Lisvert"));
    // No display name: the toolkit would add it to every window title ("Afzendergegevens —
    // Lisvert"), and each window has its own exact title.
    // The desktop entry lisvert.desktop, by which the desktop finds the window's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("lisvert"));
    // Again, now that the application exists to take the catalogues.
    lisvert::InstallTranslation(lisvert::CurrentLanguage());
    lisvert::TMainForm form(arguments.Settings);
    form.ShowAndOpen(arguments.Files);
    return QApplication::exec();
}
