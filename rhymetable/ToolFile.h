#pragma once
// Building a tool's document from the counts of a rhyme-word table. The counts first
// become the lines of the tool's data file, checked against the tool's limits before
// any document is touched; the document is then built from those lines by the load's
// own steps (readFile, rebuild, finishLoad), so it holds what loading that file gives,
// and a save writes those very lines.
//
//   KESTRUN3  every category a rhyme, pairs within on the diagonal, across below it.
//   kestrun2  every category a zhe; the total character count is the sum of the
//             zhe's totals: twice the counted pairs.
//   kestrun   the in-group rhymes the user names; every other category with a pair
//             with one of them an out-of-group rhyme; pairs of two out-of-group
//             categories left out and reported; one data group per group value.
#include "chisquare/Document.h"
#include "common/ToolContract.h"
#include "rhymeindex/Document.h"
#include "rhymetable/CountReport.h"
#include "rhymetable/PairCounts.h"
#include "rhymetable/RhymeTable.h"
#include "zheindex/Document.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rhymetable {

struct CountOptions {
    Pairing pairing = Pairing::Adjacent;
    // Categories to put first, in this order; the rest follow in the order of their
    // first appearance. Every name must be a category of the table.
    std::vector<std::string> order;
    // kestrun's in-group rhymes, in their order; ignored by the other tools.
    std::vector<std::string> inGroup;
};

struct ToolFile {
    std::vector<std::string> lines; // the data file's lines, UTF-8
    CountReport report;
};

// The counts as a count cell's text; beyond 2147483647 the build stops with
// "Integer overflow", as a sheet's sums do.
std::string countCell(std::int64_t count);

// Each throws common::Failure, naming the file, the line and the column where the
// table is at fault (a category past the tool's limits), or the option at fault.
ToolFile chisquareFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options);
ToolFile zheindexFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options);
ToolFile rhymeindexFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options);

template <common::ToolDocument D>
ToolFile toolFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options)
{
    if constexpr (std::is_same_v<D, chisquare::Document>)
        return chisquareFile(table, counts, options);
    else if constexpr (std::is_same_v<D, zheindex::Document>)
        return zheindexFile(table, counts, options);
    else {
        static_assert(std::is_same_v<D, rhymeindex::Document>, "a tool without a table builder");
        return rhymeindexFile(table, counts, options);
    }
}

// Rebuilds the document from its file's lines the way a load does before its
// computation: readFile's checks, then rebuild. The file name stays as it was.
template <common::ToolDocument D>
void rebuildDocument(D& doc, const std::vector<std::string>& lines)
{
    const char end = D::kTool.lineEnd == common::LineEnd::LF ? '\n' : '\r';
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += end;
    }
    common::LineReader reader(std::move(text), D::kTool.lineEnd);
    typename D::FileContents contents = D::readFile(reader);
    doc.rebuild(std::move(contents));
    doc.showCurrentRow();
}

// rebuildDocument, then the computation a load ends with (finishLoad), whose
// failure keeps the built document, as after a load.
template <common::ToolDocument D>
void buildDocument(D& doc, const std::vector<std::string>& lines)
{
    rebuildDocument(doc, lines);
    doc.finishLoad();
}

} // namespace rhymetable
