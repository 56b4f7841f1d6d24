#include "input/XmlListing.h"

namespace lisvert {

// XML listings are not read yet: every such file counts as not a valid input file.
bool ReadXmlListing(std::istream& /*in*/, TReaderContext& /*ctx*/) {
    return false;
}

} // namespace lisvert
