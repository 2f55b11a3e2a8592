/*
 * Reads a delimited rhyme-word table line by line into a RhymeTable. The header fixes the
 * separator and finds each named column, and every later line becomes a TableRow. Segment,
 * category and group labels are numbered on first appearance by three LabelIndex objects that
 * append to the table's Labels. Each row's word is appended to one shared string. Parsing stops at
 * the first problem with a common::Failure naming file, line and column. A last pass requires
 * every segment to have a group whenever the table has a group column.
 */
#include "rhymetable/RhymeTable.h"

#include "common/Failure.h"
#include "common/Integers.h"
#include "rhymetable/TableFields.h"
#include "rhymetable/TablePlace.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

namespace rhymetable {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD: bytes the decoding could not read
constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct ColumnName {
    std::string_view chinese;
    std::string_view english;
};
constexpr ColumnName kSegment{"韵段", "segment"};
constexpr ColumnName kWord{"韵字", "word"};
constexpr ColumnName kCategory{"韵", "category"};
constexpr ColumnName kGroup{"组", "group"};

// A Chinese header must match exactly. An English one matches ignoring ASCII case only: each
// uppercase header letter is lowered by 32 and compared with the lowercase name, so "Segment" and
// "SEGMENT" both name the segment column. The size test comes first because std::equal with three
// iterators reads as many bytes of the name as the header has.
bool names(std::string_view header, const ColumnName& column)
{
    if (header == column.chinese)
        return true;
    if (header.size() != column.english.size())
        return false;
    return std::equal(header.begin(), header.end(), column.english.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a + 32) : a) == b;
    });
}

std::string quoted(std::string_view text)
{
    return "“" + std::string(text) + "”";
}

// Builds the label used in messages, e.g. “韵段”（segment）.
std::string columnLabel(const ColumnName& column)
{
    return quoted(column.chinese) + "（" + std::string(column.english) + "）";
}

