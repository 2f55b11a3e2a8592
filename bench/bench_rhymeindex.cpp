// The rhyme index tool's hot paths: compute over a full rhyme dictionary (206
// in-group rhymes) and over 1000 (500,500 pairs), the T test over 10,000 data groups,
// and loading a file of about a million group cells with its compute and group sum.
#include "common/Controls.h"
#include "rhymeindex/Document.h"

#include "common/DocumentFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace {

struct Fixture {
    rhymeindex::Document doc;
    common::HeadlessEditBox& eYun = doc.headless.eYun;
    std::mt19937 random{20240521};

    // Every count between 1 and 60, so that every pair has an index.
    Fixture(int inGroup, int outOfGroup)
    {
        std::uniform_int_distribution<int> count(1, 60);
        for (int i = 1; i <= inGroup; ++i) {
            eYun.setText("韵" + std::to_string(i));
            doc.addInGroupRhyme();
        }
        for (int k = 1; k <= outOfGroup; ++k) {
            eYun.setText("外" + std::to_string(k));
            doc.addOutOfGroupRhyme();
        }
        for (int r = 1; r <= inGroup; ++r)
            for (int q = 1; q <= r; ++q)
                doc.sGrid.setCell(q + 1, r, std::to_string(count(random)));
        for (int k = 1; k <= outOfGroup; ++k)
            for (int q = 1; q <= inGroup; ++q)
                doc.sGrid.setCell(q + 1, inGroup + k, std::to_string(count(random)));
    }

    void addGroups(int groups)
    {
        std::uniform_int_distribution<int> count(1, 30);
        const int pairs = doc.sg.colCount() - 1;
        for (int g = 1; g <= groups; ++g) {
            doc.addGroup();
            for (int p = 1; p <= pairs; ++p)
                doc.sg.setCell(p, g, std::to_string(count(random)));
        }
    }
};

void computeIndex(benchmark::State& state)
{
    Fixture fixture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        fixture.doc.compute();
        benchmark::DoNotOptimize(fixture.doc.sGrid.cell(3, 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (state.range(0) - 1) / 2);
}
BENCHMARK(computeIndex)->Args({206, 50})->Args({1000, 100})->Unit(benchmark::kMillisecond);

class NoMessages : public common::MessageSink {
public:
    void showMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void tTest(benchmark::State& state)
{
    Fixture fixture(3, 0);
    fixture.doc.compute();
    fixture.addGroups(static_cast<int>(state.range(0)));
    NoMessages messages;
    for (auto _ : state) {
        auto caption = fixture.doc.tTest({0, 2}, messages);
        benchmark::DoNotOptimize(caption);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(tTest)->Arg(10000)->Unit(benchmark::kMillisecond);

// Load with its compute and group sum: 206 in-group and 50 out-of-group rhymes and
// 50 data groups of 21,321 pair columns each (1,066,050 group cells).
void loadKsFile(benchmark::State& state)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_rhymeindex_" + std::to_string(::getpid()) + ".ks");
    {
        Fixture fixture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        fixture.addGroups(static_cast<int>(state.range(2)));
        common::saveFile(fixture.doc, path.string());
    }
    for (auto _ : state) {
        Fixture loaded(0, 0);
        common::loadFile(loaded.doc, path.string());
        benchmark::DoNotOptimize(loaded.doc.sg.cell(1, loaded.doc.nGroup + 1));
    }
    std::filesystem::remove(path);
}
BENCHMARK(loadKsFile)->Args({206, 50, 50})->Unit(benchmark::kMillisecond);

} // namespace
