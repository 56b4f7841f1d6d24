/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 bytes, and folds, compares, cuts and checks
 * UTF-8 text. NextCodePoint is the shared decoder: the loops here hand it a byte offset by
 * reference and rely on its moving that offset forward, and they must call it with the offset
 * inside the text. It turns a malformed byte into a character instead of failing; the checks
 * recognise such a byte by its advance of one. AppendUtf8 is the encoder at the other end. No
 * state is kept between calls.
 */
#include "model/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace lisvert {

namespace {

// Code points of the bytes 0x80 to 0x9F; the unassigned ones keep their C1 control codes.
constexpr std::array<char32_t, 32> kHighC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighC1[byte - 0x80];
    return byte;
}

// The small letters of Latin-1 lie 32 above their capitals: U+00E9 becomes U+00C9. U+00F7, the
// division sign, is left out because 32 below it stands the multiplication sign. U+00FF has its
// capital outside Latin-1, at U+0178, and sharp s (U+00DF) lies below the range and stays.
char32_t FoldCodePoint(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    return c;
}

} // namespace

// The lead byte holds the top bits and each following byte six more: U+20AC gives E2 82 AC.
// Surrogates and codes above U+10FFFF are not checked here, so a caller has to keep them out, as
// DecodeUtf16 does.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void AppendCp1252Char(std::string& out, unsigned char byte) {
    AppendUtf8(out, Cp1252CodePoint(byte));
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    // ASCII, which most fields are, is the same in both: copied up to the first byte that is not.
    auto high = std::find_if(bytes.begin(), bytes.end(),
                             [](char b) { return (static_cast<unsigned char>(b) & 0x80) != 0; });
    std::string out(bytes.begin(), high);
    if (high == bytes.end())
        return out;
    // One eighth extra is an estimate: a high byte grows to two or three bytes in UTF-8, and the
    // string grows further when there are many.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (auto it = high; it != bytes.end(); ++it) {
        auto byte = static_cast<unsigned char>(*it);
        if (byte < 0x80)
            out.push_back(*it);
        else
            AppendCp1252Char(out, byte);
    }
    return out;
}

int Cp1252ByteOf(char32_t c) {
    // In these two ranges code and byte are the same number. Codes U+0080 to U+009F must go
    // through the table: U+0081 is found there at index 1, U+0080 is not there and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighC1.size(); ++i)
        if (kHighC1[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            ++pos;
            continue;
        }
        // NextCodePoint moves pos on. A malformed byte from 0xA0 up comes back as the same byte: a
        // lone E9 is read as U+00E9 and written as E9.
        int mapped = Cp1252ByteOf(NextCodePoint(text, pos));
        out.push_back(mapped < 0 ? '?' : static_cast<char>(mapped));
    }
    return out;
}

// Needs pos < text.size(), as the first byte is read without a check. For E2 82 AC, c goes from
// 0x2 to 0x82 to 0x20AC and pos moves by three.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = at(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    std::size_t len = 0;
    char32_t c = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, c = b0 & 0x07, min = 0x10000;
    }
    // A length of 0 means a byte that cannot lead: a continuation byte, or F8 and up. The size
    // test keeps the loop below from reading past the end of a sequence cut short.
    if (len == 0 || pos + len > text.size()) {
        ++pos;
        return b0;
    }
    for (std::size_t i = 1; i < len; ++i) {
        unsigned char b = at(pos + i);
        // Advancing by one lets the byte that broke the sequence be read afresh: C3 41 gives
        // U+00C3, then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below its minimum of 0x80), surrogates, and
    // codes beyond the last of Unicode.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return b0;
    }
    pos += len;
    return c;
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        NextCodePoint(text, pos);
    return count;
}

std::string CharSubstr(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t pos = 0;
    // Character positions become byte offsets by walking. Both loops stop at the end of the text,
    // so a count of npos takes the rest and begin is at most the size, where substr still works.
    for (std::size_t i = 0; i < start && pos < text.size(); ++i)
        NextCodePoint(text, pos);
    std::size_t begin = pos;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i)
        NextCodePoint(text, pos);
    return std::string(text.substr(begin, pos - begin));
}