// A line that is empty, only spaces and tabs, or whose first non-blank character is '#' (as in "
// # note") is skipped, both before the header and among the rows.
bool skipped(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

// Labels numbered in the order they come, found by an open-addressing table of their
// numbers: a million rows look a label up a million times each for segments and
// categories, and a node-based hash map of strings spends most of that in allocation
// and pointer chasing.
class LabelIndex {
public:
    explicit LabelIndex(Labels& labels) : labels_(labels), slots_(kFirstSlots) {}
    // The label's number, added on its first appearance.
    std::int32_t number(std::string_view name, std::int32_t line)
    {
        // A segment's rows mostly follow one another, two at a time when rhymes
        // alternate: the last few labels answer most rows without the hash table
        // (whose slots are spread over megabytes for a large table). The hash comes
        // first, so that a label not among them costs no text comparison.
        const std::uint32_t hash = hashOf(name);
        // A recent slot still holding -1 is rejected by its label test, because recentHashes_
        // starts at 0 and a real label may hash to 0.
        for (std::size_t i = 0; i < kRecent; ++i)
            if (recentHashes_[i] == hash && recent_[i] >= 0 && labels_.names[static_cast<std::size_t>(recent_[i])] == name)
                return recent_[i];
        std::size_t slot = hash & (slots_.size() - 1);
        // Linear probing. The table is never more than half full, so the probe always reaches an
        // empty slot, and that slot is where a new label goes.
        for (;; slot = (slot + 1) & (slots_.size() - 1)) {
            const Slot& at = slots_[slot];
            if (at.label == kEmpty)
                break;
            if (at.hash == hash && labels_.names[static_cast<std::size_t>(at.label)] == name)
                return remember(at.label);
        }
        // A label is numbered by its position in names, so numbers run 0, 1, 2, … in order of
        // first appearance, and firstLines keeps the line to cite later.
        const std::int32_t label = labels_.size();
        labels_.names.emplace_back(name);
        labels_.firstLines.push_back(line);
        hashes_.push_back(hash);
        slots_[slot] = {label, hash};
        // With 256 slots, the 129th label makes 2 × 129 > 256 and the slots double to 512.
        if (2 * hashes_.size() > slots_.size())
            grow();
        return remember(label);
    }

private:
    static constexpr std::int32_t kEmpty = -1;
    static constexpr std::size_t kFirstSlots = 256; // a power of two, as every size after it
    static constexpr std::size_t kRecent = 4;

    // FNV-1a: labels are a few bytes long, where it beats anything cleverer.
    static std::uint32_t hashOf(std::string_view name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        // The slot is taken from the low bits, so the shift folds high bits into them.
        return hash ^ (hash >> 15);
    }

    // Twice the slots, at most half of them used.
    void grow()
    {
        // Each label is placed again from its stored hash, so growing reads no label text.
        slots_.assign(slots_.size() * 2, Slot{});
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t label = 0; label < hashes_.size(); ++label) {
            std::size_t slot = hashes_[label] & mask;
            while (slots_[slot].label != kEmpty)
                slot = (slot + 1) & mask;
            slots_[slot] = {static_cast<std::int32_t>(label), hashes_[label]};
        }
    }

    // Records the label in a ring of kRecent entries, overwriting the oldest.
    std::int32_t remember(std::int32_t label)
    {
        recent_[next_] = label;
        recentHashes_[next_] = hashes_[static_cast<std::size_t>(label)];
        next_ = (next_ + 1) % kRecent;
        return label;
    }

    Labels& labels_;
    // A label's number with its hash beside it, so that a probe past other labels
    // reads nothing else.
    struct Slot {
        std::int32_t label = kEmpty;
        std::uint32_t hash = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> hashes_; // each label's hash, by number
    std::int32_t recent_[kRecent] = {-1, -1, -1, -1};
    std::uint32_t recentHashes_[kRecent] = {};
    std::size_t next_ = 0;
};

class TableParser {
public:
    // Keeps a reference to the reader, and parse consumes its lines. The reader must therefore
    // outlive the parser.
    TableParser(common::LineReader& lines, const std::string& fileName) : lines_(lines)
    {
        table_.fileName = fileName;
    }

    RhymeTable parse()
    {
        readHeader();
        LabelIndex segments(table_.segments);
        LabelIndex categories(table_.categories);
        LabelIndex groups(table_.groups);
        // Only the required columns must be present on a line. The group column may lie past a
        // short line's end and then reads as empty.
        const int needed = std::max({table_.segmentColumn, table_.wordColumn, table_.categoryColumn});
        while (!lines_.atEnd()) {
            const std::string_view line = lines_.nextView();
            // Skipped lines are counted too, so lineNumber_ stays the line in the file.
            ++lineNumber_;
            if (skipped(line))
                continue;
            split(line);
            if (static_cast<int>(fields_.size()) < needed)
                failShortLine();
            const std::string_view segment = field(table_.segmentColumn);
            const std::string_view word = field(table_.wordColumn);
            const std::string_view category = field(table_.categoryColumn);
            if (segment.empty())
                fail(table_.segmentColumn, "韵段为空");
            if (word.empty())
                fail(table_.wordColumn, "韵字为空");

            TableRow row;
            row.line = lineNumber_;
            row.segment = segments.number(segment, lineNumber_);
            row.category = category.empty() ? kNoCategory : categories.number(category, lineNumber_);
            // The check comes before appending, so wordBegin and wordSize both fit in 32 bits.
            if (table_.words.size() + word.size() > UINT32_MAX)
                fail(table_.wordColumn, "韵字表太大，无法载入");
            row.wordBegin = static_cast<std::uint32_t>(table_.words.size());
            row.wordSize = static_cast<std::uint32_t>(word.size());
            table_.words += word;
            table_.rows.push_back(row);

            if (table_.hasGroups()) {
                // A segment numbered on this very row has no group entry yet, so the entries are
                // extended with -1 (no group) before setGroup indexes them.
                if (table_.segmentGroups.size() < table_.segments.names.size())
                    table_.segmentGroups.resize(table_.segments.names.size(), -1);
                const std::string_view group = field(table_.groupColumn);
                // An empty group cell leaves the segment's group to its other rows.
                // checkEveryGroup then fails if none of them gave one.
                if (!group.empty())
                    setGroup(row.segment, groups.number(group, lineNumber_));
            }
        }
        checkEveryGroup();
        return std::move(table_);
    }

private:
    [[noreturn]] void fail(int column, const std::string& text) const
    {
        throw common::Failure(placeMessage(table_.fileName, lineNumber_, column, text));
    }

    // Names the first required column the line stops short of.
    [[noreturn]] void failShortLine() const
    {
        const int have = static_cast<int>(fields_.size());
        // Called only when the line has fewer fields than the highest required column, so at least
        // one required column lies past the line and missing is always set. For example, with 2
        // fields and segment, word and category at columns 1, 3 and 5, the message names the word
        // column at 3.
        std::pair<int, const ColumnName*> missing{INT32_MAX, nullptr};
        for (auto [column, name] : {std::pair{table_.segmentColumn, &kSegment}, std::pair{table_.wordColumn, &kWord},
                                    std::pair{table_.categoryColumn, &kCategory}})
            if (column > have && column < missing.first)
                missing = {column, name};
        fail(missing.first, "这一行只有 " + common::IntToStr(have) + " 列，缺了" + columnLabel(*missing.second) + "列");
    }

    // A field past the line's end (an optional column the line stops short of) is empty.
    std::string_view field(int column) const
    {
        // Columns count from 1 and fields from 0.
        return column >= 1 && column <= static_cast<int>(fields_.size()) ? fields_[column - 1] : std::string_view();
    }

    void split(std::string_view line)
    {
        // A nonzero result is the column whose quote is left open.
        const int unclosed = splitFields(line, separator_, fields_, unquoted_);
        if (unclosed > 0)
            fail(unclosed, "引号没有结束");
        // Every field is a piece of the line or of the quoted fields' text: where
        // neither holds a U+FFFD, no field does.
        if (line.find(kReplacement) == std::string_view::npos && unquoted_.find(kReplacement) == std::string::npos)
            return;
        // Only when a replacement character is somewhere does the search go field by field, to
        // name the first column holding one.
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].find(kReplacement) != std::string::npos)
                fail(static_cast<int>(i) + 1, "有无法解读的字节（韵字表应为 UTF-8 或 GB18030 编码）");
    }

    void readHeader()
    {
        std::string header;
        while (!lines_.atEnd()) {
            header = lines_.next();
            ++lineNumber_;
            if (!skipped(header))
                break;
            // Cleared so that a file of only skipped lines leaves the header empty and fails
            // below.
            header.clear();
        }
        if (header.empty())
            throw common::Failure(table_.fileName + "：没有表头行，也没有韵字");
        // The leading kBom bytes are removed before the separator is chosen and the names
        // compared, so the first column's name can still match.
        if (header.starts_with(kBom))
            header.erase(0, kBom.size());
        separator_ = separatorOf(header);
        split(header);
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const int column = static_cast<int>(i) + 1;
            for (auto [name, slot] : {std::pair{&kSegment, &table_.segmentColumn}, std::pair{&kWord, &table_.wordColumn},
                                      std::pair{&kCategory, &table_.categoryColumn},
                                      std::pair{&kGroup, &table_.groupColumn}}) {
                if (!names(fields_[i], *name))
                    continue;
                // Columns count from 1, so 0 means the name has not been seen. A second header
                // field with the same name fails, citing the earlier column.
                if (*slot != 0)
                    fail(column, "表头里" + columnLabel(*name) + "列出现了两次（另一次在第 "
                                     + common::IntToStr(*slot) + " 列）");
                *slot = column;
            }
        }
        // The group column is left out of this check because it is optional.
        for (auto [name, slot] : {std::pair{&kSegment, table_.segmentColumn}, std::pair{&kWord, table_.wordColumn},
                                  std::pair{&kCategory, table_.categoryColumn}})
            if (slot == 0)
                fail(0, "表头里没有" + columnLabel(*name) + "列");
    }

    void setGroup(std::int32_t segment, std::int32_t group)
    {
        std::int32_t& current = table_.segmentGroups[static_cast<std::size_t>(segment)];
        // The first group given for a segment sticks. A later row of the segment with a different
        // group fails, naming both groups.
        if (current < 0)
            current = group;
        else if (current != group)
            fail(table_.groupColumn, "韵段" + quoted(table_.segments.names[segment]) + "已属于组"
                                         + quoted(table_.groups.names[current]) + "，这里却是"
                                         + quoted(table_.groups.names[group]));
    }

    void checkEveryGroup()
    {
        if (!table_.hasGroups())
            return;
        table_.segmentGroups.resize(table_.segments.names.size(), -1);
        // Segments whose rows all had an empty group cell are still -1. The failure cites the
        // segment's first line.
        for (std::size_t s = 0; s < table_.segmentGroups.size(); ++s)
            if (table_.segmentGroups[s] < 0)
                throw common::Failure(placeMessage(table_.fileName, table_.segments.firstLines[s],
                                                   table_.groupColumn,
                                                   "韵段" + quoted(table_.segments.names[s]) + "没有组"));
    }

    common::LineReader& lines_;
    RhymeTable table_;
    Separator separator_ = Separator::Tab;
    std::vector<std::string_view> fields_; // the current line's, into it or into unquoted_
    std::string unquoted_;
    std::int32_t lineNumber_ = 0;
};

