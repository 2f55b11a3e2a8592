#pragma once
// Checks a table of cells against what a tool's document says they mean.
#include "common/CellMeaning.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace testsupport {

struct CellCase {
    int sheet, col, row;
    common::CellRole role;
    common::CellLook look;
};

template <class Document>
void expectMeanings(const Document& doc, std::initializer_list<CellCase> cases)
{
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " [" << c.col << ", " << c.row << "]");
        const common::CellMeaning meaning = doc.cellMeaning(c.sheet, c.col, c.row);
        EXPECT_EQ(meaning.role, c.role);
        EXPECT_EQ(meaning.look, c.look);
    }
}

} // namespace testsupport
