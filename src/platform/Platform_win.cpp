#include "platform/Platform.h"
#include "platform/PlatformSystem.h"

#include "model/Errors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <windows.h>
// After windows.h, which they need.
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>
#include <winioctl.h>

// The calls as Windows makes them: every path through the wide-character API, UTF-8 in the
// program, UTF-16 for the system.

namespace lisvert::platform {

namespace {

std::wstring Wide(std::string_view text) {
    if (text.empty())
        return {};
    int n =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty())
        return {};
    int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                  0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n,
                          nullptr, nullptr);
    return narrow;
}

// The C runtime's error number for a system error, so that messages read as those of the
// runtime's own calls.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

int LastErrno() {
    return ErrnoOf(::GetLastError());
}

// Seconds since 1970 of a FILETIME (100-nanosecond steps since 1601, UTC), rounded down.
std::int64_t SecondsSinceEpoch(const FILETIME& time) {
    constexpr std::int64_t kTicksTo1970 = 116444736000000000;
    constexpr std::int64_t kTicksPerSecond = 10000000;
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    std::int64_t ticks = static_cast<std::int64_t>(value.QuadPart) - kTicksTo1970;
    std::int64_t seconds = ticks / kTicksPerSecond;
    return ticks % kTicksPerSecond < 0 ? seconds - 1 : seconds;
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> AttributesOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return data;
}

// A full path from GetFullPathNameW (relative to the current folder, "." and ".." resolved
// as text); the path itself when the system cannot make one.
std::wstring FullPath(const std::wstring& path) {
    DWORD n = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return path;
    std::wstring full(n, L'\0');
    n = ::GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    full.resize(n);
    return full;
}

// The path of an existing file or folder as the system knows it (links resolved, the letter
// case of the names on disk); nothing when it cannot be opened.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
    HANDLE handle =
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::wstring result(MAX_PATH, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(handle, result.data(), static_cast<DWORD>(result.size()),
                                          FILE_NAME_NORMALIZED);
    if (n >= result.size()) {
        result.resize(n);
        n = ::GetFinalPathNameByHandleW(handle, result.data(), static_cast<DWORD>(result.size()),
                                        FILE_NAME_NORMALIZED);
    }
    ::CloseHandle(handle);
    if (n == 0 || n >= result.size())
        return std::nullopt;
    result.resize(n);
    // "\\?\C:\..." and "\\?\UNC\server\..." back to the forms users know.
    if (result.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + result.substr(8);
    if (result.rfind(L"\\\\?\\", 0) == 0)
        return result.substr(4);
    return result;
}

// The reparse data of a symbolic link as FSCTL_GET_REPARSE_POINT gives them: the layout of
// the driver kit's REPARSE_DATA_BUFFER, which the user-mode headers lack.
struct TSymlinkReparseData {
    ULONG ReparseTag;
    USHORT ReparseDataLength;
    USHORT Reserved;
    USHORT SubstituteNameOffset;
    USHORT SubstituteNameLength;
    USHORT PrintNameOffset;
    USHORT PrintNameLength;
    ULONG Flags;
    WCHAR PathBuffer[1];
};
constexpr ULONG kSymlinkFlagRelative = 1;        // SYMLINK_FLAG_RELATIVE
constexpr DWORD kMaxReparseDataSize = 16 * 1024; // MAXIMUM_REPARSE_DATA_BUFFER_SIZE

struct TLinkTarget {
    std::wstring Target;
    bool Relative = false;
};

// The target of the symbolic link at link as it is stored, read from the link itself (so that
// a link to nothing has one too); nothing when link is another kind of reparse point. error is
// the system's error when the link cannot be read, else 0.
std::optional<TLinkTarget> ReadSymbolicLink(const std::wstring& link, DWORD& error) {
    error = 0;
    HANDLE handle = ::CreateFileW(
        link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = ::GetLastError();
        return std::nullopt;
    }
    std::vector<unsigned char> buffer(kMaxReparseDataSize);
    DWORD size = 0;
    const BOOL read = ::DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                                        static_cast<DWORD>(buffer.size()), &size, nullptr);
    if (!read)
        error = ::GetLastError();
    ::CloseHandle(handle);
    if (!read)
        return std::nullopt;
    constexpr std::size_t kHead = offsetof(TSymlinkReparseData, PathBuffer);
    TSymlinkReparseData head{};
    if (size < sizeof head.ReparseTag) {
        error = ERROR_INVALID_REPARSE_DATA;
        return std::nullopt;
    }
    std::memcpy(&head, buffer.data(), std::min<std::size_t>(size, kHead));
    if (head.ReparseTag != IO_REPARSE_TAG_SYMLINK)
        return std::nullopt;
    if (size < kHead || kHead + head.SubstituteNameOffset + head.SubstituteNameLength > size) {
        error = ERROR_INVALID_REPARSE_DATA;
        return std::nullopt;
    }
    TLinkTarget target;
    target.Target.resize(head.SubstituteNameLength / sizeof(WCHAR));
    std::memcpy(target.Target.data(), buffer.data() + kHead + head.SubstituteNameOffset,
                target.Target.size() * sizeof(WCHAR));
    target.Relative = (head.Flags & kSymlinkFlagRelative) != 0;
    // An absolute target is stored in the NT form: "\??\C:\..." or "\??\UNC\server\...".
    if (!target.Relative) {
        if (target.Target.rfind(L"\\??\\UNC\\", 0) == 0)
            target.Target = L"\\\\" + target.Target.substr(8);
        else if (target.Target.rfind(L"\\??\\", 0) == 0)
            target.Target = target.Target.substr(4);
    }
    return target;
}

