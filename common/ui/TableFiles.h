#pragma once
// Tables of rhyme words among the files "取盘" opens: the open dialog's further entry
// after the tool's own filter, and the extensions that make a chosen file a table to
// count rather than a data file to load.
#include <QString>

#include <string_view>

namespace kesui {

// In the description|patterns form of the tools' filters.
QString rhymeTableFilter();

// Whether the file's name ends in .tsv, .csv or .txt, in any case; only the name
// counts, not a folder's.
bool isRhymeTablePath(std::string_view path);

} // namespace kesui
