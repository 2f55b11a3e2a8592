#pragma once
// A table of rhyme words (韵谱) read and checked: one row per rhyme-word occurrence,
// in the order of the text, with its segment, its category and, where the table has
// the column, its data group. Labels are kept once each and rows refer to them by
// number, so a table of a million rows stays a few tens of megabytes.
//
// The columns, named by the header line in either language and standing in any
// order among other columns: 韵段/segment, 韵字/word and 韵/category are required,
// 组/group is not. Blank lines and lines starting with "#" are skipped.
#include "common/TextFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rhymetable {

inline constexpr std::int32_t kNoCategory = -1;

struct TableRow {
    std::int32_t segment = 0;            // into RhymeTable::segments
    std::int32_t category = kNoCategory; // into RhymeTable::categories; kNoCategory for an empty cell
    std::int32_t line = 0;               // the row's line in the file, from 1
    std::uint32_t wordBegin = 0;         // the word in RhymeTable::words
    std::uint32_t wordSize = 0;
};

// Labels in the order of their first appearance, with the line they first appear on.
struct Labels {
    std::vector<std::string> names;
    std::vector<std::int32_t> firstLines;
    std::int32_t size() const { return static_cast<std::int32_t>(names.size()); }
};

struct RhymeTable {
    std::string fileName; // the file's name as messages show it, without its folder
    // The columns of the file, from 1; groupColumn 0 when the table has none.
    int segmentColumn = 0;
    int wordColumn = 0;
    int categoryColumn = 0;
    int groupColumn = 0;

    Labels segments;
    Labels categories;
    Labels groups;                           // empty without a group column
    std::vector<std::int32_t> segmentGroups; // each segment's group (into groups), with a group column

    std::vector<TableRow> rows;
    std::string words; // every row's word, one after another

    bool hasGroups() const { return groupColumn > 0; }
    std::string_view word(const TableRow& row) const { return std::string_view(words).substr(row.wordBegin, row.wordSize); }
};

// Reads and checks the whole table; throws common::Failure, naming the file, the line
// and the column, for a file that cannot be read, a header without a required column,
// a line that does not decode, a line with too few columns, an empty segment or word,
// a quoted field without its closing quote, a segment given two groups or none.
RhymeTable readRhymeTable(const std::string& path);

// The same from a file's bytes already in memory; `fileName` names it in messages.
RhymeTable parseRhymeTable(std::string bytes, const std::string& fileName);

// The same from the file's decoded lines (LF line ends).
RhymeTable parseRhymeLines(common::LineReader& lines, const std::string& fileName);

// A category with the rows that carry it, for choosing categories (kestrun's in-group
// rhymes) before counting.
struct CategoryOccurrences {
    std::string name;
    std::int64_t occurrences = 0;
};
// Every category of the table in the order of first appearance.
std::vector<CategoryOccurrences> categoryOccurrences(const RhymeTable& table);

} // namespace rhymetable