std::string baseName(const std::string& path)
{
    // Only '/' separates folders here, so "texts/shijing.tsv" gives "shijing.tsv".
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

RhymeTable readRhymeTable(const std::string& path)
{
    const std::string name = baseName(path);
    // A failure to read or decode the file is thrown again with the file's name in front of its
    // message.
    common::LineReader lines = [&] {
        try {
            return common::readTextFile(path, common::LineEnd::LF);
        } catch (const common::Failure& failure) {
            throw common::Failure(name + "：" + failure.message());
        }
    }();
    return parseRhymeLines(lines, name);
}

RhymeTable parseRhymeTable(std::string bytes, const std::string& fileName)
{
    common::LineReader lines = common::decodeLines(std::move(bytes), common::LineEnd::LF);
    return parseRhymeLines(lines, fileName);
}

RhymeTable parseRhymeLines(common::LineReader& lines, const std::string& fileName)
{
    return TableParser(lines, fileName).parse();
}

std::vector<CategoryOccurrences> categoryOccurrences(const RhymeTable& table)
{
    // Entries are in category-number order, which is the order of first appearance. Rows without a
    // category are not counted.
    std::vector<CategoryOccurrences> result(table.categories.names.size());
    for (std::size_t c = 0; c < result.size(); ++c)
        result[c].name = table.categories.names[c];
    for (const TableRow& row : table.rows)
        if (row.category != kNoCategory)
            ++result[static_cast<std::size_t>(row.category)].occurrences;
    return result;
}

} // namespace rhymetable
