#pragma once
// kestrun-cli: the suite's batch command over the tools' cores.
//
//   kestrun-cli compute FILE [--tool ks3|ks|ks2] [--format tsv|csv]
//   kestrun-cli ttest FILE.ks I J
//   kestrun-cli count TABLE --tool ks3|ks|ks2 [--pairs adjacent|all] [--in-group A,B,...]
//                     [--order A,B,...] [--format tsv|csv] [--report] -o FILE
//
// Each command returns the process's exit code: 0 done, 1 a failure (its message on
// the error stream, the sheet still printed as the failure left it), 2 a usage error.
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/NumberFormat.h"
#include "common/SheetText.h"
#include "common/ToolContract.h"
#include "rhymetable/ToolFile.h"

#include <iosfwd>
#include <ostream>
#include <string>

namespace cli {

// The bare message on err, kept on one line: no full stop as the message box adds,
// and a file with LF line ends, whose whole text lands in a line-1 message, stays one
// line of output.
void printFailure(const common::Failure& failure, std::ostream& err);

// Loads the file into the document as the window's "取盘" does; prints the failure
// and returns false when the load stops.
template <common::ToolDocument D>
bool load(D& doc, const std::string& file, std::ostream& err)
{
    try {
        common::loadFile(doc, file);
        return true;
    } catch (const common::Failure& failure) {
        printFailure(failure, err);
        return false;
    }
}

// Every sheet of the tool, an empty line between two.
template <common::ToolDocument D>
void printSheets(const D& doc, common::TextFormat format, std::ostream& out)
{
    bool first = true;
    for (const common::Sheet* sheet : doc.sheets()) {
        if (!first)
            out << '\n';
        first = false;
        common::writeSheet(*sheet, format, out);
    }
}

// "compute": load, then print every sheet of the tool, also after a failure, where
// the sheets show how far the load and computation got. 1 after a failure.
template <common::ToolDocument D>
int compute(const std::string& file, common::TextFormat format, const common::NumberFormat& numbers,
            std::ostream& out, std::ostream& err)
{
    D doc;
    doc.numberFormat = numbers;
    const int code = load(doc, file, err) ? 0 : 1;
    printSheets(doc, format, out);
    return code;
}

// What "count" is asked to do.
struct CountRequest {
    std::string table;  // the rhyme-word table's path
    std::string output; // the data file to write
    rhymetable::CountOptions options;
    common::TextFormat format = common::TextFormat::Tsv;
    bool report = false; // the counting report on err
};

// "count": counts the table, writes the tool's data file (the lines a save of the
// built document writes) and prints the document's sheets as "compute" does. A
// table at fault prints its message and writes nothing; a failing computation
// still writes the file and prints the sheets as left. 1 after a failure.
template <common::ToolDocument D>
int countTable(const CountRequest& request, const common::NumberFormat& numbers, std::ostream& out,
               std::ostream& err)
{
    rhymetable::ToolFile file;
    try {
        const rhymetable::RhymeTable table = rhymetable::readRhymeTable(request.table);
        const rhymetable::PairCounts counts = rhymetable::countPairs(table, request.options.pairing);
        file = rhymetable::toolFile<D>(table, counts, request.options);
    } catch (const common::Failure& failure) {
        printFailure(failure, err);
        return 1;
    }
    if (request.report)
        err << rhymetable::reportText(file.report);

    D doc;
    doc.numberFormat = numbers;
    int code = 0;
    try {
        rhymetable::buildDocument(doc, file.lines);
    } catch (const common::Failure& failure) {
        printFailure(failure, err);
        code = 1;
    }
    try {
        common::saveFile(doc, request.output);
    } catch (const common::Failure& failure) {
        printFailure(failure, err);
        code = 1;
    }
    printSheets(doc, request.format, out);
    return code;
}

int ttestKs(const std::string& file, int i, int j, const common::NumberFormat& numbers, std::ostream& out,
            std::ostream& err);

// Parses the arguments and runs a command; figures are written in `numbers`.
int run(int argc, char** argv, const common::NumberFormat& numbers, std::ostream& out, std::ostream& err);

} // namespace cli
