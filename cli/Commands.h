#pragma once
// kestrun-cli: the suite's batch command over the tools' cores.
//
//   kestrun-cli compute FILE [--tool ks3|ks|ks2] [--format tsv|csv]
//   kestrun-cli ttest FILE.ks I J
//
// Each command returns the process's exit code: 0 done, 1 a failure (its message on
// the error stream, the sheet still printed as the failure left it), 2 a usage error.
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/NumberFormat.h"
#include "common/SheetText.h"
#include "common/ToolContract.h"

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

// "compute": load, then print every sheet of the tool, an empty line between two,
// also after a failure, where the sheets show how far the load and computation got.
// 1 after a failure.
template <common::ToolDocument D>
int compute(const std::string& file, common::TextFormat format, const common::NumberFormat& numbers,
            std::ostream& out, std::ostream& err)
{
    D doc;
    doc.numberFormat = numbers;
    const int code = load(doc, file, err) ? 0 : 1;
    bool first = true;
    for (const common::Sheet* sheet : doc.sheets()) {
        if (!first)
            out << '\n';
        first = false;
        common::writeSheet(*sheet, format, out);
    }
    return code;
}

int ttestKs(const std::string& file, int i, int j, const common::NumberFormat& numbers, std::ostream& out,
            std::ostream& err);

// Parses the arguments and runs a command; figures are written in `numbers`.
int run(int argc, char** argv, const common::NumberFormat& numbers, std::ostream& out, std::ostream& err);

} // namespace cli
