// The settings file: read arbitrary bytes, write one of the program's keys, read the result
// again. The key written must read back as written, every other key must keep its value, and
// reading and writing the file again must not change it.
//
// Input: one byte choosing the key, the value (up to the first NUL byte, Windows-1252), then
// the bytes of the settings file.
#include "app/Settings.h"
#include "model/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace lisvert;

constexpr std::string_view kKeys[] = {"SenderVatNumber", "SenderName", "SenderStrt",
                                      "SenderCity",      "SenderMail", "SenderPhon",
                                      "LastControlRef"};
// Other names a file may hold, looked up before and after the write.
constexpr std::string_view kOtherSections[] = {"Lisvert", "Other", "", "lisvert "};
constexpr std::string_view kOtherKeys[] = {"a", "Left", "", "SenderNam", "LastControlRef "};

[[noreturn]] void Fail(const char* what, std::string_view section, std::string_view key) {
    std::fprintf(stderr, "%s: [%.*s] %.*s\n", what, static_cast<int>(section.size()),
                 section.data(), static_cast<int>(key.size()), key.data());
    std::abort();
}

void ExpectSame(const TSettingsFile& before, const TSettingsFile& after, std::string_view section,
                std::string_view key) {
    const std::string_view kMissing = "\x01missing";
    if (before.ReadString(section, key, kMissing) != after.ReadString(section, key, kMissing))
        Fail("a key that was not written changed", section, key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view key = kKeys[data[0] % std::size(kKeys)];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view rawValue = rest.substr(0, nul);
    const std::string_view fileBytes =
        nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

    // Values come from the Sender Data dialog and from input files: any text. It reads back
    // without the blanks at its ends, and with its line breaks as blanks.
    const std::string value = Cp1252ToUtf8(rawValue);
    std::string expected = value;
    std::replace(expected.begin(), expected.end(), '\r', ' ');
    std::replace(expected.begin(), expected.end(), '\n', ' ');
    expected = TrimControl(expected);

    const TSettingsFile before = TSettingsFile::Parse(fileBytes);
    TSettingsFile changed = before;
    changed.WriteString(kSettingsSection, key, value);
    const std::string written = changed.Serialize();
    const TSettingsFile after = TSettingsFile::Parse(written);

    // A value of Windows-1252 characters survives every encoding the file may have.
    if (after.ReadString(kSettingsSection, key, "\x01missing") != expected)
        Fail("the written key does not read back", kSettingsSection, key);
    for (std::string_view other : kKeys)
        if (other != key)
            ExpectSame(before, after, kSettingsSection, other);
    for (std::string_view section : kOtherSections)
        for (std::string_view other : kOtherKeys)
            if (CompareText(section, kSettingsSection) != 0 || CompareText(other, key) != 0)
                ExpectSame(before, after, section, other);

    // Blanks at the ends of the written value are dropped on reading; from then on, reading and
    // writing again must not change the file.
    const std::string rewritten = after.Serialize();
    if (TSettingsFile::Parse(rewritten).Serialize() != rewritten)
        Fail("writing the file again changes it", kSettingsSection, key);
    return 0;
}
