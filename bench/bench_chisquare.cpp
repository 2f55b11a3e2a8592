// The chi-square tool's hot paths on sheets of realistic and of extreme size: a full
// rhyme dictionary (206 rhymes) and 1000 rhymes (499,500 pairs).
#include "chisquare/Document.h"
#include "common/Controls.h"
#include "common/TextFile.h"

#include "common/DocumentFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

struct Fixture {
    chisquare::Document doc;
    common::HeadlessEditBox& eYun = doc.headless.eYun;

    // n rhymes with every count between 1 and 60, so that every pair has a figure.
    explicit Fixture(int n)
    {
        std::mt19937 random(20240521);
        std::uniform_int_distribution<int> count(1, 60);
        for (int i = 1; i <= n; ++i) {
            eYun.setText("韵" + std::to_string(i));
            doc.addRhyme();
        }
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= r; ++c)
                doc.sGrid.setCell(c, r, std::to_string(count(random)));
    }
};

void computeRhymes(benchmark::State& state)
{
    Fixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fixture.doc.compute();
        benchmark::DoNotOptimize(fixture.doc.sGrid.cell(2, 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (state.range(0) - 1) / 2);
}
BENCHMARK(computeRhymes)->Arg(206)->Arg(1000)->Unit(benchmark::kMillisecond);

void loadRhymes(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("bench_chisquare_" + std::to_string(n) + ".ks3")).string();
    {
        Fixture source(n);
        common::saveFile(source.doc, path);
    }
    chisquare::Document doc;
    for (auto _ : state) {
        common::loadFile(doc, path);
        benchmark::DoNotOptimize(doc.sGrid.cell(2, 1));
    }
    std::filesystem::remove(path);
}
BENCHMARK(loadRhymes)->Arg(1000)->Unit(benchmark::kMillisecond);

// One rhyme added to a sheet of 1000; deleted again outside the timing.
void addRhymeTo1000(benchmark::State& state)
{
    Fixture fixture(1000);
    fixture.doc.compute();
    for (auto _ : state) {
        fixture.eYun.setText("新");
        fixture.doc.addRhyme();
        state.PauseTiming();
        fixture.doc.sGrid.selectCell(1, fixture.doc.nYun);
        fixture.doc.deleteRhyme();
        state.ResumeTiming();
    }
}
BENCHMARK(addRhymeTo1000)->Unit(benchmark::kMillisecond);

// The first rhyme of 1000 deleted, the costliest place: every row and every column
// moves. A rhyme is added back outside the timing.
void deleteRhymeFrom1000(benchmark::State& state)
{
    Fixture fixture(1000);
    fixture.doc.compute();
    for (auto _ : state) {
        fixture.doc.sGrid.selectCell(1, 1);
        fixture.doc.deleteRhyme();
        state.PauseTiming();
        fixture.eYun.setText("新");
        fixture.doc.addRhyme();
        state.ResumeTiming();
    }
}
BENCHMARK(deleteRhymeFrom1000)->Unit(benchmark::kMillisecond);

} // namespace
