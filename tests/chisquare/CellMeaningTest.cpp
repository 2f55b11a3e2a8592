// What each cell of the chi-square sheet means and how it is painted, read without
// a window: the windows, a copy or a tooltip all ask the document.
#include "chisquare/Document.h"
#include "common/CellMeaning.h"
#include "support/CellMeanings.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using common::CellRole;

void addNames(chisquare::Document& doc, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        doc.headless.eYun.setText(name);
        doc.addRhyme();
    }
}

TEST(ChiSquareCellMeaning, EveryKindOfCellOfTheDongDongZhongSheet)
{
    chisquare::Document doc;
    addNames(doc, {"东", "冬", "钟"});
    testsupport::expectMeanings(doc, {
        {0, 0, 0, CellRole::Corner, common::kCentred},
        {0, 1, 0, CellRole::Name, common::kCentred},
        {0, 0, 3, CellRole::Name, common::kCentred},
        {0, 1, 1, CellRole::Count, common::kRight},     // the diagonal
        {0, 1, 3, CellRole::Count, common::kRight},     // across, lower triangle
        {0, 3, 1, CellRole::Figure, common::kRightCyan}, // the pair's figure
        {0, 3, 2, CellRole::Figure, common::kRightCyan},
    });
}

// The look goes by place alone, as the grid has always painted it; beyond the
// rhymes the role says the cell belongs to none.
TEST(ChiSquareCellMeaning, CellsBeyondTheRhymesKeepTheirLookButMeanNothing)
{
    chisquare::Document doc;
    addNames(doc, {"东"});
    EXPECT_EQ(doc.cellMeaning(0, 1, 1), (common::CellMeaning{CellRole::Count, common::kRight}));
    EXPECT_EQ(doc.cellMeaning(0, 2, 0), (common::CellMeaning{CellRole::Unused, common::kCentred}));
    EXPECT_EQ(doc.cellMeaning(0, 2, 1), (common::CellMeaning{CellRole::Unused, common::kRightCyan}));
    EXPECT_EQ(doc.cellMeaning(0, 1, 2), (common::CellMeaning{CellRole::Unused, common::kRight}));
}

} // namespace
