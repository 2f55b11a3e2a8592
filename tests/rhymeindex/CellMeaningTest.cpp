// What each cell of kestrun's two sheets means and how it is painted, read without a
// window.
#include "common/CellMeaning.h"
#include "support/CellMeanings.h"
#include "rhymeindex/Document.h"

#include <gtest/gtest.h>

namespace {

using common::CellRole;

// 东 冬 钟 in the group, 阳 and 唐 outside it, two data groups.
TEST(RhymeIndexCellMeaning, EveryKindOfCellOfBothSheets)
{
    rhymeindex::Document doc;
    for (const char* name : {"东", "冬", "钟"}) {
        doc.headless.eYun.setText(name);
        doc.addInGroupRhyme();
    }
    for (const char* name : {"阳", "唐"}) {
        doc.headless.eYun.setText(name);
        doc.addOutOfGroupRhyme();
    }
    doc.addGroup();
    doc.addGroup();
    testsupport::expectMeanings(doc, {
        {0, 0, 0, CellRole::Corner, common::kCentred},
        {0, 1, 0, CellRole::GrandTotal, common::kRight},
        {0, 2, 0, CellRole::Name, common::kCentred},
        {0, 0, 5, CellRole::Name, common::kCentred}, // 唐
        {0, 1, 2, CellRole::Total, common::kRight},
        {0, 1, 4, CellRole::Total, common::kRight},  // an out-of-group rhyme's total
        {0, 2, 1, CellRole::Count, common::kRight},
        {0, 3, 3, CellRole::Count, common::kRight},
        {0, 4, 1, CellRole::Figure, common::kRightCyan}, // 东 with 钟
        {0, 2, 4, CellRole::OutOfGroupCount, common::kRightYellow},
        {0, 4, 5, CellRole::OutOfGroupCount, common::kRightYellow},
        {1, 1, 0, CellRole::PairHeader, common::kCentred},
        {1, 6, 0, CellRole::PairHeader, common::kCentred},
        {1, 0, 1, CellRole::GroupNumber, common::kCentred},
        {1, 3, 2, CellRole::GroupCount, common::kRight},
        {1, 0, 3, CellRole::SumLabel, common::kCentred},
        {1, 4, 3, CellRole::GroupSum, common::kRightCyan},
    });
}

// Without rhymes the empty [2, 1] is tinted light yellow, as the grid has always
// painted it, yet belongs to no rhyme.
TEST(RhymeIndexCellMeaning, TheEmptySheetsKeepTheirLook)
{
    const rhymeindex::Document doc;
    EXPECT_EQ(doc.cellMeaning(0, 2, 1), (common::CellMeaning{CellRole::Unused, common::kRightYellow}));
    EXPECT_EQ(doc.cellMeaning(1, 0, 1), (common::CellMeaning{CellRole::SumLabel, common::kCentred}));
}

} // namespace
