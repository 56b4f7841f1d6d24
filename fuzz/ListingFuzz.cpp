// A whole input file through the Open flow's reader: the bytes decide whether the fixed-record
// or the XML reader runs. The same bytes are then read a second time into the same model, as a
// second file of a batch would be, and the model is written as an INTERVAT document, which must
// be well-formed XML.
#include "input/ListingFile.h"
#include "model/Errors.h"
#include "output/IntervatDocument.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace lisvert;

void ReadOnce(const std::string& bytes, TReaderContext& ctx) {
    std::istringstream in(bytes);
    try {
        ReadListing(in, ctx);
    } catch (const EAmountRangeError&) {
        // Sums beyond the amount's range end the action with an error, by design.
    } catch (const EInvalidListing&) {
        // A refused file leaves nothing in the model, by design.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TDeclType declType = dtUnknown;
    TSenderProfile profile;
    TDeclList declList;
    TReaderContext ctx{declType, profile, declList, [](const std::string&) {}, [] { return true; }};
    ReadOnce(bytes, ctx);
    ReadOnce(bytes, ctx);
    if (declList.Count() == 0)
        return 0;

    TStringSink sink;
    try {
        WriteIntervatDocument({declType, declList, profile, 1, [](const std::string&) {}}, sink);
    } catch (const EAmountRangeError&) {
        return 0; // totals beyond the amount's range, as above
    }
    // pugixml accepts control characters that XML forbids; look for them first.
    for (char ch : sink.Bytes) {
        auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') {
            std::fprintf(stderr, "written document holds the control character %d\n", byte);
            std::abort();
        }
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(sink.Bytes.data(), sink.Bytes.size());
    if (!parsed) {
        std::fprintf(stderr, "written document is not well-formed: %s at %td\n",
                     parsed.description(), parsed.offset);
        std::abort();
    }
    return 0;
}
