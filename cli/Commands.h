#pragma once
// kestrun-cli: the suite's batch command over the tools' cores.
//
//   kestrun-cli compute FILE [--tool ks3|ks|ks2] [--format tsv|csv]
//   kestrun-cli ttest FILE.ks I J
//
// Each command returns the process's exit code: 0 done, 1 a failure (its message on
// the error stream, the sheet still printed as the failure left it), 2 a usage error.
#include <iosfwd>
#include <string>

namespace common {
class Sheet;
}

namespace cli {

enum class SheetFormat { Tsv, Csv };

// One line per grid row from row 0, the texts of cells 0 .. ColCount - 1 separated by
// a tab (csv: comma, RFC 4180 quoting), every row ended by a newline.
void printSheet(const common::Sheet& sheet, SheetFormat format, std::ostream& out);

int computeKs3(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err);
int computeKs(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err);
int computeKs2(const std::string& file, SheetFormat format, std::ostream& out, std::ostream& err);
int ttestKs(const std::string& file, int i, int j, std::ostream& out, std::ostream& err);

// Parses the arguments and runs a command.
int run(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace cli
