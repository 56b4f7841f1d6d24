#include "app/CommandLine.h"
#include "model/DeclModel.h"
#include "platform/Memory.h"
#include "platform/Platform.h"

#include <iostream>

// lisvert-cli: the command line alone, without the window and without Qt, so that it builds
// wherever the core does. Its messages are Dutch: the catalogues of the other languages are
// read through Qt, in the program with the window.
int main(int argc, char* argv[]) {
    lisvert::SetLargeBlockSource(
        {&lisvert::platform::AllocateHugePages, &lisvert::platform::FreeHugePages});
    lisvert::platform::UseUtf8Console();
    return lisvert::RunCommandLine(
        lisvert::ParseArguments(lisvert::platform::CommandLineArguments(argc, argv)), std::cout,
        std::cerr, lisvert::TModelAtEnd::KeepUntilExit);
}
