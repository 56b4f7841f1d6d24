#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace lisvert::test {

TTempDir::TTempDir() {
    std::string pattern = (fs::temp_directory_path() / "lisvert-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    Path_ = pattern;
}

TTempDir::~TTempDir() {
    std::error_code ec;
    // Give back write permission that a test may have taken away, then remove everything.
    for (auto it = fs::recursive_directory_iterator(Path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Path_, ec);
}

std::string TTempDir::File(std::string_view name) const {
    return (fs::path(Path_) / name).string();
}

std::string TTempDir::Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SharedDir() {
    std::error_code ec;
    if (const char* env = std::getenv("LISVERT_SHARED_DIR"); env && fs::is_directory(env, ec))
        return env;
    fs::path dir = LISVERT_SHARED_DIR;
    return fs::is_directory(dir, ec) ? fs::canonical(dir, ec).string() : std::string();
}

} // namespace lisvert::test
