// The document writer on models of growing size, into memory: its cost per client line.
#include "model/TextForms.h"
#include "output/IntervatDocument.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// Counts the bytes and keeps none of them.
class TCountingSink : public lisvert::TByteSink {
public:
    // Must add rather than assign: the writer may hand over the document in several pieces.
    void Write(std::string_view bytes) override { Size += bytes.size(); }
    std::size_t Size = 0;
};

// Puts one declaration with the given number of clients into list. The seed is fixed, so both the
// amounts and the size of the document repeat from run to run.
void FillModel(lisvert::TDeclList& list, std::int64_t clients, bool clientListing) {
    std::mt19937_64 random(11);
    lisvert::TDeclObj& decl = list.FindOrAddCode("20230403002237");
    decl.DclVatN = "0403002237";
    decl.DclName = "Brasserie S\u00e9gaert NV";
    decl.DclCity = "9000GENT";
    decl.DclPeri = clientListing ? "2023" : "342023";
    char vat[24];
    for (std::int64_t i = 0; i < clients; ++i) {
        // Steps of 7 keep the numbers distinct, so no two clients merge and the model holds as
        // many lines as asked: client 0 gets 0100000000, client 1 gets 0100000007.
        std::snprintf(vat, sizeof vat, "%010lld", static_cast<long long>(100000000 + i * 7));
        // From 250.00 to 1,000,249.99 euros.
        auto cents = static_cast<std::int64_t>(25000 + random() % 100000000);
        decl.Declaration.UpdateDetail(clientListing ? "BE" : "NL", vat,
                                      clientListing ? "" : "      ", clientListing ? "" : "L",
                                      lisvert::TMoney::FromCents(cents),
                                      lisvert::TMoney::FromCents(cents / 5));
    }
}

// The model is filled once outside the timed loop. The sink is new in each pass, so its size
// starts at zero and is that of one document.
void BM_WriteDocument(benchmark::State& state, bool clientListing) {
    lisvert::TDeclList list;
    FillModel(list, state.range(0), clientListing);
    lisvert::TSenderProfile sender{"0123456749",  "Fiduciaire",  "Rue de la Loi 16",
                                   "1000BRUSSEL", "info@fid.be", "+32 2 123 45 67"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        TCountingSink sink;
        lisvert::WriteIntervatDocument(
            {clientListing ? lisvert::dtVatList : lisvert::dtVatIntra, list, sender, 7, {}}, sink);
        bytes = sink.Size;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Every pass writes the same model, so the last pass's size times the passes gives the total.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
// The factor of 10 gives three sizes: 10,000, 100,000 and 1,000,000 clients.
BENCHMARK_CAPTURE(BM_WriteDocument, ClientListing, true)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteDocument, IntraListing, false)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

void BM_FormatCents(benchmark::State& state) {
    std::int64_t count = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lisvert::FormatCentsAsEuros(lisvert::TMoney::FromCount(count)));
        // A new value for each pass, so that the text cannot be worked out once and reused.
        count += 10007;
    }
}
BENCHMARK(BM_FormatCents);

} // namespace

BENCHMARK_MAIN();
