// Counting a table of rhyme words: a million rows over the Guangyun's 206 rhymes,
// read from its bytes, counted and turned into KESTRUN3's file. The budget for the
// whole `kestrun-cli count` process is one second and 200 MB.
#include "common/Gb18030.h"
#include "rhymetable/PairCounts.h"
#include "rhymetable/RhymeTable.h"
#include "rhymetable/ToolFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// The shape scripts/make_rhyme_table.py writes: segments of 4 to 7 words, every
// other pair of segments interleaved line by line, 40 groups, categories drawn
// with a bias towards a segment's first category as real rhyming is.
std::string generatedTable(std::int64_t rows, int categories)
{
    std::string text = "韵段\t韵字\t韵\t组\t诗题\n";
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    };
    const auto character = [](std::uint32_t codePoint) {
        std::string s;
        s += static_cast<char>(0xE0 | (codePoint >> 12));
        s += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (codePoint & 0x3F));
        return s;
    };
    std::int64_t written = 0;
    for (std::int64_t segment = 0; written < rows; segment += 2) {
        const int lengths[2] = {4 + static_cast<int>(next() % 4), 4 + static_cast<int>(next() % 4)};
        const int bases[2] = {static_cast<int>(next() % categories), static_cast<int>(next() % categories)};
        const bool interleaved = segment % 4 == 0;
        const std::string group = std::to_string(segment % 40);
        const auto row = [&](int which) {
            const int category = next() % 4 == 0 ? static_cast<int>(next() % categories) : bases[which];
            text += "S" + std::to_string(segment + which) + "\t" + character(0x4E00 + next() % 20000) + "\t"
                    + character(0x4E00 + 0x1000 + category) + "\t" + group + "\t诗\n";
            ++written;
        };
        if (interleaved) {
            for (int i = 0; i < 7; ++i)
                for (int which = 0; which < 2; ++which)
                    if (i < lengths[which])
                        row(which);
        } else {
            for (int which = 0; which < 2; ++which)
                for (int i = 0; i < lengths[which]; ++i)
                    row(which);
        }
    }
    return common::utf8ToGb18030(text);
}

const std::string& millionRowTable()
{
    static const std::string bytes = generatedTable(1000000, 206);
    return bytes;
}

// The same table as another program saves it: UTF-8 with the byte-order mark.
const std::string& millionRowTableUtf8()
{
    static const std::string bytes = "\xEF\xBB\xBF" + common::gb18030ToUtf8(millionRowTable());
    return bytes;
}

// Read, counted by adjacent pairs and turned into KESTRUN3's file, as the command does.
void countTable(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        const auto table = rhymetable::parseRhymeTable(bytes, "bench.tsv");
        const auto counts = rhymetable::countPairs(table, rhymetable::Pairing::Adjacent);
        const auto file = rhymetable::chisquareFile(table, counts, {});
        benchmark::DoNotOptimize(file.lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void CountMillionRowTable(benchmark::State& state)
{
    countTable(state, millionRowTable());
}
BENCHMARK(CountMillionRowTable)->Unit(benchmark::kMillisecond);

void CountMillionRowTableUtf8(benchmark::State& state)
{
    countTable(state, millionRowTableUtf8());
}
BENCHMARK(CountMillionRowTableUtf8)->Unit(benchmark::kMillisecond);

// The decoding alone, the part of reading that common/ does.
void DecodeMillionRowTable(benchmark::State& state)
{
    const std::string& bytes = millionRowTable();
    for (auto _ : state) {
        const std::string text = common::gb18030ToUtf8(bytes);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(DecodeMillionRowTable)->Unit(benchmark::kMillisecond);

void CountMillionRowTableAllPairs(benchmark::State& state)
{
    const std::string& bytes = millionRowTable();
    for (auto _ : state) {
        const auto table = rhymetable::parseRhymeTable(bytes, "bench.tsv");
        const auto counts = rhymetable::countPairs(table, rhymetable::Pairing::All);
        benchmark::DoNotOptimize(counts.countedPairs);
    }
}
BENCHMARK(CountMillionRowTableAllPairs)->Unit(benchmark::kMillisecond);

} // namespace
