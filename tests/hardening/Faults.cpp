/*
 * Makes writes fail on purpose, through a limit on file size or through missing permissions, and
 * reads a folder's files into a map. The size limit and the signal handling are state of the whole
 * process and last as long as one TFileSizeLimit object. The permission route takes two steps:
 * MakeReadOnlyFolder prepares a folder, then RunUnprivileged runs the action in a forked child and
 * brings its text back through a pipe.
 */
#include "hardening/Faults.h"

#include "model/Errors.h"
#include "support/TempDir.h"

#include <csignal>
#include <filesystem>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lisvert::test {

TFileSizeLimit::TFileSizeLimit(rlim_t bytes) {
    SavedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &Saved_);
    rlimit limited = Saved_;
    // Only the soft limit drops; the hard limit stays, so the destructor can raise it again
    // without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

TFileSizeLimit::~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved_);
    std::signal(SIGXFSZ, SavedHandler_);
}

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& action) {
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        // The user and group "nobody" of most systems.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        std::string text = action();
        ssize_t written = ::write(fds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 4);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    // Drain the pipe before waiting: a child whose text exceeds the pipe's capacity blocks in
    // write until someone reads.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

void MakeReadOnlyFolder(const std::string& folder) {
    // Every folder below the temporary folder down to it must be searchable for the user.
    const std::size_t top = fs::temp_directory_path().string().size();
    // Compares lengths, so folder must lie below the temporary folder: with /tmp and /tmp/a/b,
    // only /tmp/a is changed here.
    for (fs::path p = fs::path(folder).parent_path(); p.string().size() > top; p = p.parent_path())
        fs::permissions(p, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::others_read | fs::perms::group_read,
                        fs::perm_options::add);
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
}

std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadFile(entry.path().string());
    return files;
}

} // namespace lisvert::test
