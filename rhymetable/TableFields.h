#pragma once
// Splitting a line of a rhyme-word table into its fields. The header line decides the
// separator: a tab if it holds one, else a comma. Comma-separated fields may be
// double-quoted the way spreadsheets export them ("" standing for one quote), within
// one line.
#include <string>
#include <string_view>
#include <vector>

namespace rhymetable {

enum class Separator { Tab, Comma };

Separator separatorOf(std::string_view headerLine);

// Fills `fields` with the line's fields, each without blanks (spaces, and tabs when
// commas separate) around it. Returns 0, or the 1-based column of a quoted field
// whose closing quote is missing.
int splitFields(std::string_view line, Separator separator, std::vector<std::string>& fields);

} // namespace rhymetable
