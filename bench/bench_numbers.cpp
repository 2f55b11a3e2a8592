// Number reading and display on the hot path of every computation.
#include "common/FloatToStr.h"
#include "common/Integers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kBatch = 500000;

// One iteration formats a batch of 500,000 ratios as the tools show them
// (k/1000 computed in extended precision), plus a few hundred of other magnitudes.
void BM_FloatToStr(benchmark::State& state)
{
    std::vector<long double> values;
    values.reserve(kBatch);
    for (int i = 0; i < kBatch; ++i) {
        const auto k = static_cast<int>((static_cast<std::int64_t>(i) * 7919) % 200001 - 100000);
        volatile long double thousand = 1000.0L;
        values.push_back(k / thousand);
    }
    for (auto _ : state) {
        std::size_t total = 0;
        for (const long double v : values)
            total += common::FloatToStr(v).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_FloatToStr)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Values outside the common range go the exact big-integer way; this shows its cost.
void BM_FloatToStrWideRange(benchmark::State& state)
{
    const long double values[] = {1e-300L, 1e300L, 1.5e-4000L, 1.5e4000L, 1e20L, 3e-7L};
    for (auto _ : state) {
        for (const long double v : values)
            benchmark::DoNotOptimize(common::FloatToStr(v));
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_FloatToStrWideRange)->Unit(benchmark::kMicrosecond);

// Counts as they appear in cells: mostly small, some padded, a few hexadecimal.
void BM_StrToInt(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        switch (i % 5) {
        case 0: texts.push_back(std::to_string(i % 10)); break;
        case 1: texts.push_back(std::to_string(i)); break;
        case 2: texts.push_back("  " + std::to_string(i * 37)); break;
        case 3: texts.push_back("-" + std::to_string(i * 1000003 % 2147483647)); break;
        default: texts.push_back("$" + std::to_string(i)); break;
        }
    }
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& t : texts)
            sum += common::StrToInt(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StrToInt);

// Cell texts of poem numbers: digits among Chinese characters and punctuation.
void BM_KeepDigits(benchmark::State& state)
{
    const std::vector<std::string> texts = {
        "\xE7\xAC\xAC" "12" "\xE9\xA6\x96", "007", "  -12.5 ", "\xE5\x8D\xB7\xE4\xB8\x89-4",
        "\xEF\xBC\x91\xEF\xBC\x92", "123456", "abc", "3",
    };
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& t : texts)
            total += common::KeepDigits(t).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_KeepDigits);

} // namespace
