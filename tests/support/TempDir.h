#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lisvert::test {

// A fresh folder under the system's temporary folder, removed with everything in it. Paths are
// UTF-8 text, as everywhere in the program.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return Path_; }
    // Path of a file name inside the folder.
    std::string File(std::string_view name) const;
    // Writes bytes to a file inside the folder and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // The names of the files in the folder, sorted.
    std::vector<std::string> FileNames() const;

private:
    std::string Path_;
};

// The whole content of a file; throws when it cannot be read.
std::string ReadFile(const std::string& path);

// The shared folder of published schemas and service descriptions, or empty when absent: the
// folder named by the environment variable LISVERT_SHARED_DIR when it is set, else the one the
// build was configured with (CMake's LISVERT_SHARED_DIR, by default ../shared).
std::string SharedDir();

// SharedDir() for a test that cannot run without the folder and skips itself when it is empty.
// Such a test has "Published" in its name, so that ctest runs it apart from the others and shows
// it as skipped (lisvert_test's PUBLISHED in tests/CMakeLists.txt); another name is a failure.
std::string SharedDirForPublishedTest();

} // namespace lisvert::test
