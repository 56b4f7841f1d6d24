#pragma once

#include "model/DeclModel.h"

#include <cstdint>
#include <string>
#include <string_view>

// How a reader says why it refuses a file (EInvalidListing): a place, the field, the text found
// and what was expected, or a sentence about the whole file. In the user's language.
namespace lisvert {

// "record 12": the record's number in the file, the first being 1.
std::string RecordPlace(std::uint64_t record);
// "regel 7, kolom 12": a place in an XML file, both counted from 1.
std::string LinePlace(std::uint64_t line, std::uint64_t column);

// Refuses the file for one value: "<place>, <field>: "<found>" gevonden; verwacht: <expected>".
// found is shown with its control characters made visible.
[[noreturn]] void RefuseValue(std::string_view place, std::string_view field,
                              std::string_view found, std::string_view expected);

// What an amount field in cents must be, as a refusal says it.
std::string CentsAmountExpected();

// Refuses the file with a sentence about it, or about a place in it.
[[noreturn]] void RefuseFile(const std::string& sentence);

// Refuses a file of the listing type found (dtUnknown: none it tells) where the files read
// before are of the type in force: "een klantenlisting, terwijl de geopende bestanden een
// intracommunautaire opgave zijn".
[[noreturn]] void RefuseListingType(TDeclType found, TDeclType inForce);

} // namespace lisvert
