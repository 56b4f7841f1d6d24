/*
 * Resolves, reads, writes and replaces files through direct system calls, and answers questions
 * about the process, its user and the machine. A whole-file write first follows links to the real
 * target, fills a temporary file in the same folder, and renames it over the target only when its
 * bytes and permissions are in place. The exclusive creation loop for temporary files serves both
 * that write and callers who fill the file themselves and then rename it. Failures come back as an
 * error number, an empty result or errno, or are raised under the path the caller gave.
 */
#include "platform/Platform.h"
#include "platform/PlatformSystem.h"

#include "model/Errors.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// The calls as POSIX systems (Linux) make them.

namespace fs = std::filesystem;

namespace lisvert::platform {

std::filesystem::path NativePath(const std::string& path) {
    return path;
}

std::string Utf8Path(const std::filesystem::path& path) {
    return path.string();
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
    // The test also covers argc 0, where argv + 1 would lie past argv + argc and make a reversed
    // range.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void UseUtf8Console() {}

void UseParentConsole() {}

std::string SystemLocaleName() {
    // The first variable with text wins, and one set to "" counts as unset: LC_ALL="" with
    // LANG="fr_BE.UTF-8" gives "fr_BE.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

std::string SetupInstallFolder() {
    return {};
}

std::string ExecutablePath() {
    // With ec the call does not throw, so an unreadable link gives "".
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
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
        // The strings that entry points to lie in this buffer, so pw_dir must be copied into home
        // before the buffer goes out of scope.
        std::string buffer(16384, '\0');
        // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null,
        // hence both tests.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            absolute(found->pw_dir))
            home = found->pw_dir;
    }
    if (home.empty())
        return {};
    // "/home/me" gives "/home/me/.config", and a home of "/" gives "/.config" without a doubled
    // slash.
    return home + (home.back() == '/' ? ".config" : "/.config");
}

int system::MakeFolder(const std::string& folder) {
    return ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
}

std::uint32_t system::ProcessId() {
    return static_cast<std::uint32_t>(::getpid());
}

bool system::ProcessRunning(std::uint32_t pid) {
    // Signal 0 only asks whether the process exists; one of another user's is not ours to signal.
    if (pid == 0 || pid > 0x7fffffffu)
        return false;
    // The range test above matters here: kill takes 0 and negative numbers as process groups, and
    // 0xffffffff would turn into -1, every process it may signal.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string system::HostName() {
    char name[256] = {};
    // One byte less than the array is offered, so the last zero stays and even a name cut short is
    // terminated.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

namespace {

// Creates a new file of the program's temporary naming beside path with the given permissions
// (less the umask), open for reading and writing; its descriptor, or -1 with errno set.
int CreateTempFile(const std::string& path, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = system::TempFilePathBeside(path);
        // O_EXCL makes the check and the creation one step: a name taken by another process, or by
        // a link, fails with EEXIST and the loop draws a new one. Other errors would recur under
        // any name, so they end the loop at once.
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::string CanonicalPath(const std::string& path) {
    std::error_code ec;
    fs::path result = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? AbsolutePath(path) : result.string();
}

std::string PathCompareKey(const std::string& path) {
    return path;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    // Works on the text alone: "/a/link/../b" becomes "/a/b", even where link leads to another
    // folder.
    return ec ? path : result.lexically_normal().string();
}

std::optional<std::int64_t> LastWriteTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

std::optional<std::int64_t> SearchedLastWriteTime(const std::string& path) {
    return LastWriteTime(path);
}

TLocalTime ToLocalTime(std::int64_t secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<std::string> ReadWholeFileIfExists(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as nothing; a refused permission, for one, is raised.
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
            // Kept before close, which may set errno itself.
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

std::string FollowLinks(const std::string& path) {
    // As many links as the system itself follows in one path.
    constexpr int kMaxLinks = 40;
    std::string file = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        // An end that does not exist is a valid answer too, since a write can create it there.
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return file;
        if (links == kMaxLinks)
            RaiseCannotCreate(path, ELOOP);
        std::error_code ec;
        const std::string target = fs::read_symlink(file, ec).string();
        if (ec)
            RaiseCannotCreate(path, ec.value());
        if (target.empty())
            RaiseCannotCreate(path, ENOENT);
        // Not made lexically normal: ".." after a linked folder is the system's to resolve.
        const std::string folder = FolderOf(file);
        // "/etc/app.conf" linking to "conf/app.conf" leads to "/etc/conf/app.conf". A bare link
        // name has no folder, so its target stays relative to the current one.
        if (target.front() == '/' || folder.empty())
            file = target;
        else
            file = folder + (folder.back() == '/' ? "" : "/") + target;
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // Errors name path, the file the user knows; the work is done on the file it leads to.
    const std::string file = FollowLinks(path);
    std::string tmp;
    int fd = CreateTempFile(file, 0600, tmp);
    if (fd < 0)
        RaiseCannotCreate(path, errno);
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tmp.c_str());
        RaiseCannotCreate(path, error);
    };
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    // The mask drops the file type bits: 0100640 becomes 0640. fchmod ignores the umask, so 0644
    // is exact.
    mode_t mode = ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0)
        fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a power failure could leave the name on a file whose bytes
    // never reached the disk.
    if (::fsync(fd) != 0)
        fail(errno);
    // fail is not used from here on, as it would close the descriptor a second time.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(tmp.c_str());
        RaiseCannotCreate(path, error);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int error = errno;
        ::unlink(tmp.c_str());
        RaiseCannotCreate(path, error);
    }
}

std::optional<std::uint32_t> DosFileAttributes(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Mode 0644 gives 0x20, mode 0444 gives 0x21.
    std::uint32_t attributes = 0x20;
    if ((st.st_mode & S_IWUSR) == 0)
        attributes |= 0x01;
    return attributes;
}

bool PathExists(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, so a link to nothing counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> TryCreateTempFileBeside(const std::string& path) {
    std::string name;
    int fd = CreateTempFile(path, PathExists(path) ? 0600 : 0666, name);
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return name;
}

int ReplaceFileByRename(const std::string& from, const std::string& to) {
    struct stat st {};
    // Permissions are set before the rename, so the file never stands at to with the temporary
    // ones.
    if (::stat(to.c_str(), &st) == 0 && ::chmod(from.c_str(), st.st_mode & 07777) != 0)
        return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool MoveFileIfFree(const std::string& from, const std::string& to) {
    // A second name made whole or not at all, where nothing is yet.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // A file system without hard links (FAT, some network shares).
    return !PathExists(to) && ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace lisvert::platform
