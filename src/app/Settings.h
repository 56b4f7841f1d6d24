#pragma once

#include "model/SenderProfile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lisvert {

// The INI settings file, held whole in memory: its sections, keys and the lines of a section
// without "=". Comments, blank lines and lines outside sections are dropped when it is read.
class TSettingsFile {
public:
    // Reads the file at path; a missing file reads as empty. Throws EFileError
    // (CannotOpenText) when it exists but cannot be read.
    static TSettingsFile Load(const std::string& path);
    // Reads the bytes of a settings file (Windows-1252, or UTF-8/UTF-16 with a byte-order mark).
    static TSettingsFile Parse(std::string_view bytes);

    // The value of key in section (both without regard to letter case), or def when absent.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // The value read as a signed decimal integer ("0x"/"0X" for hexadecimal); def when the key
    // is absent or its value is not such a number.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;

    // Changes key in place, or appends it to its section, or appends a new section. Line
    // breaks in the value are written as blanks.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The whole file in its encoding (with its byte-order mark, if it had one), CR LF lines.
    std::string Serialize() const;

private:
    enum class TEncoding { Ansi, Utf8, Utf16LE, Utf16BE };
    struct TLine {
        bool IsPair = false;
        std::string Key;
        std::string Value; // the value of a pair, or the whole text of another line
    };
    struct TSection {
        std::string Name;
        std::vector<TLine> Lines;
    };

    const TLine* FindLine(std::string_view section, std::string_view key) const;

    TEncoding Encoding_ = TEncoding::Ansi;
    std::vector<TSection> Sections_;
};

// Reads the settings file at path, sets the keys of section in the given order and writes the
// whole file again atomically; a path that is a symbolic link stays one, and the file it leads
// to is replaced (platform::WriteFileAtomically). Throws EFileError on a failed read or write;
// the file on disk is then unchanged.
void WriteSettingsKeys(const std::string& path, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& keys);

// The program's settings: one section, the last control reference used and the six keys of
// the sender profile.
inline constexpr std::string_view kSettingsSection = "Lisvert";
inline constexpr std::string_view kLastControlRefKey = "LastControlRef";
// The language of the program's texts: nl, fr or en (see Language.h).
inline constexpr std::string_view kLanguageKey = "Language";

struct TSenderSettingKey {
    std::string_view Key;
    TSenderField Field;
};
inline constexpr TSenderSettingKey kSenderSettingKeys[] = {
    {"SenderVatNumber", &TSenderProfile::ExpVatN}, {"SenderName", &TSenderProfile::ExpName},
    {"SenderStrt", &TSenderProfile::ExpStrt},      {"SenderCity", &TSenderProfile::ExpCity},
    {"SenderMail", &TSenderProfile::ExpMail},      {"SenderPhon", &TSenderProfile::ExpPhon},
};

// The settings key of a sender profile field.
std::string_view SenderSettingKey(TSenderField field);

} // namespace lisvert
