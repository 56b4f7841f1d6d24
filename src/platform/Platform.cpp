#include "platform/Platform.h"
#include "platform/PlatformSystem.h"

#include "model/Errors.h"

#include <cerrno>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

// What every system does alike; Platform_posix.cpp and Platform_win.cpp hold the rest.
namespace lisvert::platform {

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

} // namespace

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ChangeExtension(const std::string& path, std::string_view ext) {
    std::size_t slash = path.find_last_of(kSeparators);
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return path + std::string(ext);
    return path.substr(0, dot) + std::string(ext);
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of(kSeparators);
    if (slash == std::string::npos)
        return {};
#ifdef _WIN32
    // "C:\file": the drive's root folder keeps its separator.
    if (slash == 2 && path[1] == ':')
        return path.substr(0, 3);
#endif
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

namespace {

// Makes the folder and the missing folders above it; gives 0, or the system's error for the
// first one that could not be made.
int MakeFolders(const std::string& folder) {
    if (folder.empty() || IsDirectory(folder))
        return 0;
    if (std::string parent = FolderOf(folder); parent != folder)
        if (int error = MakeFolders(parent))
            return error;
    int error = system::MakeFolder(folder);
    if (error != EEXIST)
        return error;
    // Something that is not a folder stands in the way.
    return IsDirectory(folder) ? 0 : ENOTDIR;
}

} // namespace

void CreateFolderOf(const std::string& path) {
    if (int error = MakeFolders(FolderOf(path)))
        RaiseCannotCreate(path, error);
}

std::optional<std::uint64_t> OpenFileSize(std::FILE* file) {
#ifdef _WIN32
    struct _stat64 info {};
    const int failed = ::_fstat64(::_fileno(file), &info);
#else
    struct stat info {};
    const int failed = ::fstat(::fileno(file), &info);
#endif
    if (failed != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(NativePath(path), error))
        return std::nullopt;
    std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
    if (error)
        return std::nullopt;
    return size;
}

std::string FormatLocalDateTime(std::int64_t secondsSinceEpoch) {
    TLocalTime lt = ToLocalTime(secondsSinceEpoch);
    char buffer[40];
    if (lt.Hour == 0 && lt.Minute == 0 && lt.Second == 0)
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", lt.Day, lt.Month, lt.Year);
    else
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d %02d:%02d:%02d", lt.Day, lt.Month,
                      lt.Year, lt.Hour, lt.Minute, lt.Second);
    return buffer;
}

void RemoveFileQuietly(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(NativePath(path), ec);
}

std::int64_t CurrentTime() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

TDosDateTime ToDosDateTime(std::int64_t secondsSinceEpoch) {
    TLocalTime lt = ToLocalTime(secondsSinceEpoch);
    if (lt.Year < 1980)
        return {0, (1 << 5) | 1};
    if (lt.Year > 2107)
        return {(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};
    auto time = static_cast<std::uint16_t>((lt.Hour << 11) | (lt.Minute << 5) | (lt.Second / 2));
    auto date = static_cast<std::uint16_t>(((lt.Year - 1980) << 9) | (lt.Month << 5) | lt.Day);
    return {time, date};
}

} // namespace lisvert::platform
