#pragma once
// What a tool is, for everything that serves all tools alike (the batch command, the
// file routines, the robustness tests, the fuzz targets, the benchmarks): a document
// type that satisfies ToolDocument. A new tool is a folder whose Document does, and
// one line in the list of tools (tools/ToolList.h).
#include "common/CellMeaning.h"
#include "common/DocumentBase.h"
#include "common/TextFile.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

class Sheet;

// The names a tool goes by.
struct ToolInfo {
    std::string_view program;   // the window's program: "KESTRUN3"
    std::string_view key;       // the batch command's name for it: "ks3"
    std::string_view extension; // of its data files, with the dot: ".ks3"
    std::string_view filter;    // the file dialogs' filter, "description|patterns|..."
    std::string_view typeName;  // what the dialogs call its data files: "卡方计算数据"
    LineEnd lineEnd;            // where a line of its data files ends
};

template <class D>
concept ToolDocument = std::derived_from<D, DocumentBase> && std::default_initializable<D>
    && requires(D& doc, const D& constDoc, LineReader& lines, typename D::FileContents contents, int sheet,
                int col, int row) {
           { D::kTool } -> std::convertible_to<ToolInfo>;
           // Its sheets, the first being sGrid, in the order a listing prints them, and
           // its counters (how many categories, groups, ...), in the order it names them.
           { constDoc.sheets() } -> std::same_as<std::vector<const Sheet*>>;
           { constDoc.counters() } -> std::same_as<std::vector<std::int32_t>>;
           // "新建" and "计算".
           doc.newDocument();
           doc.compute();
           // Loading, in three steps the shared routine runs (DocumentFile.h): read and
           // check a file's lines without touching the document (throws Failure);
           // rebuild the document from them the way the user builds it; then the
           // computation a load ends with (throws Failure, the loaded document stays).
           { D::readFile(lines) } -> std::same_as<typename D::FileContents>;
           doc.rebuild(std::move(contents));
           doc.finishLoad();
           // Saving: the lines of its file, and how many names the first save's
           // proposed file name joins.
           { constDoc.fileLines() } -> std::same_as<std::vector<std::string>>;
           { constDoc.saveNameCount() } -> std::convertible_to<std::int32_t>;
           // What a cell of sheet number `sheet` (of sheets()) means and how it looks.
           { constDoc.cellMeaning(sheet, col, row) } -> std::same_as<CellMeaning>;
       };

} // namespace common
