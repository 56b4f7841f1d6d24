/*
 * Gives tests a scratch folder that lives as long as its TTempDir object, and finds the shared
 * folder for tests that need it. Path_ is kept as UTF-8 text and is turned into a native path for
 * each file system call. Write passes its path through File, and that path can go straight to
 * ReadFile; both work in binary, so line ends stay as they were given.
 */
#include "support/TempDir.h"

#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace lisvert::test {

TTempDir::TTempDir() {
    // A name of six random letters and digits, as mkdtemp makes them; the folder is made only
    // when no other has that name.
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Static, so later folders in the same process continue one random sequence instead of seeding
    // again.
    static std::mt19937_64 random(std::random_device{}());
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "lisvert-test-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        std::error_code ec;
        // False both for a name already in use and for an error, so either leads to a new name;
        // after 100 attempts the constructor throws.
        if (fs::create_directory(base / name, ec)) {
            fs::permissions(base / name, fs::perms::owner_all, fs::perm_options::replace, ec);
            Path_ = platform::Utf8Path(base / name);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

std::vector<std::string> TTempDir::FileNames() const {
    std::vector<std::string> names;
    // Subfolders are listed too, but not what is in them. The iterator's order is unspecified,
    // hence the sort.
    for (const auto& entry : fs::directory_iterator(platform::NativePath(Path_)))
        names.push_back(platform::Utf8Path(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

TTempDir::~TTempDir() {
    // Errors go to ec because a destructor must not throw. The iterator enters a folder on the
    // increment, by which time that folder's permissions are restored.
    std::error_code ec;
    // Give back write permission that a test may have taken away, then remove everything.
    for (auto it = fs::recursive_directory_iterator(platform::NativePath(Path_), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(platform::NativePath(Path_), ec);
}

std::string TTempDir::File(std::string_view name) const {
    return platform::Utf8Path(platform::NativePath(Path_) /
                              platform::NativePath(std::string(name)));
}

std::string TTempDir::Write(std::string_view name, std::string_view bytes) const {
    std::string path = File(name);
    std::ofstream out(platform::NativePath(path), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // An empty file inserts nothing and sets failbit on text, yet str() still gives the empty
    // string.
    text << in.rdbuf();
    return text.str();
}

std::string SharedDir() {
    fs::path dir = LISVERT_SHARED_DIR;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("LISVERT_SHARED_DIR"); env && *env)
        dir = env;
    std::error_code ec;
    return fs::is_directory(dir, ec) ? fs::canonical(dir, ec).string() : std::string();
}

std::string SharedDirForPublishedTest() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no name to check. The failure is not fatal: the folder is
    // still returned and the test goes on.
    if (test && std::string_view(test->name()).find("Published") == std::string_view::npos)
        ADD_FAILURE() << test->name() << " reads the shared folder: its name must hold "
                      << "\"Published\" so that ctest shows it as skipped without the folder";
    return SharedDir();
}

} // namespace lisvert::test
