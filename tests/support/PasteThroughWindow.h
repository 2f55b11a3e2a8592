#pragma once
// A block of counts pasted into a tool's window as a user pastes it from a
// spreadsheet, and the same counts typed into a document of its own: the two must
// compute to the same sheets.
#include "common/Sheet.h"
#include "common/ui/StringGrid.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wintest {

using Block = std::vector<std::vector<std::string>>;

// The block as a spreadsheet copies it: tabs between cells, CR LF after each row.
inline std::string spreadsheetText(const Block& block)
{
    std::string text;
    for (const auto& row : block) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c ? "\t" : "") + row[c];
        text += "\r\n";
    }
    return text;
}

// Clicks [col, row] of the grid and pastes the block there with Ctrl+V.
inline void pasteBlock(kesui::StringGrid& grid, int col, int row, const Block& block)
{
    QApplication::clipboard()->setText(QString::fromStdString(spreadsheetText(block)));
    clickCell(grid, col, row);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
}

// Writes the block's non-empty cells into the sheet from [col, row], as typing each
// would.
inline void typeBlock(common::Sheet& sheet, int col, int row, const Block& block)
{
    for (std::size_t r = 0; r < block.size(); ++r)
        for (std::size_t c = 0; c < block[r].size(); ++c)
            if (!block[r][c].empty())
                sheet.setCell(col + static_cast<int>(c), row + static_cast<int>(r), block[r][c]);
}

inline void expectSameSheet(const common::Sheet& a, const common::Sheet& b)
{
    ASSERT_EQ(a.colCount(), b.colCount());
    ASSERT_EQ(a.rowCount(), b.rowCount());
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.colCount(); ++c)
            EXPECT_EQ(a.cell(c, r), b.cell(c, r)) << "[" << c << ", " << r << "]";
}

} // namespace wintest
