#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lisvert {

// Who submits the listings: the representative named in the submission's header.
struct TSenderProfile {
    std::string ExpVatN; // VAT number, ten digits without "BE", dots or blanks
    std::string ExpName; // name
    std::string ExpStrt; // street and number
    std::string ExpCity; // postcode-and-town text (see CityPostcode)
    std::string ExpMail; // e-mail address
    std::string ExpPhon; // phone number

    bool operator==(const TSenderProfile&) const = default;
};

// One field of the sender profile.
using TSenderField = std::string TSenderProfile::*;

// The fields that keep the profile from being complete, in the order of the profile: a VAT
// number of fewer than ten characters, and an e-mail address or phone number that is blank.
// A profile is complete when this is empty: only then may declarations be stored.
std::vector<TSenderField> MissingSenderFields(const TSenderProfile& profile);
inline bool IsSenderDataComplete(const TSenderProfile& profile) {
    return MissingSenderFields(profile).empty();
}

// A postcode-and-town text (ExpCity, DclCity) holds the four-character postcode directly
// followed by the town.
inline constexpr std::size_t kPostcodeLength = 4;
// Its first four characters, as they stand.
std::string CityPostcode(std::string_view city);
// The town: the characters after the postcode (at most 32), cut of blanks at both ends.
std::string CityTown(std::string_view city);

} // namespace lisvert
