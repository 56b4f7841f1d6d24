#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace lisvert::test {

// Limits the size of every file this process writes, as a full disk would: a write beyond the
// limit fails with EFBIG (SIGXFSZ is ignored meanwhile). The old limit returns with the object.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit Saved_{};
    void (*SavedHandler_)(int) = nullptr;
};

// Runs action in a child process as an unprivileged user (as root, file permissions would not
// stop a write) and gives back the text it returns. Nothing when no such child can be made.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& action);

// Makes folder readable and searchable by everyone but writable by no one (its files stay
// readable), so that an unprivileged user can read but not create files there.
void MakeReadOnlyFolder(const std::string& folder);

// Every file in folder (not its subfolders) with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder);

} // namespace lisvert::test
