#pragma once
// A document on its headless controls, and small helpers to build and read sheets.
#include "common/Controls.h"
#include "common/Sheet.h"
#include "rhymeindex/Document.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace rhymetest {

struct Doc {
    rhymeindex::Document d;
    common::HeadlessEditBox& eYun = d.headless.eYun;
    common::HeadlessDeleteButton& bDelete = d.headless.bDelete;

    Doc& bzy(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            eYun.setText(name);
            d.addInGroupRhyme();
        }
        return *this;
    }
    Doc& fbzy(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            eYun.setText(name);
            d.addOutOfGroupRhyme();
        }
        return *this;
    }
    // Writes cells of sGrid: {col, row, text}.
    Doc& grid(std::initializer_list<std::tuple<int, int, const char*>> cells)
    {
        for (const auto& [c, r, text] : cells)
            d.sGrid.setCell(c, r, text);
        return *this;
    }
    // Adds data groups, one row of pair-column values each.
    Doc& groups(std::initializer_list<std::vector<const char*>> rows)
    {
        for (const auto& values : rows) {
            d.addGroup();
            for (std::size_t p = 0; p < values.size(); ++p)
                d.sg.setCell(static_cast<int>(p) + 1, d.nGroup, values[p]);
        }
        return *this;
    }
};

// Every cell of a sheet, row by row.
inline std::vector<std::vector<std::string>> cells(const common::Sheet& sheet)
{
    std::vector<std::vector<std::string>> rows(sheet.rowCount());
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.colCount(); ++c)
            rows[r].push_back(sheet.cell(c, r));
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

} // namespace rhymetest
