/*
 * Builds the sentences of a refusal and throws them as EInvalidListing. A caller makes the place
 * first, with RecordPlace or LinePlace, and hands it on as ready text; RefuseListingType only
 * picks a sentence and throws through RefuseFile.
 */
#include "input/Refusal.h"

#include "model/Errors.h"
#include "model/Text.h"
#include "model/Tr.h"

namespace lisvert {

std::string RecordPlace(std::uint64_t record) {
    return FormatText(Tr("Input", "record %1"), {std::to_string(record)});
}

std::string LinePlace(std::uint64_t line, std::uint64_t column) {
    return FormatText(Tr("Input", "regel %1, kolom %2"),
                      {std::to_string(line), std::to_string(column)});
}

void RefuseValue(std::string_view place, std::string_view field, std::string_view found,
                 std::string_view expected) {
    // Only found goes through QuotedText; place, field and expected are inserted as given.
    throw EInvalidListing(FormatText(Tr("Input", "%1, %2: %3 gevonden; verwacht: %4"),
                                     {place, field, QuotedText(found), expected}));
}

// An overpunch puts digit and sign in the last character: } is 0 and J to R are 1 to 9, all
// negative, so 12J means -121 cents.
std::string CentsAmountExpected() {
    return Tr("Input", "een bedrag in cent: cijfers, met een minteken of als laatste teken een "
                       "negatief overpunch-teken (} of J tot R)");
}

void RefuseFile(const std::string& sentence) {
    throw EInvalidListing(sentence);
}

void RefuseListingType(TDeclType found, TDeclType inForce) {
    if (found == dtVatList)
        RefuseFile(Tr("Input", "een klantenlisting, terwijl de geopende bestanden een "
                               "intracommunautaire opgave zijn"));
    if (found == dtVatIntra)
        RefuseFile(Tr("Input", "een intracommunautaire opgave, terwijl de geopende bestanden "
                               "een klantenlisting zijn"));
    // Reached only when found is neither type, as RefuseFile does not return; here alone inForce
    // picks the sentence.
    RefuseFile(inForce == dtVatList
                   ? Tr("Input", "geen klantenlisting, terwijl de geopende bestanden "
                                 "klantenlistings zijn")
                   : Tr("Input", "geen intracommunautaire opgave, terwijl de geopende bestanden "
                                 "intracommunautaire opgaven zijn"));
}

} // namespace lisvert
