#pragma once

#include "input/ReaderContext.h"

#include <iosfwd>

namespace lisvert {

// Reads an XML listing from a stream positioned at its first byte. True when at least one
// listing element was read.
bool ReadXmlListing(std::istream& in, TReaderContext& ctx);

} // namespace lisvert
