#include "input/XmlListing.h"

#include "input/Refusal.h"
#include "input/XmlListingReader.h"
#include "input/XmlText.h"
#include "model/Text.h"
#include "model/Tr.h"
#include "model/Tuning.h"

#include <pugixml.hpp>

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// The entry of the XML listing reader: which way a file is read (whole, or in pieces when it is
// large) and the reading of a whole document. The rest of the reader: XmlText.h (encodings,
// places, the text of elements and attributes), XmlListingReader.h (the two vocabularies'
// elements into the run state) and ChunkedXmlReader.cpp (a large file read in pieces).
namespace lisvert {

namespace {

using xml::EncodingOf;
using xml::IsXmlSpace;
using xml::kParseOptions;
using xml::LocalName;
using xml::PlaceInStream;
using xml::RefuseDocumentElement;
using xml::TPlaceCounter;
using xml::TXmlEncoding;
using xml::TXmlListingReader;
using xml::TypeOfRoot;

// Reads everything that is left in the stream: in one piece when the stream tells its size,
// in large blocks otherwise (or for what follows that size).
std::string ReadAll(std::istream& in) {
    std::string bytes;
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        in.seekg(start);
        if (in && end > start) {
            bytes.resize(static_cast<std::size_t>(end - start));
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    in.clear(in.rdstate() & ~std::ios::failbit);
    constexpr std::size_t kBlock = tuning::kReadBlockBytes;
    while (in && in.peek() != std::istream::traits_type::eof()) {
        std::size_t old = bytes.size();
        bytes.resize(old + kBlock);
        in.read(bytes.data() + old, static_cast<std::streamsize>(kBlock));
        bytes.resize(old + static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

// Refuses the file when its first bytes show a document element that is not a listing, so that
// a large XML file of another kind is refused without reading it whole. Otherwise (also when the
// first start tag lies further on, or behind a document type declaration) the whole file
// decides. The stream is left where it was.
void RefuseOtherDocument(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return;
    std::string head(std::size_t{1} << 16, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    in.seekg(start);

    const TXmlEncoding encoding = EncodingOf(head);
    std::string_view rest = std::string_view(head).substr(encoding.Bom);
    for (;;) {
        while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= 32)
            rest.remove_prefix(1);
        std::string_view close = rest.starts_with("<?")     ? "?>"
                                 : rest.starts_with("<!--") ? "-->"
                                                            : "";
        if (close.empty())
            break;
        std::size_t end = rest.find(close, 2);
        if (end == std::string_view::npos)
            return;
        rest.remove_prefix(end + close.size());
    }
    if (rest.size() < 2 || rest[0] != '<' || rest[1] == '!')
        return;
    std::size_t end = 1;
    while (end < rest.size() && static_cast<unsigned char>(rest[end]) > 32 && rest[end] != '/' &&
           rest[end] != '>')
        ++end;
    if (end == rest.size())
        return;
    const std::string_view name = rest.substr(1, end - 1);
    if (TypeOfRoot(LocalName(name)))
        return;
    TPlaceCounter counter(encoding);
    counter.Feed(std::string_view(head).substr(0, head.size() - rest.size()));
    RefuseDocumentElement(counter.Place(), encoding.Utf8 ? std::string(name) : Cp1252ToUtf8(name));
}

} // namespace

bool ReadXmlListing(std::istream& in, TReaderContext& ctx) {
    RefuseOtherDocument(in);
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        in.seekg(start);
        if (in && end - start >= static_cast<std::streamoff>(tuning::kXmlInPiecesFrom)) {
            bool decided = false;
            bool read = ReadXmlListingInPieces(in, ctx, tuning::kXmlPieceBytes, decided);
            if (decided)
                return read;
            // Read whole after all: the second pass of the progress.
            ctx.StartPass(1, 2);
            in.clear();
            in.seekg(start);
        }
    }
    in.clear();
    return ReadWholeXmlListing(in, ctx);
}

bool ReadWholeXmlListing(std::istream& in, TReaderContext& ctx) {
    const std::istream::pos_type start = in.tellg();
    std::string text = ReadAll(in);
    const TXmlEncoding encoding = EncodingOf(text);
    text.erase(0, encoding.Bom);

    // Checked as the file has it, before the text is converted and parsed.
    auto placeInText = [&](std::size_t offset) {
        TPlaceCounter counter({encoding.Utf8, false, 0});
        counter.Feed(std::string_view(text).substr(0, offset));
        return counter.Place();
    };
    if (encoding.Utf8 && !IsValidUtf8(text))
        RefuseFile(FormatText(
            encoding.Declared
                ? Tr("Input", "%1: het bestand is UTF-8 verklaard maar is geen geldige UTF-8")
                : Tr("Input", "%1: een bestand zonder XML-declaratie is UTF-8, maar dit is geen "
                              "geldige UTF-8"),
            {placeInText(FirstInvalidUtf8(text))}));
    // The parser would stop at a null byte as at the end of the text.
    if (std::size_t nul = text.find('\0'); nul != std::string::npos)
        RefuseFile(
            FormatText(Tr("Input", "%1: een NUL-teken, dat XML niet toelaat"), {placeInText(nul)}));
    // A well-formed document ends with ">" and blanks; the parser leaves the last byte out.
    std::size_t last = text.size();
    while (last > 0 && IsXmlSpace(text[last - 1]))
        --last;
    const bool endsWithTag = last > 0 && text[last - 1] == '>';
    const std::string trailingPlace = last > 0 && !endsWithTag ? placeInText(last - 1) : "";
    const bool converted = !encoding.Utf8 && !IsAscii(text);
    if (converted)
        text = Cp1252ToUtf8(text);

    // Places in the text once it is parsed: counted over the file read again, as the parser
    // writes into its text; in the text itself when the stream cannot go back.
    auto placeOf = [&](const char* at) {
        const auto offset = static_cast<std::size_t>(at - text.data());
        const std::size_t raw =
            encoding.Bom +
            (converted ? CharCount(std::string_view(text).substr(0, offset)) : offset);
        if (std::optional<std::string> place = PlaceInStream(in, start, raw, encoding))
            return *place;
        TPlaceCounter counter({true, false, 0});
        counter.Feed(std::string_view(text).substr(0, offset));
        return counter.Place();
    };

    // Parsed in place, without a copy. The parser never loads anything outside the text and
    // expands no entities of its own.
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed)
        RefuseFile(FormatText(Tr("Input", "%1: geen goedgevormde XML (%2)"),
                              {placeOf(text.data() + parsed.offset), parsed.description()}));
    pugi::xml_node root;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            if (root)
                RefuseFile(FormatText(Tr("Input", "%1: een tweede documentelement (%2)"),
                                      {placeOf(node.name() - 1), VisibleText(node.name())}));
            root = node;
            continue;
        }
        // A document type declaration or CDATA section from its "<", text from its first
        // character that is not a blank.
        const char* at = node.value();
        if (at < text.data() || at > text.data() + text.size())
            at = text.data();
        else if (node.type() == pugi::node_pcdata) {
            while (IsXmlSpace(*at))
                ++at;
        } else {
            while (at > text.data() && *at != '<')
                --at;
        }
        if (node.type() == pugi::node_doctype)
            RefuseFile(FormatText(
                Tr("Input", "%1: een documenttypedeclaratie (DOCTYPE), die niet aanvaard wordt"),
                {placeOf(at)}));
        RefuseFile(FormatText(Tr("Input", "%1: tekst buiten het documentelement"), {placeOf(at)}));
    }
    if (!root)
        RefuseFile(Tr("Input", "het bestand bevat geen documentelement"));
    if (!endsWithTag)
        RefuseFile(
            FormatText(Tr("Input", "%1: tekst buiten het documentelement"), {trailingPlace}));

    std::string_view name = root.name();
    std::optional<TDeclType> type = TypeOfRoot(LocalName(name));
    if (!type)
        RefuseDocumentElement(placeOf(root.name() - 1), name);
    if (ctx.DeclType != dtUnknown && ctx.DeclType != *type)
        RefuseListingType(*type, ctx.DeclType);
    ctx.DeclType = *type;
    TXmlListingReader reader(ctx, name);
    reader.SetPlaces(placeOf);
    return reader.Read(root);
}

} // namespace lisvert
