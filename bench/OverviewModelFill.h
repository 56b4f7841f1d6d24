#pragma once

// A large model for the overview's benchmarks, built in memory: declarants of one period,
// exactly that many clients spread over them in random order with valid Belgian VAT numbers (one in
// a thousand with wrong check digits, for the review to find), one client-listing client in ten
// under the threshold; intra-community customers from a few member states, some with a correcting
// period.
#include "model/DeclModel.h"

#include <cstdio>
#include <random>
#include <string>

namespace lisvert::bench {

inline void FillOverviewModel(TDeclList& list, TDeclType type, int declarants, int clients) {
    std::mt19937_64 random(20250101);
    const bool clientListing = type == dtVatList;
    const char* countries[] = {"NL", "DE", "FR", "LU", "IT", "AT", "ES", "PL"};
    char vat[24];
    for (int d = 0; d < declarants; ++d) {
        unsigned long long base = 4030022 + 97ULL * d;
        std::snprintf(vat, sizeof vat, "%08llu%02llu", base, 97 - base % 97);
        std::string period = clientListing ? "2024" : "342024";
        TDeclObj& decl = list.FindOrAddCode(period + vat);
        decl.DclVatN = vat;
        decl.DclName = "Declarant " + std::to_string(d + 1) + " NV";
        decl.DclStrt = "Korenmarkt 1";
        decl.DclCity = "9000Gent";
        decl.DclPeri = period;
    }
    // Until there are as many clients as asked: a number drawn twice adds to the client.
    for (int added = 0; added < clients;) {
        TDeclObj& decl = list.GetDeclaration(static_cast<int>(random() % declarants));
        const int before = decl.Declaration.Count();
        unsigned long long base = random() % 20000000; // first digit 0 or 1
        unsigned long long check = 97 - base % 97;
        if (random() % 1000 == 0)
            check = (check + 1) % 100;
        std::snprintf(vat, sizeof vat, "%08llu%02llu", base, check);
        long long cents = random() % 10 == 0 ? static_cast<long long>(random() % 25000)
                                             : 25000 + static_cast<long long>(random() % 100000000);
        if (clientListing)
            decl.Declaration.UpdateDetail("BE", vat, "", "", TMoney::FromCents(cents),
                                          TMoney::FromCents(cents * 21 / 100));
        else
            decl.Declaration.UpdateDetail(
                countries[random() % 8], vat + 1, random() % 10 == 0 ? "022024" : "",
                random() % 3 == 0 ? "S" : "L", TMoney(), TMoney::FromCents(cents));
        added += decl.Declaration.Count() - before;
    }
}

} // namespace lisvert::bench
