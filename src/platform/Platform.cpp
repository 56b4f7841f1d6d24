#include "platform/Platform.h"

#include "model/Errors.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lisvert::platform {

std::string ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string ChangeExtension(const std::string& path, std::string_view ext) {
    std::size_t slash = path.find_last_of('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return path + std::string(ext);
    return path.substr(0, dot) + std::string(ext);
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string UserConfigFolder() {
    auto absolute = [](const char* value) { return value && value[0] == '/'; };
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); absolute(config))
        return config;
    std::string home;
    if (const char* value = std::getenv("HOME"); absolute(value)) {
        home = value;
    } else {
        passwd entry{};
        passwd* found = nullptr;
        std::string buffer(16384, '\0');
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            absolute(found->pw_dir))
            home = found->pw_dir;
    }
    if (home.empty())
        return {};
    return home + (home.back() == '/' ? ".config" : "/.config");
}

namespace {

// Makes the folder and the missing folders above it; gives 0, or the system's error for the
// first one that could not be made.
int MakeFolders(const std::string& folder) {
    if (folder.empty() || IsDirectory(folder))
        return 0;
    if (int error = MakeFolders(FolderOf(folder)))
        return error;
    if (::mkdir(folder.c_str(), 0700) == 0)
        return 0;
    int error = errno;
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

std::string CanonicalPath(const std::string& path) {
    std::error_code ec;
    fs::path result = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? AbsolutePath(path) : result.string();
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    return ec ? path : result.lexically_normal().string();
}

std::optional<std::int64_t> LastWriteTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

TLocalTime ToLocalTime(std::int64_t secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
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

std::optional<std::string> ReadWholeFileIfExists(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        RaiseCannotOpen(path, errno);
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            ::close(fd);
            RaiseCannotOpen(path, error);
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        RaiseCannotCreate(path, errno);
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tmp.c_str());
        RaiseCannotCreate(path, error);
    };
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0)
        fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(tmp.c_str());
        RaiseCannotCreate(path, error);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(tmp.c_str());
        RaiseCannotCreate(path, error);
    }
}

void RemoveFileQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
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

std::optional<std::uint32_t> DosFileAttributes(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::uint32_t attributes = 0x20;
    if ((st.st_mode & S_IWUSR) == 0)
        attributes |= 0x01;
    return attributes;
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CreateTempFileBeside(const std::string& path) {
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        RaiseCannotCreate(path, errno);
    ::close(fd);
    return tmp;
}

void FlushFileToDisk(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        RaiseCannotCreate(path, errno);
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        RaiseCannotCreate(path, error);
    }
    ::close(fd);
}

} // namespace lisvert::platform
