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
// commas separate) around it. A field is a view into the line, or, for a quoted one,
// into `unquoted`, which holds its text without the quotes; both must outlive the
// fields. Returns 0, or the 1-based column of a quoted field whose closing quote is
// missing.
int splitFields(std::string_view line, Separator separator, std::vector<std::string_view>& fields,
                std::string& unquoted);

} // namespace rhymetable
