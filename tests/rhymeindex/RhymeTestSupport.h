#pragma once
// A document with in-memory controls, and small helpers to build and read sheets.
#include "common/Controls.h"
#include "common/Gb18030.h"
#include "common/Sheet.h"
#include "rhymeindex/Document.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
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

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rhymeindex.XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file as the tools write it: the UTF-8 text stored as GB18030.
inline void writeGbk(const std::string& path, const std::string& utf8)
{
    writeBytes(path, common::utf8ToGb18030(utf8));
}

} // namespace rhymetest
