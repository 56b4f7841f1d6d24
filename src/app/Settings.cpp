/*
 * Turns the bytes of an INI file into sections and lines held as UTF-8 text, and turns them back
 * into bytes. Parse picks the encoding from the byte-order mark and remembers it, so that
 * Serialize can write the file back in the same form. FindLine is the one lookup under both the
 * reads and WriteString, so a changed key is the one read afterwards. Changes stay in memory until
 * the serialised bytes are written; WriteSettingsKeys runs that whole round of load, change and
 * write.
 */
#include "app/Settings.h"

#include "model/Numbers.h"
#include "model/Text.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>

namespace lisvert {

namespace {

// Hexadecimal digits are taken as a 32-bit pattern, so "0xFFFFFFFF" gives -1. A bare "0x" has no
// digits after it and goes to the decimal parser, as does text with a sign in front.
std::optional<std::int32_t> ParseSettingInteger(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t value = 0;
        std::string_view digits = text.substr(2);
        // Eight digits fill 32 bits. Leading zeros count too: "0x000000001" has nine digits and is
        // refused, which makes ReadInteger return its default.
        if (digits.size() > 8)
            return std::nullopt;
        for (char ch : digits) {
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(d);
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    return ParseDecimalInt32(text);
}

} // namespace

TSettingsFile TSettingsFile::Load(const std::string& path) {
    auto bytes = platform::ReadWholeFileIfExists(path);
    return bytes ? Parse(*bytes) : TSettingsFile();
}

TSettingsFile TSettingsFile::Parse(std::string_view bytes) {
    TSettingsFile file;
    std::string text;
    // The mark is cut off here, or it would stick to the first line and hide a "[" there. Without
    // a mark the bytes count as Windows-1252, even if they happen to be UTF-8.
    if (bytes.starts_with(kUtf8Bom)) {
        file.Encoding_ = TEncoding::Utf8;
        text = bytes.substr(kUtf8Bom.size());
    } else if (bytes.starts_with(kUtf16LeBom)) {
        file.Encoding_ = TEncoding::Utf16LE;
        text = DecodeUtf16(bytes.substr(kUtf16LeBom.size()), false);
    } else if (bytes.starts_with(kUtf16BeBom)) {
        file.Encoding_ = TEncoding::Utf16BE;
        text = DecodeUtf16(bytes.substr(kUtf16BeBom.size()), true);
    } else {
        text = Cp1252ToUtf8(bytes);
    }

    // Points into Sections_, which may move its elements when it grows; it is therefore set again
    // after each section added. Null until the first header, which is how lines before it are
    // dropped.
    TSection* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = TrimControl(std::string_view(text).substr(start, end - start));
        // CR, LF and the pair CR LF each end one line; CR must be tested first for the pair to
        // count once.
        start = end;
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;

        if (line.empty() || line.front() == ';')
            continue;
        // A lone "[" fails the second test, so the line has at least two characters here and the
        // length below cannot wrap around. A repeated name makes a second section.
        if (line.front() == '[' && line.back() == ']') {
            file.Sections_.push_back(
                {std::string(TrimControl(line.substr(1, line.size() - 2))), {}});
            current = &file.Sections_.back();
            continue;
        }
        if (!current)
            continue;
        // The first "=" divides the line: "a=b=c" is key "a" with value "b=c".
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            current->Lines.push_back({false, {}, std::string(line)});
        else
            current->Lines.push_back({true, std::string(TrimControl(line.substr(0, eq))),
                                      std::string(TrimControl(line.substr(eq + 1)))});
    }
    return file;
}

// The first match in file order wins, and a later section of the same name is still searched when
// an earlier one lacks the key. The pointer holds until a line or section is added.
const TSettingsFile::TLine* TSettingsFile::FindLine(std::string_view section,
                                                    std::string_view key) const {
    for (const TSection& s : Sections_) {
        if (CompareText(s.Name, section) != 0)
            continue;
        for (const TLine& line : s.Lines)
            if (line.IsPair && CompareText(line.Key, key) == 0)
                return &line;
    }
    return nullptr;
}

std::string TSettingsFile::ReadString(std::string_view section, std::string_view key,
                                      std::string_view def) const {
    // A key present with an empty value returns that empty value, not def.
    const TLine* line = FindLine(section, key);
    return line ? line->Value : std::string(def);
}

std::int32_t TSettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                        std::int32_t def) const {
    const TLine* line = FindLine(section, key);
    if (!line)
        return def;
    return ParseSettingInteger(line->Value).value_or(def);
}

void TSettingsFile::WriteString(std::string_view section, std::string_view key,
                                std::string_view text) {
    // A value is one line: a line break in it (a name taken from an input file may hold one)
    // would start lines of its own, even keys, when the file is read again.
    std::string value(text);
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    // The cast is sound because this method is not const, so the line belongs to a modifiable
    // object. The key keeps the spelling it has in the file.
    if (TLine* line = const_cast<TLine*>(FindLine(section, key))) {
        line->Value = std::move(value);
        return;
    }
    for (TSection& s : Sections_) {
        if (CompareText(s.Name, section) == 0) {
            s.Lines.push_back({true, std::string(key), std::move(value)});
            return;
        }
    }
    Sections_.push_back({std::string(section), {{true, std::string(key), std::move(value)}}});
}

std::string TSettingsFile::Serialize() const {
    std::string text;
    for (const TSection& s : Sections_) {
        text += '[';
        text += s.Name;
        text += "]\r\n";
        for (const TLine& line : s.Lines) {
            if (line.IsPair) {
                text += line.Key;
                text += '=';
            }
            text += line.Value;
            text += "\r\n";
        }
        // Parse skips blank lines, so these do not pile up over repeated saves.
        text += "\r\n";
    }
    switch (Encoding_) {
    case TEncoding::Utf8:
        return std::string(kUtf8Bom) + text;
    case TEncoding::Utf16LE:
        return std::string(kUtf16LeBom) + EncodeUtf16(text, false);
    case TEncoding::Utf16BE:
        return std::string(kUtf16BeBom) + EncodeUtf16(text, true);
    case TEncoding::Ansi:
        break;
    }
    return Utf8ToCp1252(text);
}

// Returns an empty view for a field that is not in the table.
std::string_view SenderSettingKey(TSenderField field) {
    for (const TSenderSettingKey& key : kSenderSettingKeys)
        if (key.Field == field)
            return key.Key;
    return {};
}

void WriteSettingsKeys(const std::string& path, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& keys) {
    // Loaded first so that the other sections and keys survive the rewrite. When keys repeats a
    // key, its last value stays.
    TSettingsFile file = TSettingsFile::Load(path);
    for (const auto& [key, value] : keys)
        file.WriteString(section, key, value);
    platform::WriteFileAtomically(path, file.Serialize());
}

} // namespace lisvert
