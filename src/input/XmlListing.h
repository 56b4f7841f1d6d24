#pragma once

#include "input/ReaderContext.h"

#include <cstddef>
#include <iosfwd>

namespace lisvert {

// Reads an XML listing from a stream positioned at its first byte. True when at least one
// listing element was read; false when the user declined the sender data at the first. A file
// that is not read exactly is refused (EInvalidListing) with its reason: where, and what was
// found and expected, or what is wrong with the whole file.
// A large file is read in pieces (ReadXmlListingInPieces), any other one whole.
bool ReadXmlListing(std::istream& in, TReaderContext& ctx);

// The two ways of reading, for tests that compare them; they read and refuse alike. The whole
// document's reading holds the file and its tree at once. Reading in pieces holds pieces of
// about pieceBytes; it sets decided to false, and leaves everything as it was, when the file is
// one it leaves to the whole document's reading (then its result means nothing): one that is
// not well-formed, has a document type declaration or text outside the document element.
bool ReadWholeXmlListing(std::istream& in, TReaderContext& ctx);
bool ReadXmlListingInPieces(std::istream& in, TReaderContext& ctx, std::size_t pieceBytes,
                            bool& decided);

} // namespace lisvert
