#include "support/Xmllint.h"

#include "platform/Platform.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace lisvert::test {

namespace {

#ifdef _WIN32
// A Windows path in the build machine's form, through Wine's own call; other arguments as
// they are.
std::string BuildMachinePath(const std::string& argument) {
    using TUnixName = char* (*)(const wchar_t*);
    static const auto unixName = reinterpret_cast<TUnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!unixName)
        throw std::runtime_error("xmllint runs only under Wine on a build machine");
    if (argument.starts_with("-"))
        return argument;
    char* name = unixName(platform::NativePath(argument).c_str());
    if (!name)
        return argument;
    std::string result = name;
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
}

std::string Run(const std::vector<std::string>& arguments) {
    // Wine starts the build machine's programs but cannot wait for them or learn their exit
    // status: a shell runs xmllint and then writes its status to a second file, which is
    // awaited here.
    TTempDir dir;
    const std::string report = dir.File("xmllint.txt");
    const std::string status = report + ".status";
    std::wstring command =
        L"sh -c \"xmllint \\\"$@\\\" >\\\"$0\\\" 2>&1; echo $? >\\\"$0.status\\\"\" \"" +
        platform::NativePath(BuildMachinePath(report)).wstring() + L"\"";
    for (const std::string& argument : arguments)
        command += L" \"" + platform::NativePath(argument).wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return "xmllint cannot be started";
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    for (int waited = 0; waited < 120000 && !platform::PathExists(status); waited += 20)
        ::Sleep(20);
    // The status file is there once the shell has opened it; its line follows at once.
    for (int waited = 0; waited < 5000; waited += 20) {
        auto text = platform::ReadWholeFileIfExists(status);
        if (text && text->find('\n') != std::string::npos)
            return ReadFile(report);
        ::Sleep(20);
    }
    return "xmllint did not finish";
}
#else
std::string BuildMachinePath(const std::string& argument) {
    return argument;
}

std::string Run(const std::vector<std::string>& arguments) {
    std::string command = "xmllint";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "xmllint cannot be started";
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    ::pclose(pipe);
    return output;
}
#endif

} // namespace

bool TXmllintRun::Validates(const std::string& file) const {
    const std::string& name = Arguments.at(
        static_cast<std::size_t>(std::find(Given_.begin(), Given_.end(), file) - Given_.begin()));
    return Output.find(name + " validates\n") != std::string::npos;
}

TXmllintRun RunXmllint(const std::vector<std::string>& arguments) {
    TXmllintRun run;
    run.Given_ = arguments;
    for (const std::string& argument : arguments)
        run.Arguments.push_back(BuildMachinePath(argument));
    run.Output = Run(run.Arguments);
    return run;
}

} // namespace lisvert::test