// A new file of the program's temporary naming beside path; its name, or nothing with errno set.
std::optional<std::string> CreateUniqueFile(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = system::TempFilePathBeside(path);
        HANDLE handle = ::CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
            return name;
        }
        DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            errno = ErrnoOf(error);
            return std::nullopt;
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

} // namespace

std::filesystem::path NativePath(const std::string& path) {
    return std::filesystem::path(Wide(path));
}

std::string Utf8Path(const std::filesystem::path& path) {
    return Narrow(path.native());
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return ::_wfopen(Wide(path).c_str(), Wide(mode).c_str());
}

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
    // The arguments as the system holds them, in UTF-16: argv has them in the ANSI code page,
    // which loses every letter outside it.
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wide) {
        for (int i = 1; i < argc; ++i)
            arguments.emplace_back(argv[i]);
        return arguments;
    }
    for (int i = 1; i < count; ++i)
        arguments.push_back(Narrow(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void UseUtf8Console() {
    ::SetConsoleOutputCP(CP_UTF8);
}

void UseParentConsole() {
    // A handle the program was given (a file or pipe it was redirected to) stays.
    auto given = [](DWORD which) {
        HANDLE handle = ::GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
               ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
    };
    const bool out = given(STD_OUTPUT_HANDLE);
    const bool err = given(STD_ERROR_HANDLE);
    if ((out && err) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (!err)
        (void)std::freopen("CONOUT$", "w", stderr);
}

std::string SystemLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    return ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0 ? Narrow(name)
                                                                        : std::string();
}

std::string SetupInstallFolder() {
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lisvert";
    const std::string running = PathCompareKey(CanonicalPath(FolderOf(ExecutablePath())));
    // The user's and the machine's installs may both be there: the one of this program.
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        wchar_t folder[MAX_PATH * 2] = {};
        DWORD bytes = sizeof folder - sizeof(wchar_t);
        if (::RegGetValueW(root, key, L"InstallLocation", RRF_RT_REG_SZ, nullptr, folder, &bytes) !=
                ERROR_SUCCESS ||
            folder[0] == L'\0')
            continue;
        const std::string installed = Narrow(folder);
        if (PathCompareKey(CanonicalPath(installed)) == running)
            return installed;
    }
    return {};
}

std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            return Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string UserConfigFolder() {
    const wchar_t* folder = ::_wgetenv(L"APPDATA");
    return folder && *folder ? Narrow(folder) : std::string();
}

int system::MakeFolder(const std::string& folder) {
    if (::CreateDirectoryW(Wide(folder).c_str(), nullptr))
        return 0;
    DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS ? EEXIST : ErrnoOf(error);
}

std::uint32_t system::ProcessId() {
    return ::GetCurrentProcessId();
}

bool system::ProcessRunning(std::uint32_t pid) {
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, pid);
    // One of another user's, or of the system, is not ours to open.
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    // The handle of a process that has ended stays valid while anyone holds one.
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

std::string system::HostName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!::GetComputerNameW(name, &size))
        return {};
    return Narrow(std::wstring_view(name, size));
}

std::string CanonicalPath(const std::string& path) {
    std::wstring full = FullPath(Wide(path));
    if (auto final = FinalPath(full))
        return Narrow(*final);
    // Resolved as far as the path exists: the folder, then the name as it is written.
    std::string fullText = Narrow(full);
    std::string folder = FolderOf(fullText);
    if (folder.empty() || folder == fullText)
        return fullText;
    std::string canonicalFolder = CanonicalPath(folder);
    const char last = canonicalFolder.empty() ? '\\' : canonicalFolder.back();
    return canonicalFolder + (last == '\\' || last == '/' ? "" : "\\") + FileNameOf(fullText);
}

