/*
 * Finds out how a listing's bytes are to be read, and turns parsed nodes and attributes into the
 * text the reader works with. The parser leaves references and line ends as written, so
 * ElementText and AttributeText hand raw text to ValueText, which trims, drops line-end pairs,
 * merges blanks and decodes references, in that order. The result of EncodingOf later steers
 * PlaceInStream, when an offset has to become a line and column. Child, FirstChildElement and
 * ElementText accept a null node and answer with a null node or empty text, so calls can be
 * chained without checks in between.
 */
#include "input/XmlText.h"

#include "model/Text.h"

#include <algorithm>
#include <utility>

// The text helpers of the XML listing reader (see XmlText.h); character and entity references
// are decoded here.
namespace lisvert::xml {

namespace {

// Decodes one reference starting at text[at] ("&"); gives its length, 0 when it is none of
// the five predefined entities or a character reference to a valid character.
std::size_t DecodeReference(std::string_view text, std::size_t at, std::string& out) {
    // The longest reference decoded is a character reference with a few leading zeros.
    std::size_t semi = text.substr(0, at + 40).find(';', at + 1);
    // The search ends 39 characters behind the "&", so a text full of lone ampersands is not
    // scanned to its end for each of them.
    if (semi == std::string_view::npos)
        return 0;
    std::string_view name = text.substr(at + 1, semi - at - 1);
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"amp", '&'}, {"apos", '\''}};
    for (auto [entity, ch] : kEntities) {
        if (name == entity) {
            out.push_back(ch);
            return semi - at + 1;
        }
    }
    if (name.size() < 2 || name[0] != '#')
        return 0;
    // For "&#8364;" the name is "#8364", the digits build up 8364 and the result is 7, the length
    // with "&" and ";". A capital X does not start a hexadecimal number: it fails below as a
    // digit.
    bool hex = name[1] == 'x';
    std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    char32_t code = 0;
    for (char ch : digits) {
        int digit = -1;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (hex && ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (hex && ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        if (digit < 0)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        // Checking after each digit keeps code far from the 32-bit limit, however many digits
        // follow.
        if (code > 0x10FFFF)
            return 0;
    }
    // Zero and the UTF-16 surrogates stand for no character. Nothing has been appended to out yet,
    // so the caller can copy the reference as written.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    AppendUtf8(out, code);
    return semi - at + 1;
}

// Replaces every occurrence of pair, left to right, by nothing.
void RemoveAll(std::string& text, std::string_view pair) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // The search resumes behind the removed pair, so characters that meet through a removal are
    // not taken for a new pair.
    for (std::size_t at = text.find(pair); at != std::string::npos;
         from = at + pair.size(), at = text.find(pair, from))
        out.append(text, from, at - from);
    out.append(text, from);
    text = std::move(out);
}

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

} // namespace

TXmlEncoding EncodingOf(std::string_view bytes) {
    TXmlEncoding encoding;
    if (bytes.starts_with(kUtf8Bom))
        encoding.Bom = kUtf8Bom.size();
    std::size_t start = encoding.Bom;
    while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) <= 32)
        ++start;
    // The blank after "<?xml" keeps an instruction such as "<?xml-stylesheet" from passing for the
    // declaration. It also puts the "?>" found below behind start + 5, so the length of decl
    // cannot wrap.
    if (bytes.substr(start, 5) != "<?xml" || start + 5 >= bytes.size() ||
        !IsXmlSpace(bytes[start + 5])) {
        encoding.Utf8 = true;
        encoding.Declared = encoding.Bom != 0;
        return encoding;
    }
    encoding.Utf8 = encoding.Declared = encoding.Bom != 0;
    std::size_t end = bytes.find("?>", start);
    if (end == std::string_view::npos)
        return encoding;
    std::string_view decl = bytes.substr(start + 5, end - start - 5);
    constexpr std::string_view kEncoding = "encoding";
    for (std::size_t at = decl.find(kEncoding); at != std::string_view::npos;
         at = decl.find(kEncoding, at + 1)) {
        // Without a blank in front, the match is the tail of a longer name and the search goes on.
        if (at == 0 || !IsXmlSpace(decl[at - 1]))
            continue;
        std::size_t i = at + kEncoding.size();
        while (i < decl.size() && IsXmlSpace(decl[i]))
            ++i;
        if (i == decl.size() || decl[i] != '=')
            continue;
        ++i;
        while (i < decl.size() && IsXmlSpace(decl[i]))
            ++i;
        if (i == decl.size() || (decl[i] != '"' && decl[i] != '\''))
            continue;
        std::size_t close = decl.find(decl[i], i + 1);
        if (close == std::string_view::npos)
            return encoding;
        // A named encoding overrides the byte-order mark: "utf-8" makes both flags true,
        // "ISO-8859-1" makes both false even behind a mark.
        encoding.Utf8 = encoding.Declared =
            AsciiUpper(decl.substr(i + 1, close - i - 1)) == "UTF-8";
        return encoding;
    }
    return encoding;
}

