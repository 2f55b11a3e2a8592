// kestrun2 on a large study: the computation of a 1000-zhe sheet, and a load of a
// 1000-zhe file with the computation that ends it.
#include "common/Controls.h"
#include "common/Integers.h"
#include "zheindex/Document.h"

#include "common/DocumentFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kZhe = 1000;

// A sheet of kZhe zhe with counts of one to three digits, as typed.
void buildSheet(zheindex::Document& doc, common::HeadlessEditBox& eYun)
{
    for (int r = 1; r <= kZhe; ++r) {
        eYun.setText("辙" + common::IntToStr(r));
        doc.addZhe();
    }
    eYun.setText("250000");
    doc.enterTotal();
    for (int r = 1; r <= kZhe; ++r)
        for (int j = 2; j <= r + 1; ++j)
            doc.sGrid.setCell(j, r, common::IntToStr((r * 7919 + j * 104729) % (j == r + 1 ? 900 : 40)));
}

void BM_Compute1000(benchmark::State& state)
{
    zheindex::Document doc;
    common::HeadlessEditBox& eYun = doc.headless.eYun;
    buildSheet(doc, eYun);
    for (auto _ : state)
        doc.compute();
    benchmark::DoNotOptimize(doc.sGrid.cell(3, 1));
}
BENCHMARK(BM_Compute1000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Load1000(benchmark::State& state)
{
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "bench-zheindex-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/study.ks2";
    {
        zheindex::Document doc;
        common::HeadlessEditBox& eYun = doc.headless.eYun;
        buildSheet(doc, eYun);
        common::saveFile(doc, path);
    }
    for (auto _ : state) {
        zheindex::Document doc;
        common::loadFile(doc, path);
        benchmark::DoNotOptimize(doc.sGrid.cell(3, 1));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_Load1000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
