// The overview's core on a model of 10^6 clients: the review, the figures, an order by an
// amount, a search, the CSV export.
#include "OverviewModelFill.h"

#include "app/Overview.h"
#include "app/OverviewCsv.h"
#include "check/ModelCheck.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lisvert;

const TSenderProfile kSender{"0123456749",  "Fiduciaire",  "Rue de la Loi 16",
                             "1000BRUSSEL", "info@fid.be", "+32 2 123 45 67"};

// One model per listing type and size, built once.
const TDeclList& Model(TDeclType type, int clients) {
    static std::unique_ptr<TDeclList> models[2];
    static int sizes[2] = {0, 0};
    int slot = type == dtVatList ? 0 : 1;
    if (!models[slot] || sizes[slot] != clients) {
        models[slot] = std::make_unique<TDeclList>();
        bench::FillOverviewModel(*models[slot], type, 3, clients);
        sizes[slot] = clients;
    }
    return *models[slot];
}

TDeclType TypeOf(const benchmark::State& state) {
    return state.range(1) == 0 ? dtVatList : dtVatIntra;
}

void BM_CheckModel(benchmark::State& state) {
    const TDeclList& list = Model(TypeOf(state), static_cast<int>(state.range(0)));
    std::size_t problems = 0;
    for (auto _ : state)
        problems = CheckModel({TypeOf(state), list, kSender, 7}).size();
    state.counters["problems"] = static_cast<double>(problems);
}

void BM_BuildOverview(benchmark::State& state) {
    const TDeclList& list = Model(TypeOf(state), static_cast<int>(state.range(0)));
    std::vector<TProblem> problems = CheckModel({TypeOf(state), list, kSender, 7});
    for (auto _ : state) {
        TOverview overview(TypeOf(state), list, problems);
        benchmark::DoNotOptimize(overview.Totals());
    }
}

// Sorts every declaration's clients by amount, descending (what a click on the header and the
// open declarations ask for).
void BM_SortByAmount(benchmark::State& state) {
    const TDeclList& list = Model(TypeOf(state), static_cast<int>(state.range(0)));
    TOverview overview(TypeOf(state), list);
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        overview.SortBy(TOverviewColumn::Amount, descending);
        for (int decl = 0; decl < overview.DeclCount(); ++decl)
            benchmark::DoNotOptimize(overview.ClientAtRow(decl, 0));
    }
}

// A search for part of a VAT number that about one client in a thousand holds, then the first
// shown client of each declaration.
void SearchAndShow(TOverview& overview) {
    overview.Search("0123.4");
    for (int row = 0; row < overview.DeclRows(); ++row) {
        int decl = overview.DeclAtRow(row);
        if (overview.ClientRows(decl) > 0)
            benchmark::DoNotOptimize(overview.ClientAtRow(decl, 0));
    }
}

// The first search of an overview, which also puts the VAT numbers in search form.
void BM_FirstSearch(benchmark::State& state) {
    const TDeclList& list = Model(TypeOf(state), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto overview = std::make_unique<TOverview>(TypeOf(state), list);
        overview->SortBy(TOverviewColumn::Amount, false);
        for (int decl = 0; decl < overview->DeclCount(); ++decl)
            benchmark::DoNotOptimize(overview->ClientAtRow(decl, 0));
        state.ResumeTiming();
        SearchAndShow(*overview);
        state.PauseTiming();
        overview.reset();
        state.ResumeTiming();
    }
}

// Every later search.
void BM_Search(benchmark::State& state) {
    const TDeclList& list = Model(TypeOf(state), static_cast<int>(state.range(0)));
    TOverview overview(TypeOf(state), list);
    overview.SortBy(TOverviewColumn::Amount, false);
    overview.Search("1");
    for (auto _ : state)
        SearchAndShow(overview);
}

void BM_WriteCsv(benchmark::State& state) {
    const TDeclList& list = Model(TypeOf(state), static_cast<int>(state.range(0)));
    TOverview overview(TypeOf(state), list);
    std::size_t bytes = 0;
    for (auto _ : state) {
        TStringSink sink;
        sink.Bytes.reserve(100 * static_cast<std::size_t>(state.range(0)));
        WriteOverviewCsv(overview, {}, sink);
        bytes = sink.Bytes.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Arguments: clients, listing (0 client listing, 1 intra-community).
void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1'000'000, 0})->Args({1'000'000, 1})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_CheckModel)->Apply(Sizes);
BENCHMARK(BM_BuildOverview)->Apply(Sizes);
BENCHMARK(BM_SortByAmount)->Apply(Sizes);
BENCHMARK(BM_FirstSearch)->Apply(Sizes);
BENCHMARK(BM_Search)->Apply(Sizes);
BENCHMARK(BM_WriteCsv)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
