#pragma once
// A zhe document on in-memory controls, with helpers to build a sheet the way the
// user does and to read it back whole.
#include "common/Controls.h"
#include "zheindex/Document.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// A sheet's rows, each its cells joined by "|".
using Rows = std::vector<std::string>;

class ZheIndexDocument : public ::testing::Test {
protected:
    void addNames(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            eYun.setText(name);
            doc.addZhe();
        }
    }

    // Writes the counts row by row: [2, 1]; [2, 2], [3, 2]; [2, 3], [3, 3], [4, 3]; ...
    void setCounts(std::initializer_list<const char*> counts)
    {
        auto it = counts.begin();
        for (int r = 1; r <= doc.nZhe && it != counts.end(); ++r)
            for (int j = 2; j <= r + 1 && it != counts.end(); ++j)
                doc.sGrid.setCell(j, r, *it++);
    }

    void enterTotal(const char* text)
    {
        eYun.setText(text);
        doc.enterTotal();
    }

    // The 甲乙丙 sheet: 甲, 乙, 丙 with total character count 300 and six counts.
    void buildJiaYiBing()
    {
        addNames({"甲", "乙", "丙"});
        enterTotal("300");
        setCounts({"30", "0", "25", "18", "3", "22"});
    }

    // Every row of the sheet, its cells joined by "|".
    Rows rows() const
    {
        Rows all;
        for (int r = 0; r < doc.sGrid.rowCount(); ++r) {
            std::string line;
            for (int c = 0; c < doc.sGrid.colCount(); ++c)
                line += (c ? "|" : "") + doc.sGrid.cell(c, r);
            all.push_back(line);
        }
        return all;
    }

    zheindex::Document doc;
    common::HeadlessEditBox& eYun = doc.headless.eYun;
    common::HeadlessDeleteButton& bDelete = doc.headless.bDelete;
};

// The 甲乙丙 sheet after its computation.
inline const Rows kJiaYiBingComputed = {
    "|300|甲|乙|丙",
    "甲|78|30|0|1.1",
    "乙|53|0|25|0.3",
    "丙|65|18|3|22",
};
