/*
 * Turns a rhyme-word table and its pair counts into a report, then into text. countReport copies
 * the table's totals, finds the row behind each listed problem, and splits every counted pair into
 * per-category within and across figures. reportText writes a header line, then each optional
 * section only when it has entries, then one tab-separated line per category.
 */
#include "rhymetable/CountReport.h"

#include "common/Integers.h"

namespace rhymetable {

namespace {

ReportedRow reportedRow(const RhymeTable& table, const TableRow& row)
{
    return {row.line, table.segments.names[static_cast<std::size_t>(row.segment)], std::string(table.word(row))};
}

} // namespace

CountReport countReport(const RhymeTable& table, const PairCounts& counts)
{
    CountReport report;
    report.fileName = table.fileName;
    report.pairing = counts.pairing;
    report.rows = static_cast<std::int64_t>(table.rows.size());
    report.segments = table.segments.size();
    report.countedPairs = counts.countedPairs;
    report.pairsWithoutCategory = counts.pairsWithoutCategory;
    for (const std::int32_t r : counts.rowsWithoutCategory)
        report.rowsWithoutCategory.push_back(reportedRow(table, table.rows[static_cast<std::size_t>(r)]));
    if (!counts.oneWordSegments.empty()) {
        // The one row of each such segment, found in one pass over the rows.
        std::vector<std::int32_t> rowOf(table.segments.names.size(), -1);
        for (const std::int32_t s : counts.oneWordSegments)
            rowOf[static_cast<std::size_t>(s)] = 0;
        // Only the first row of a waiting segment is kept, since the stored value then stops being
        // 0.
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            if (rowOf[static_cast<std::size_t>(table.rows[r].segment)] == 0)
                rowOf[static_cast<std::size_t>(table.rows[r].segment)] = static_cast<std::int32_t>(r) + 1;
        for (const std::int32_t s : counts.oneWordSegments)
            report.oneWordSegments.push_back(
                reportedRow(table, table.rows[static_cast<std::size_t>(rowOf[static_cast<std::size_t>(s)] - 1)]));
    }

    report.categories.resize(table.categories.names.size());
    for (std::size_t c = 0; c < report.categories.size(); ++c) {
        report.categories[c].name = table.categories.names[c];
        report.categories[c].occurrences = counts.occurrences[c];
    }
    // Each key holds one category in its high 32 bits and the other in its low 32 bits.
    for (const auto& [key, n] : counts.pairs) {
        const auto a = static_cast<std::size_t>(key >> 32);
        const auto b = static_cast<std::size_t>(key & 0xFFFFFFFFu);
        // A self-rhyming pair counts once, as within. A pair of two categories adds n to the
        // across figure of both: key (2 << 32) | 5 with n = 3 adds 3 to categories 2 and 5.
        if (a == b) {
            report.categories[a].within += n;
        } else {
            report.categories[a].across += n;
            report.categories[b].across += n;
        }
    }
    return report;
}

std::string reportText(const CountReport& report)
{
    using common::IntToStr;
    // The pairing chooses the phrase: adjacent words rhyme, or every two words within a segment.
    std::string text = "韵字表 " + report.fileName + "：" + IntToStr(report.rows) + " 行韵字，" + IntToStr(report.segments)
                       + " 个韵段；"
                       + (report.pairing == Pairing::Adjacent ? "相邻的韵字相押" : "韵段内每两个韵字相押") + "，计入 "
                       + IntToStr(report.countedPairs) + " 对\n";
    // totalCharacters and leftOut are not filled by countReport, so their sections appear only
    // when a caller supplies them.
    if (report.totalCharacters)
        text += "总字次 " + IntToStr(*report.totalCharacters) + "（计入的韵字对数的两倍，即各辙字次之和）；韵字 "
                + IntToStr(report.rows) + " 行\n";
    if (!report.rowsWithoutCategory.empty()) {
        text += "没有韵的行（" + IntToStr(static_cast<std::int64_t>(report.rowsWithoutCategory.size()))
                + " 行；与它们相押的 " + IntToStr(report.pairsWithoutCategory) + " 对未计入）：\n";
        for (const ReportedRow& row : report.rowsWithoutCategory)
            text += "  第 " + IntToStr(row.line) + " 行，韵段 " + row.segment + "，韵字 " + row.word + "\n";
    }
    if (!report.oneWordSegments.empty()) {
        text += "只有一个韵字的韵段（" + IntToStr(static_cast<std::int64_t>(report.oneWordSegments.size()))
                + " 个，不成对）：\n";
        for (const ReportedRow& row : report.oneWordSegments)
            text += "  韵段 " + row.segment + "，第 " + IntToStr(row.line) + " 行，韵字 " + row.word + "\n";
    }
    if (!report.leftOut.empty()) {
        text += "未计入的韵字对（两韵都不是本辙韵）：\n";
        for (const LeftOutPair& pair : report.leftOut)
            text += "  " + pair.first + (pair.first == pair.second ? "（自押）" : "—" + pair.second) + " "
                    + IntToStr(pair.pairs) + " 对\n";
    }
    text += "韵\t字次\t自押\t他押\n";
    for (const CategoryFigures& category : report.categories)
        text += category.name + "\t" + IntToStr(category.occurrences) + "\t" + IntToStr(category.within) + "\t"
                + IntToStr(category.across) + "\n";
    return text;
}

} // namespace rhymetable
