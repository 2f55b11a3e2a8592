#pragma once
// A chi-square document on in-memory controls, with helpers to build a sheet the
// way the user does.
#include "chisquare/Document.h"
#include "common/Controls.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class ChiSquareDocument : public ::testing::Test {
protected:
    void addNames(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            eYun.setText(name);
            doc.addRhyme();
        }
    }

    // Writes the counts of the lower triangle row by row: [1, 1]; [1, 2], [2, 2]; ...
    void setCounts(std::initializer_list<const char*> counts)
    {
        auto it = counts.begin();
        for (int r = 1; r <= doc.nYun && it != counts.end(); ++r)
            for (int c = 1; c <= r && it != counts.end(); ++c)
                doc.sGrid.setCell(c, r, *it++);
    }

    std::string names() const
    {
        std::string joined;
        for (int r = 1; r < doc.sGrid.rowCount(); ++r) {
            EXPECT_EQ(doc.sGrid.cell(r, 0), doc.sGrid.cell(0, r)) << "row " << r;
            joined += doc.sGrid.cell(0, r) + "|";
        }
        return joined;
    }

    chisquare::Document doc;
    common::HeadlessEditBox& eYun = doc.headless.eYun;
    common::HeadlessDeleteButton& bDelete = doc.headless.bDelete;
};
