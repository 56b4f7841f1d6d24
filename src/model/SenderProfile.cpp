/*
 * Finds the gaps in a sender profile and splits a postcode-and-town text by character position.
 * Gaps come back as member pointers, which reach the same field in any profile.
 */
#include "model/SenderProfile.h"

#include "model/Text.h"

namespace lisvert {

std::vector<TSenderField> MissingSenderFields(const TSenderProfile& profile) {
    std::vector<TSenderField> missing;
    if (CharCount(profile.ExpVatN) < 10)
        missing.push_back(&TSenderProfile::ExpVatN);
    if (TrimControl(profile.ExpMail).empty())
        missing.push_back(&TSenderProfile::ExpMail);
    if (TrimControl(profile.ExpPhon).empty())
        missing.push_back(&TSenderProfile::ExpPhon);
    return missing;
}

std::string CityPostcode(std::string_view city) {
    return CharSubstr(city, 0, kPostcodeLength);
}

std::string CityTown(std::string_view city) {
    // "9000 Gent" leaves " Gent" after the cut and "Gent" after trimming.
    return std::string(TrimControl(CharSubstr(city, kPostcodeLength, 32)));
}

} // namespace lisvert