// Bytes can be tested singly because those of a longer UTF-8 sequence are all 0x80 or higher. The
// result points into the caller's text and must not outlive it.
std::string_view TrimControl(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32)
        --e;
    return text.substr(b, e - b);
}

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out.push_back(byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 32)
                                                     : static_cast<char>(byte));
            ++pos;
            continue;
        }
        // A malformed byte is written as the two-byte form of its Latin-1 character, so the result
        // can be longer than the text.
        AppendUtf8(out, FoldCodePoint(NextCodePoint(text, pos)));
    }
    return out;
}

int CompareText(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            // The common case: plain ASCII codes.
            int fa = AsciiFolded(ca);
            int fb = AsciiFolded(cb);
            if (fa != fb)
                return fa < fb ? -1 : 1;
            ++i, ++j;
            continue;
        }
        // When either side is above ASCII, both are decoded, so that whole characters are
        // compared. A lone byte E9 therefore equals the well-formed U+00E9, and also U+00C9.
        char32_t fa = FoldCodePoint(NextCodePoint(a, i));
        char32_t fb = FoldCodePoint(NextCodePoint(b, j));
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 32);
    return out;
}

std::string VisibleText(std::string_view text) {
    auto visible = [](unsigned char byte) { return byte >= 0x20 && byte != 0x7F; };
    // Most texts need no change: copied as they are.
    if (std::all_of(text.begin(), text.end(),
                    [&](char ch) { return visible(static_cast<unsigned char>(ch)) && ch > 0; }))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    // value must be below 256, as its upper part indexes kHex; both calls below keep to that.
    auto escape = [&out](unsigned value) {
        constexpr char kHex[] = "0123456789ABCDEF";
        out += "\\x";
        out += kHex[value >> 4];
        out += kHex[value & 0xF];
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t before = pos;
        const auto lead = static_cast<unsigned char>(text[pos]);
        const char32_t c = NextCodePoint(text, pos);
        // A lone byte 85 and the well-formed U+0085 (C2 85) both come out as "\x85". The first is
        // caught here by its advance of one, the second by its code in the next test.
        if (lead >= 0x80 && pos - before == 1)
            escape(lead); // a byte of no well-formed sequence
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            escape(static_cast<unsigned>(c));
        else
            out.append(text, before, pos - before);
    }
    return out;
}

std::string QuotedText(std::string_view text) {
    return "\"" + VisibleText(text) + "\"";
}

bool IsAscii(std::string_view bytes) {
    // All bytes are ORed together, so a high bit set in one of them survives to the single test at
    // the end. memcpy reads a word at any alignment, and byte order does not matter to the mask.
    std::uint64_t high = 0;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        high |= word;
    }
    for (; at < bytes.size(); ++at)
        high |= static_cast<unsigned char>(bytes[at]);
    return (high & 0x8080808080808080u) == 0;
}

bool IsValidUtf8(std::string_view bytes) {
    return FirstInvalidUtf8(bytes) == bytes.size();
}

std::size_t FirstInvalidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t before = pos;
        auto lead = static_cast<unsigned char>(bytes[pos]);
        NextCodePoint(bytes, pos);
        // A well-formed sequence that starts above ASCII takes at least two bytes.
        if (lead >= 0x80 && pos - before == 1)
            return before;
    }
    return bytes.size();
}

bool AllDigits(std::string_view text) {
    // all_of is true for an empty range, so emptiness is tested apart.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    auto unit = [&](std::size_t at) -> char32_t {
        auto b0 = static_cast<unsigned char>(bytes[at]);
        auto b1 = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    while (i + 1 < bytes.size()) {
        char32_t c = unit(i);
        i += 2;
        // The second unit is consumed only when it is a low surrogate; otherwise it is decoded by
        // itself in the next round. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < bytes.size()) {
            char32_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // Catches a high surrogate without partner and a low one standing alone; a joined pair is
        // already above this range.
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
    std::string out;
    auto put = [&](char32_t u) {
        auto hi = static_cast<char>(u >> 8);
        auto lo = static_cast<char>(u & 0xFF);
        out.push_back(bigEndian ? hi : lo);
        out.push_back(bigEndian ? lo : hi);
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = NextCodePoint(text, pos);
        if (c >= 0x10000) {
            // Leaves at most 20 bits, ten for each half: U+1F600 becomes 0xF600, split into D83D
            // and DE00.
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

} // namespace lisvert