std::optional<std::string> PlaceInStream(std::istream& in, std::istream::pos_type start,
                                         std::uint64_t offset, const TXmlEncoding& encoding) {
    if (start == std::istream::pos_type(-1))
        return std::nullopt;
    // An earlier read may have left the stream failed at its end, and seekg does not move a stream
    // whose fail flag is set.
    in.clear();
    if (!in.seekg(start))
        return std::nullopt;
    TPlaceCounter counter(encoding);
    std::string block(std::size_t{1} << 16, '\0');
    while (offset > 0) {
        const auto want =
            static_cast<std::streamsize>(std::min<std::uint64_t>(block.size(), offset));
        in.read(block.data(), want);
        const auto got = static_cast<std::size_t>(in.gcount());
        // When the stream ends before offset, the place given is the one after the last byte read.
        if (got == 0)
            break;
        counter.Feed(std::string_view(block).substr(0, got));
        offset -= got;
    }
    return counter.Place();
}

pugi::xml_node DocumentElement(const pugi::xml_document& doc) {
    pugi::xml_node root;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        // The walk goes on past the root, because a second element or stray text behind it also
        // makes the answer a null node.
        if (node.type() != pugi::node_element || root)
            return {};
        root = node;
    }
    return root;
}

std::string ValueText(std::string_view raw) {
    const std::string_view trimmed = TrimControl(raw);
    // Most values are done once trimmed: no line break, no run of blanks, no reference.
    const bool done = std::none_of(trimmed.begin(), trimmed.end(), [prev = '\0'](char ch) mutable {
        const bool stop = ch == '\r' || ch == '\n' || ch == '&' || (ch == ' ' && prev == ' ');
        prev = ch;
        return stop;
    });
    if (done)
        return std::string(trimmed);
    std::string text(trimmed);
    // Pairs go before runs of blanks, since removing one can create a run: "A \r\n B" becomes "A
    // B" and then "A B". A lone CR or LF stays in the text.
    if (text.find_first_of("\r\n") != std::string::npos) {
        RemoveAll(text, "\r\n");
        RemoveAll(text, "\n\r");
    }
    if (text.find("  ") != std::string::npos) {
        std::string out;
        out.reserve(text.size());
        for (char ch : text)
            if (ch != ' ' || out.empty() || out.back() != ' ')
                out.push_back(ch);
        text = std::move(out);
    }
    if (text.find('&') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    // Decoding comes last so that blanks written as references survive: "A&#32;&#32;B" keeps both.
    // What was decoded is not scanned again, so "&amp;lt;" gives "&lt;" and not "<".
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = text[i] == '&' ? DecodeReference(text, i, out) : 0;
        if (length == 0)
            out.push_back(text[i++]);
        else
            i += length;
    }
    return out;
}

std::string ElementText(pugi::xml_node element) {
    if (!element)
        return {};
    // The parser keeps leading character data in the element itself.
    std::string_view embedded = element.value();
    pugi::xml_node piece = element.first_child();
    while (piece && !IsText(piece))
        piece = piece.next_sibling();
    // Without separate text pieces the embedded value is used directly, which spares a joined
    // copy.
    if (!piece)
        return ValueText(embedded);
    std::string raw(embedded);
    for (; piece; piece = piece.next_sibling()) {
        if (piece.type() == pugi::node_pcdata) {
            raw += piece.value();
        } else if (piece.type() == pugi::node_cdata) {
            // CDATA is literal: protect its ampersands from reference decoding.
            for (char ch : std::string_view(piece.value())) {
                // A CDATA "&lt;" goes in as "&amp;lt;" and comes out of ValueText as "&lt;", as
                // written.
                if (ch == '&')
                    raw.append("&amp;");
                else
                    raw.push_back(ch);
            }
        }
    }
    return ValueText(raw);
}

pugi::xml_node Child(pugi::xml_node parent, const std::string& name) {
    return Children<1>(parent, {&name})[0];
}

pugi::xml_node FirstChildElement(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

std::string AttributeText(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_attribute attr : element.attributes()) {
        if (IsName(attr.name(), name)) {
            std::string_view raw = attr.value();
            // The blank tells an attribute with an empty value from a missing one; it bypasses
            // ValueText, which would trim it away.
            return raw.empty() ? std::string(" ") : ValueText(raw);
        }
    }
    return {};
}

pugi::xml_attribute FindAttribute(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_attribute attr : element.attributes())
        if (IsName(attr.name(), name))
            return attr;
    return {};
}

// "ns:Name" gives "ns:", colon included, so LocalName can cut by its size alone. The result points
// into name and must not outlive it.
std::string_view PrefixOf(std::string_view name) {
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon + 1);
}

} // namespace lisvert::xml