std::string PathCompareKey(const std::string& path) {
    std::wstring wide = Wide(path);
    if (wide.empty())
        return path;
    int n = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(),
                            static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr, 0);
    if (n <= 0)
        return path;
    std::wstring upper(static_cast<std::size_t>(n), L'\0');
    ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(),
                    static_cast<int>(wide.size()), upper.data(), n, nullptr, nullptr, 0);
    return Narrow(upper);
}

std::string AbsolutePath(const std::string& path) {
    return Narrow(FullPath(Wide(path)));
}

std::optional<std::int64_t> LastWriteTime(const std::string& path) {
    auto data = AttributesOf(path);
    if (!data || (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return SecondsSinceEpoch(data->ftLastWriteTime);
}

std::optional<std::int64_t> SearchedLastWriteTime(const std::string& path) {
    auto data = AttributesOf(path);
    constexpr DWORD kNotSearched =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if (!data || (data->dwFileAttributes & kNotSearched))
        return std::nullopt;
    return SecondsSinceEpoch(data->ftLastWriteTime);
}

TLocalTime ToLocalTime(std::int64_t secondsSinceEpoch) {
    __time64_t t = secondsSinceEpoch;
    std::tm tm{};
    if (::_localtime64_s(&tm, &t) == 0)
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    // The runtime knows no local time before 1970: the universal time then.
    using namespace std::chrono;
    const sys_seconds instant{seconds(secondsSinceEpoch)};
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss time(instant - day);
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::optional<std::string> ReadWholeFileIfExists(const std::string& path) {
    std::FILE* file = OpenFile(path, "rb");
    if (!file) {
        if (errno == ENOENT)
            return std::nullopt;
        RaiseCannotOpen(path, errno);
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        data.append(buffer, n);
        if (n < sizeof buffer) {
            if (std::ferror(file)) {
                int error = errno != 0 ? errno : EIO;
                std::fclose(file);
                RaiseCannotOpen(path, error);
            }
            break;
        }
    }
    std::fclose(file);
    return data;
}

std::string FollowLinks(const std::string& path) {
    // As many links as the system itself follows in one path.
    constexpr int kMaxLinks = 63;
    std::wstring file = Wide(path);
    for (int links = 0;; ++links) {
        // The attributes of a link itself, not of its target.
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return Narrow(file);
        DWORD error = 0;
        std::optional<TLinkTarget> link = ReadSymbolicLink(file, error);
        if (error != 0)
            RaiseCannotCreate(path, ErrnoOf(error));
        // Another kind of reparse point (a file kept in the cloud, say) is the file itself.
        if (!link)
            return Narrow(file);
        if (links == kMaxLinks)
            RaiseCannotCreate(path, ELOOP);
        if (link->Target.empty())
            RaiseCannotCreate(path, ENOENT);
        if (link->Relative) {
            const std::wstring folder = Wide(FolderOf(Narrow(file)));
            const bool separated =
                folder.empty() || folder.back() == L'\\' || folder.back() == L'/';
            file = folder + (separated ? L"" : L"\\") + link->Target;
        } else {
            file = link->Target;
        }
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // Errors name path, the file the user knows; the work is done on the file it leads to.
    const std::string file = FollowLinks(path);
    auto tmp = CreateUniqueFile(file);
    if (!tmp)
        RaiseCannotCreate(path, errno);
    const std::wstring wideTmp = Wide(*tmp);
    auto fail = [&](int error) {
        ::DeleteFileW(wideTmp.c_str());
        RaiseCannotCreate(path, error);
    };
    HANDLE handle = ::CreateFileW(wideTmp.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail(LastErrno());
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + done, piece, &written, nullptr)) {
            int error = LastErrno();
            ::CloseHandle(handle);
            fail(error);
        }
        done += written;
    }
    if (!::FlushFileBuffers(handle)) {
        int error = LastErrno();
        ::CloseHandle(handle);
        fail(error);
    }
    ::CloseHandle(handle);
    if (!::MoveFileExW(wideTmp.c_str(), Wide(file).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(LastErrno());
}

std::optional<std::uint32_t> DosFileAttributes(const std::string& path) {
    DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // The bits that MS-DOS knew for a file: read-only, hidden, system, archive.
    return attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                         FILE_ATTRIBUTE_ARCHIVE);
}

bool PathExists(const std::string& path) {
    return ::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsDirectory(const std::string& path) {
    DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> TryCreateTempFileBeside(const std::string& path) {
    // Windows' files take the permissions of their folder: there is nothing to choose.
    return CreateUniqueFile(path);
}

int ReplaceFileByRename(const std::string& from, const std::string& to) {
    if (::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return LastErrno();
}

bool MoveFileIfFree(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING, a file at to makes the move fail.
    return ::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace lisvert::platform
