#pragma once

#include <string>

namespace lisvert {

// Who submits the listings: VAT number (ten digits, no "BE"), name, street, postcode and town
// (four-character postcode directly followed by the town), e-mail address, phone number.
struct TSenderProfile {
    std::string ExpVatN;
    std::string ExpName;
    std::string ExpStrt;
    std::string ExpCity;
    std::string ExpMail;
    std::string ExpPhon;

    bool operator==(const TSenderProfile&) const = default;
};

} // namespace lisvert
