#pragma once

#include "input/ReaderContext.h"

#include <cstddef>
#include <iosfwd>

namespace lisvert {

// Reads an XML listing from a stream positioned at its first byte. True when at least one
// listing element was read.
// A large file is read in pieces (ReadXmlListingInPieces), any other one whole.
bool ReadXmlListing(std::istream& in, TReaderContext& ctx);

// The two ways of reading, for tests that compare them. The whole document's reading holds the
// file and its tree at once. Reading in pieces holds pieces of about pieceBytes; it sets decided
// to false, and leaves everything as it was, when the file is one it leaves to the whole
// document's reading (then its result means nothing).
bool ReadWholeXmlListing(std::istream& in, TReaderContext& ctx);
bool ReadXmlListingInPieces(std::istream& in, TReaderContext& ctx, std::size_t pieceBytes,
                            bool& decided);

} // namespace lisvert
