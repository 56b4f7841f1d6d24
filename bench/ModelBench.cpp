// Building the declaration model: detail lines added in random order, with repeats to merge.
#include "model/DeclModel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

// The fixed seed gives each run the same numbers. Drawing a million from ten thousand million
// values yields about 50 equal pairs, so a few lines do merge at that size.
std::vector<std::string> RandomVatNumbers(std::size_t count) {
    std::mt19937_64 random(7);
    std::vector<std::string> numbers;
    numbers.reserve(count);
    char buffer[16];
    for (std::size_t i = 0; i < count; ++i) {
        // The remainder has at most ten digits and the format pads it to exactly ten: 42 becomes
        // 0000000042.
        std::snprintf(buffer, sizeof buffer, "%010llu",
                      static_cast<unsigned long long>(random() % 10000000000ULL));
        numbers.emplace_back(buffer);
    }
    return numbers;
}

void BM_UpdateDetailRandomOrder(benchmark::State& state) {
    auto numbers = RandomVatNumbers(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // A new list for each pass, since a second pass over a filled one would find every number
        // present. Its construction and destruction are timed too.
        lisvert::TDetlList list;
        for (const std::string& vat : numbers)
            list.UpdateDetail("BE", vat, "", "", lisvert::TMoney::FromCents(100),
                              lisvert::TMoney::FromCents(21));
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDetailRandomOrder)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_WalkByIndex(benchmark::State& state) {
    auto numbers = RandomVatNumbers(static_cast<std::size_t>(state.range(0)));
    lisvert::TDetlList list;
    // Filled before the loop, so only the walk is timed.
    for (const std::string& vat : numbers)
        list.UpdateDetail("BE", vat, "", "", {}, {});
    for (auto _ : state) {
        std::int64_t sum = 0;
        // Bounded by the list's own count, which merged repeats make smaller than the count of
        // drawn numbers.
        for (int i = 0; i < list.Count(); ++i)
            sum += list.GetDetail(i).Amount.Count();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkByIndex)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
