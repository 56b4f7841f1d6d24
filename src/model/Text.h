#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text in memory is UTF-8. Files use Windows-1252; positions and lengths count characters.
namespace lisvert {

// Decodes Windows-1252 bytes to UTF-8. Every byte maps to one character (the five unassigned
// bytes to U+0081, U+008D, U+008F, U+0090, U+009D), so decoding never fails and round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// Appends the UTF-8 form of one Windows-1252 byte to out.
void AppendCp1252Char(std::string& out, unsigned char byte);

// Encodes UTF-8 text as Windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string Utf8ToCp1252(std::string_view text);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int Cp1252ByteOf(char32_t codePoint);

// Decodes the code point at pos and advances pos. A malformed sequence yields its first byte
// as a Latin-1 character and advances by one, so every byte string can be walked.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Number of characters (code points) in UTF-8 text.
std::size_t CharCount(std::string_view text);

// Up to count characters starting at character index start (0-based); empty when start lies
// beyond the end.
std::string CharSubstr(std::string_view text, std::size_t start,
                       std::size_t count = std::string_view::npos);

// Text from a file as it may be shown in a message, a list or an export: every control
// character (U+0000 to U+001F, U+007F to U+009F) written visibly as "\x" and two hex digits,
// so that no byte of a file reaches a terminal or a window as a control. Malformed UTF-8 bytes
// are shown the same way.
std::string VisibleText(std::string_view text);

// VisibleText in double quotes.
std::string QuotedText(std::string_view text);

// Removes leading and trailing characters with codes up to 32 (blanks and control characters).
std::string_view TrimControl(std::string_view text);

// Upper-cases ASCII and Latin-1 letters; other characters stay as they are.
std::string FoldCase(std::string_view text);

// Case-insensitive comparison: <0, 0, >0 by code point of the folded texts, a prefix first.
int CompareText(std::string_view a, std::string_view b);
// An ASCII code as CompareText folds it: a to z as A to Z.
inline int AsciiFolded(unsigned char c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

// Upper-cases only the ASCII letters a to z.
std::string AsciiUpper(std::string_view text);

// True when no byte is above ASCII. Eight bytes at a time: most texts of a listing are ASCII.
bool IsAscii(std::string_view bytes);

// True when every byte belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view bytes);

// The offset of the first byte that belongs to no well-formed UTF-8 sequence; the size when
// there is none.
std::size_t FirstInvalidUtf8(std::string_view bytes);

// True for a text of one or more ASCII digits and nothing else.
bool AllDigits(std::string_view text);

// The byte-order marks of UTF-8, UTF-16 little-endian and UTF-16 big-endian.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// UTF-16 bytes (without byte-order mark) to UTF-8. A surrogate without its partner becomes
// U+FFFD; an odd last byte is dropped.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian);
// UTF-8 text to UTF-16 bytes (without byte-order mark), characters above U+FFFF as pairs.
std::string EncodeUtf16(std::string_view text, bool bigEndian);

} // namespace lisvert
