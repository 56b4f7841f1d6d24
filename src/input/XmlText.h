#pragma once

#include "input/Refusal.h"
#include "model/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// How the XML listing reader gets text out of a listing: the encoding its first bytes tell,
// lines and columns for the places a refusal names, the options the parser reads with, and the
// text of elements and attributes as the reader uses it. Shared by the whole document's reading
// and the reading in pieces; not part of the input layer's interface.
namespace lisvert::xml {

// The blanks of XML: space, tab, CR and LF.
inline bool IsXmlSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// How the bytes of a listing are read as text.
struct TXmlEncoding {
    bool Utf8 = false;     // UTF-8; otherwise every byte is one Windows-1252 character
    bool Declared = false; // UTF-8 because the file says so, not only for want of a declaration
    std::size_t Bom = 0;   // the bytes of a UTF-8 byte-order mark in front, not part of the text
};

// The encoding a listing's first bytes tell. A UTF-8 byte-order mark is skipped. An XML
// declaration (after blanks and control characters) that names an encoding decides: UTF-8 when
// it names UTF-8 in any letter case, Windows-1252 for any other name. A declaration without an
// encoding means Windows-1252, or UTF-8 behind a byte-order mark. A file without a declaration
// is UTF-8, as XML has it.
TXmlEncoding EncodingOf(std::string_view bytes);

// Counts lines and columns over a listing's bytes, fed in order from its first byte: a line
// ends at LF, CR LF or a lone CR; a column is a character (a UTF-8 sequence, or a byte); the
// byte-order mark counts for nothing.
class TPlaceCounter {
public:
    explicit TPlaceCounter(const TXmlEncoding& encoding)
        : Utf8_(encoding.Utf8), Skip_(encoding.Bom) {}

    void Feed(std::string_view bytes) {
        const std::size_t skip = std::min(Skip_, bytes.size());
        Skip_ -= skip;
        for (char ch : bytes.substr(skip)) {
            if (ch == '\r' || (ch == '\n' && !AfterCr_)) {
                ++Line_;
                Column_ = 0;
            } else if (ch != '\n' && (!Utf8_ || (static_cast<unsigned char>(ch) & 0xC0) != 0x80)) {
                ++Column_;
            }
            AfterCr_ = ch == '\r';
        }
    }

    // The place of the byte that follows the bytes fed.
    std::string Place() const { return LinePlace(Line_, Column_ + 1); }

private:
    bool Utf8_;
    std::size_t Skip_;
    std::uint64_t Line_ = 1;
    std::uint64_t Column_ = 0;
    bool AfterCr_ = false;
};

// The place of the byte at offset in the listing that starts at start in the stream, counted
// over the bytes read again: the parser's copy of the text is no longer as the file has it.
// Nothing when the stream cannot go back.
std::optional<std::string> PlaceInStream(std::istream& in, std::istream::pos_type start,
                                         std::uint64_t offset, const TXmlEncoding& encoding);

// Comments, the XML declaration and processing instructions are skipped; references and line
// ends are left as written for ValueText. Document type declarations and text outside the
// document element are kept as nodes so that they can be refused.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_doctype | pugi::parse_embed_pcdata | pugi::parse_fragment;

// The one element at the top of a well-formed document without a document type declaration;
// a null node for anything else.
pugi::xml_node DocumentElement(const pugi::xml_document& doc);

// An element's or attribute's text as the reader uses it: blanks and control characters cut
// at both ends, CR LF and LF CR pairs removed, runs of blanks made one, then the predefined
// entities and character references decoded. Other references stay as written.
std::string ValueText(std::string_view raw);

// The text of an element: its character data and CDATA sections in document order (comments
// skipped), read by ValueText. Empty for a missing element.
std::string ElementText(pugi::xml_node element);

// Whether a name the parser read equals name without regard to letter case, as CompareText
// compares them. Byte for byte first: names are mostly written as they are looked for, and two
// ASCII letters that differ settle it.
inline bool IsName(const char* written, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto a = static_cast<unsigned char>(written[i]);
        const auto b = static_cast<unsigned char>(name[i]);
        if (a == b)
            continue;
        if (a >= 0x80 || b >= 0x80)
            return CompareText(written, name) == 0;
        if (AsciiFolded(a) != AsciiFolded(b))
            return false;
    }
    return written[name.size()] == '\0';
}

// The first child element whose name equals name without regard to letter case; a null node
// when there is none (also for a null parent).
pugi::xml_node Child(pugi::xml_node parent, const std::string& name);

// Child for each of names, in one walk over the children: the first child element of each
// name, or a null node. The names differ from each other, letter case aside.
template <std::size_t N>
std::array<pugi::xml_node, N> Children(pugi::xml_node parent,
                                       const std::array<const std::string*, N>& names) {
    std::array<pugi::xml_node, N> found{};
    std::size_t left = N;
    for (pugi::xml_node child = parent.first_child(); child && left > 0;
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && IsName(child.name(), *names[i])) {
                found[i] = child;
                --left;
                break;
            }
        }
    }
    return found;
}

// The first child that is an element; a null node when there is none.
pugi::xml_node FirstChildElement(pugi::xml_node parent);

// An attribute by name (letter case ignored), read by ValueText; one blank when written with an
// empty value, empty when missing.
std::string AttributeText(pugi::xml_node element, std::string_view name);

// An attribute by name, letter case ignored; a null attribute when there is none.
pugi::xml_attribute FindAttribute(pugi::xml_node element, std::string_view name);

// The part of a name up to and including its first ":", or empty.
std::string_view PrefixOf(std::string_view name);

// A name without its prefix.
inline std::string_view LocalName(std::string_view name) {
    return name.substr(PrefixOf(name).size());
}

} // namespace lisvert::xml
