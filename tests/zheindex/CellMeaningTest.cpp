// What each cell of the zhe sheet means and how it is painted, read without a window.
#include "common/CellMeaning.h"
#include "support/CellMeanings.h"
#include "zheindex/Document.h"

#include <gtest/gtest.h>

namespace {

using common::CellRole;

TEST(ZheIndexCellMeaning, EveryKindOfCellOfTheJiaYiBingSheet)
{
    zheindex::Document doc;
    for (const char* name : {"甲", "乙", "丙"}) {
        doc.headless.eYun.setText(name);
        doc.addZhe();
    }
    testsupport::expectMeanings(doc, {
        {0, 0, 0, CellRole::Corner, common::kCentred},
        {0, 1, 0, CellRole::CharacterTotal, common::kRight}, // not a name: right-aligned
        {0, 2, 0, CellRole::Name, common::kCentred},
        {0, 4, 0, CellRole::Name, common::kCentred},
        {0, 0, 2, CellRole::Name, common::kCentred},
        {0, 1, 2, CellRole::Total, common::kRight},
        {0, 2, 1, CellRole::Count, common::kRight},  // the diagonal of 甲
        {0, 2, 3, CellRole::Count, common::kRight},  // 甲 with 丙
        {0, 4, 3, CellRole::Count, common::kRight},  // the diagonal of 丙
        {0, 3, 1, CellRole::Figure, common::kRightCyan}, // 甲 with 乙
        {0, 4, 2, CellRole::Figure, common::kRightCyan}, // 乙 with 丙
    });
}

TEST(ZheIndexCellMeaning, TheEmptySheetHasOnlyItsCornerAndTotal)
{
    const zheindex::Document doc;
    EXPECT_EQ(doc.cellMeaning(0, 1, 0).role, CellRole::CharacterTotal);
    // [2, 1] is neither tinted nor a count while there is no zhe.
    EXPECT_EQ(doc.cellMeaning(0, 2, 1), (common::CellMeaning{CellRole::Unused, common::kRight}));
    EXPECT_EQ(doc.cellMeaning(0, 1, 1), (common::CellMeaning{CellRole::Unused, common::kRight}));
}

} // namespace
