#include "app/Catalogue.h"
#include "app/CommandLine.h"
#include "model/DeclModel.h"
#include "platform/Memory.h"
#include "platform/Platform.h"

#include <iostream>

// lisvert-cli: the command line alone, without the window and without Qt, so that it builds
// wherever the core does. It speaks the user's language from the catalogues built into it.
int main(int argc, char* argv[]) {
    lisvert::SetLargeBlockSource(
        {&lisvert::platform::AllocateHugePages, &lisvert::platform::FreeHugePages});
    lisvert::platform::KeepFreedHeap();
    lisvert::platform::UseUtf8Console();
    const std::vector<std::string> args = lisvert::platform::CommandLineArguments(argc, argv);
    lisvert::TArguments arguments = lisvert::ParseArguments(args);
    lisvert::InstallBuiltInTranslation(
        lisvert::RunLanguage(arguments, lisvert::platform::SystemLocaleName()));
    // Again, so that a usage error is told in the run's language.
    arguments = lisvert::ParseArguments(args);
    return lisvert::RunCommandLine(arguments, std::cout, std::cerr,
                                   lisvert::TModelAtEnd::KeepUntilExit);
}
