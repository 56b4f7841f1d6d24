/*
 * Cuts paths, measures, seeks and flushes files, converts times and manages temporary file names,
 * over calls that differ by system. Failures come back as an empty optional, as an errno value
 * with 0 for success, or go to RaiseCannotCreate. Temporary names are built by TempFilePathBeside
 * and taken apart again by TempFileMaker; the two must agree on the form, because
 * RemoveLeftoverTempFiles deletes files on the strength of that parse.
 */
#include "platform/Platform.h"
#include "platform/PlatformSystem.h"

#include "model/Errors.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// What every system does alike; Platform_posix.cpp and Platform_win.cpp hold the rest.
namespace lisvert::platform {

namespace {

#ifdef _WIN32
// Either separator is understood when a path is cut, but only the backslash is written when one is
// joined.
constexpr const char* kSeparators = "/\\";
constexpr char kSeparator = '\\';
#else
constexpr const char* kSeparators = "/";
constexpr char kSeparator = '/';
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
    // A dot before the file name belongs to a folder: "/a.b/file" gets ext appended instead of
    // being cut at "/a".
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
    // The root keeps its separator, so "/file" gives "/" rather than the empty text that stands
    // for no folder; "/a/b" gives "/a".
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

namespace {

// Makes the folder and the missing folders above it; gives 0, or the system's error for the
// first one that could not be made.
int MakeFolders(const std::string& folder) {
    if (folder.empty() || IsDirectory(folder))
        return 0;
    // Parents are made before the folder itself. FolderOf gives a root back unchanged, so the
    // comparison ends the recursion there; a relative path ends at the empty folder.
    if (std::string parent = FolderOf(folder); parent != folder)
        if (int error = MakeFolders(parent))
            return error;
    int error = system::MakeFolder(folder);
    // Success leaves here too, as 0. EEXIST alone goes on, since another process may have made the
    // folder after the check above.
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

// Asks through the descriptor, so the stream's position stays put, and written bytes still in its
// buffer are not counted until they are flushed.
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
    // Folders and missing files give nothing, while a symbolic link is followed to its target.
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
    // Exact midnight is shown as a date alone: "05-03-2024", but one second later "05-03-2024
    // 00:00:01".
    if (lt.Hour == 0 && lt.Minute == 0 && lt.Second == 0)
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", lt.Day, lt.Month, lt.Year);
    else
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d %02d:%02d:%02d", lt.Day, lt.Month,
                      lt.Year, lt.Hour, lt.Minute, lt.Second);
    return buffer;
}

void RemoveFileQuietly(const std::string& path) {
    // The error_code overload reports a failure here instead of throwing it, and the code is then
    // dropped, so callers do not learn whether the file went.
    std::error_code ec;
    std::filesystem::remove(NativePath(path), ec);
}

std::int64_t CurrentTime() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

TDosDateTime ToDosDateTime(std::int64_t secondsSinceEpoch) {
    TLocalTime lt = ToLocalTime(secondsSinceEpoch);
    // The year field counts from 1980 in 7 bits, so earlier times become 1 January 1980 at 00:00,
    // and those after 2107 become that year's last moment, 23:59:58.
    if (lt.Year < 1980)
        return {0, (1 << 5) | 1};
    if (lt.Year > 2107)
        return {(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};
    // Seconds are held in steps of two to fit 5 bits: 13:45:31 gives 13, 45 and 15, which reads
    // back as 13:45:30.
    auto time = static_cast<std::uint16_t>((lt.Hour << 11) | (lt.Minute << 5) | (lt.Second / 2));
    auto date = static_cast<std::uint16_t>(((lt.Year - 1980) << 9) | (lt.Month << 5) | lt.Day);
    return {time, date};
}

int SeekOpenFile(std::FILE* file, std::int64_t offset, int whence) {
    // Cleared so that an errno left by an earlier call is not reported as this one's. A failure
    // that sets none becomes EIO, because 0 would mean success.
    errno = 0;
#ifdef _WIN32
    const int failed = ::_fseeki64(file, offset, whence);
#else
    const int failed = ::fseeko(file, static_cast<off_t>(offset), whence);
#endif
    return failed == 0 ? 0 : (errno != 0 ? errno : EIO);
}

std::optional<std::int64_t> TellOpenFile(std::FILE* file) {
#ifdef _WIN32
    const std::int64_t at = ::_ftelli64(file);
#else
    const std::int64_t at = ::ftello(file);
#endif
    if (at < 0)
        return std::nullopt;
    return at;
}

int FlushOpenFileToDisk(std::FILE* file) {
    errno = 0;
    // The stream's buffer has to reach the system first; the commit or fsync below covers only
    // what the system already holds.
    if (std::fflush(file) != 0)
        return errno != 0 ? errno : EIO;
#ifdef _WIN32
    const int failed = ::_commit(::_fileno(file));
#else
    const int failed = ::fsync(::fileno(file));
#endif
    return failed == 0 ? 0 : (errno != 0 ? errno : EIO);
}

std::string CreateTempFileBeside(const std::string& path) {
    errno = 0;
    std::optional<std::string> temp = TryCreateTempFileBeside(path);
    if (!temp)
        RaiseCannotCreate(path, errno != 0 ? errno : EIO);
    return *temp;
}

namespace {

// A full name is prefix, host, "-", process number, "-", random part and suffix, such as
// "~lisvert-desk1-4711-k3x9a0bq.tmp".
constexpr std::string_view kTempPrefix = "~lisvert-";
constexpr std::string_view kTempSuffix = ".tmp";
// Several machines may share this name, so RemoveLeftoverTempFiles does not accept it as proof
// that a file was made here.
constexpr std::string_view kUnknownHost = "unknown";
constexpr std::size_t kMaxHostLength = 24;
constexpr std::size_t kRandomLength = 8;
// How long a temporary file of another machine, or of a process number in use again, stays
// untouched before it counts as left over.
constexpr std::int64_t kLeftoverAge = 60 * 60;

bool IsLowerAlnum(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// This machine's name as temporary file names hold it.
const std::string& TempHostName() {
    // Worked out once, on first use; initialization of a local static is guarded against
    // concurrent threads.
    static const std::string host = [] {
        std::string name;
        for (char ch : system::HostName()) {
            if (ch >= 'A' && ch <= 'Z')
                ch = static_cast<char>(ch - 'A' + 'a');
            // Dropping all but letters and digits keeps "-" free as the separator between fields:
            // "My-PC_01" becomes "mypc01".
            if (IsLowerAlnum(ch) && name.size() < kMaxHostLength)
                name += ch;
        }
        return name.empty() ? std::string(kUnknownHost) : name;
    }();
    return host;
}

// Who made a file of the program's temporary naming.
struct TTempFileMaker {
    // Points into the name given to TempFileMaker, which must outlive it.
    std::string_view Host;
    std::uint32_t Pid = 0;
};

// The maker of the file of that name; nothing when the name is not of the program's temporary
// naming.
std::optional<TTempFileMaker> TempFileMaker(std::string_view name) {
    // Requires at least one character between prefix and suffix, which also keeps the length
    // subtraction below from wrapping.
    if (name.size() <= kTempPrefix.size() + kTempSuffix.size() ||
        name.substr(0, kTempPrefix.size()) != kTempPrefix ||
        name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
        return std::nullopt;
    name = name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    const std::size_t hostEnd = name.find('-');
    const std::size_t pidEnd =
        hostEnd == std::string_view::npos ? std::string_view::npos : name.find('-', hostEnd + 1);
    if (pidEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = name.substr(0, hostEnd);
    const std::string_view pid = name.substr(hostEnd + 1, pidEnd - hostEnd - 1);
    const std::string_view random = name.substr(pidEnd + 1);
    auto lowerAlnum = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), IsLowerAlnum);
    };
    TTempFileMaker maker{host, 0};
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), maker.Pid);
    // The number must use up its whole field, so "12x" is refused, as is one too large for 32
    // bits. The upper limit keeps it positive as a signed 32-bit value.
    if (host.empty() || host.size() > kMaxHostLength || !lowerAlnum(host) || pid.empty() ||
        error != std::errc() || end != pid.data() + pid.size() || maker.Pid == 0 ||
        maker.Pid > 0x7fffffffu || random.size() != kRandomLength || !lowerAlnum(random))
        return std::nullopt;
    return maker;
}

} // namespace

// Only makes up a name; it neither creates the file nor checks whether one is there.
std::string system::TempFilePathBeside(const std::string& path) {
    static std::mutex mutex;
    static std::mt19937_64 random(std::random_device{}() ^
                                  static_cast<std::uint64_t>(std::time(nullptr)));
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name =
        std::string(kTempPrefix) + TempHostName() + "-" + std::to_string(ProcessId()) + "-";
    {
        // The generator's state is shared by all threads, and each draw changes it.
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < kRandomLength; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
    }
    name += kTempSuffix;
    const std::string folder = FolderOf(path);
    // A bare file name has no folder; joining with a separator would move the temporary file to
    // the root.
    if (folder.empty())
        return name;
    // FolderOf leaves the separator on a root, so "/" must not get a second one.
    if (std::string_view(kSeparators).find(folder.back()) != std::string_view::npos)
        return folder + name;
    return folder + kSeparator + name;
}

void RemoveLeftoverTempFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(NativePath(folder.empty() ? "." : folder), error);
    // An error, whether from opening the folder or from stepping on, ends the sweep quietly.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = Utf8Path(it->path().filename());
        const std::optional<TTempFileMaker> maker = TempFileMaker(name);
        std::error_code statusError;
        // The status is that of the entry itself, so a symbolic link with a matching name is left
        // alone.
        if (!maker || !fs::is_regular_file(it->symlink_status(statusError)))
            continue;
        const std::string path = Utf8Path(it->path());
        // The process number means something only on the machine that gave it out, hence the host
        // comparison before asking whether it still runs.
        const bool endedHere = maker->Host == TempHostName() && maker->Host != kUnknownHost &&
                               !system::ProcessRunning(maker->Pid);
        const std::optional<std::int64_t> written = LastWriteTime(path);
        // Without a readable write time a file does not count as untouched, nor does one dated in
        // the future, whose age comes out negative. At exactly 3600 seconds it does.
        const bool untouched = written && CurrentTime() - *written >= kLeftoverAge;
        if (endedHere || untouched)
            RemoveFileQuietly(path);
    }
}

} // namespace lisvert::platform
