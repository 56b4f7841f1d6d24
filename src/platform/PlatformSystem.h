#pragma once

#include <cstdint>
#include <string>

// The few calls that Platform.cpp builds on and each system makes its own way
// (Platform_posix.cpp, Platform_win.cpp), and the one that Platform.cpp makes for both
// (TempFilePathBeside).
namespace lisvert::platform::system {

// Makes one folder (private to the user where the system has permission bits): 0, or the error
// number (EEXIST when something stands at that path).
int MakeFolder(const std::string& folder);

// The number of this process.
std::uint32_t ProcessId();

// True when a process of that number runs on this machine (one the system will not tell about
// counts as running).
bool ProcessRunning(std::uint32_t pid);

// This machine's name as the system gives it; "" when it gives none.
std::string HostName();

// A new path of the program's temporary naming (see platform::TryCreateTempFileBeside) in the
// folder of path, for a file that does not exist yet.
std::string TempFilePathBeside(const std::string& path);

} // namespace lisvert::platform::system
