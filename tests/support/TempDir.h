#pragma once

#include <string>
#include <string_view>

namespace lisvert::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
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

private:
    std::string Path_;
};

// The whole content of a file; throws when it cannot be read.
std::string ReadFile(const std::string& path);

// The shared folder of published schemas and service descriptions, or empty when absent.
std::string SharedDir();

} // namespace lisvert::test
