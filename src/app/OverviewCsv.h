#pragma once

#include "app/Overview.h"
#include "output/ByteSink.h"

#include <string>
#include <string_view>

namespace lisvert {

// The words of the export: column titles and values that are words. Dutch unless the window
// gives them in the user's language.
struct TOverviewWords {
    std::string DeclarantVat = "Btw-nummer aangever";
    std::string DeclarantName = "Naam aangever";
    std::string Period = "Periode";
    std::string ListingType = "Soort";
    std::string ClientVat = "Btw-nummer klant";
    std::string Turnover = "Omzet";
    std::string VatAmount = "Btw-bedrag";
    std::string Code = "Code";
    std::string Amount = "Bedrag";
    std::string CorrectingPeriod = "Verbeterde periode";
    std::string Included = "Opgenomen";
    std::string Problem = "Probleem";
    std::string ClientListing = "Klantenlisting";
    std::string IntraListing = "Intracommunautaire opgave";
    std::string Yes = "ja";
    std::string LeftOut = "nee, omzet onder 250,00";
    std::string Refused = "wordt geweigerd";
    std::string WorthALook = "nakijken";
    std::string Vies = "VIES";
    std::string ViesName = "Naam volgens VIES";
    std::string ViesValid = "geldig";
    std::string ViesInvalid = "niet geldig";
    std::string ViesNotAnswered = "geen antwoord";
    std::string ViesNotAskable = "niet na te vragen";
};

// One CSV field: as it is, or between double quotes (inner ones doubled) when it holds a
// semicolon, a double quote or a line break.
std::string CsvField(std::string_view text);

// An amount held in cents, in euros with a decimal comma and no grouping, as the export writes
// it whatever the language: "1234567,89".
std::string CsvEuros(TMoney cents);

// The overview as a CSV file that spreadsheet programs with Belgian settings open as it is:
// UTF-8 with a byte-order mark, semicolons between fields, CR LF after every line, amounts
// with a decimal comma and no thousands separator. A title line, then one line per client with
// its declaration's fields repeated (a declaration without clients gets one line of its own);
// every declaration and client, in the overview's order, whatever the search hides. When the
// session holds VIES answers about the clients, two columns more give each client's answer and
// the name VIES gave.
void WriteOverviewCsv(const TOverview& overview, const TOverviewWords& words, TByteSink& sink);

} // namespace lisvert
