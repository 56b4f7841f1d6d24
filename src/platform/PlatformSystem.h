#pragma once

#include <string>

// The few calls that Platform.cpp builds on and each system makes its own way
// (Platform_posix.cpp, Platform_win.cpp).
namespace lisvert::platform::system {

// Makes one folder (private to the user where the system has permission bits): 0, or the error
// number (EEXIST when something stands at that path).
int MakeFolder(const std::string& folder);

} // namespace lisvert::platform::system
