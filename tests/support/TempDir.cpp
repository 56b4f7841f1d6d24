#include "support/TempDir.h"

#include <gtest/gtest.h>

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
    fs::path dir = LISVERT_SHARED_DIR;
    if (const char* env = std::getenv("LISVERT_SHARED_DIR"); env && *env)
        dir = env;
    std::error_code ec;
    return fs::is_directory(dir, ec) ? fs::canonical(dir, ec).string() : std::string();
}

std::string SharedDirForPublishedTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test && std::string_view(test->name()).find("Published") == std::string_view::npos)
        ADD_FAILURE() << test->name() << " reads the shared folder: its name must hold "
                      << "\"Published\" so that ctest shows it as skipped without the folder";
    return SharedDir();
}

} // namespace lisvert::test
