/*
 * Gives every tool document one test face by wrapping it in DocumentTool, a template over
 * common::ToolDocument that adds no state beyond the document. Building a document goes to
 * UserSteps, while computing, saving and loading go to the contract's finishLoad and the shared
 * dialog routines, each wrapped by outcomeOf so a common::Failure becomes its message. snapshot
 * reads every sheet, the counters, the file name and the headless controls into plain values, and
 * firstDifference compares two such snapshots field by field. makeTool and toolKeys both walk
 * tools::AllTools, so a tool's key selects its document type.
 */
#include "ToolAdapter.h"

#include "UserSteps.h"

#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Sheet.h"
#include "common/ToolContract.h"
#include "support/TestControls.h"
#include "tools/ToolList.h"

#include <algorithm>
#include <stdexcept>

namespace robustness {

namespace {

// Texts up to 60 bytes are quoted whole. A 100-byte cell shows its first 40 bytes, then "(100
// bytes)".
std::string shown(const std::string& text)
{
    // Huge cells (the 16 MiB line) are cut for the report.
    if (text.size() <= 60)
        return "\"" + text + "\"";
    return "\"" + text.substr(0, 40) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

// Only common::Failure is turned into a message; any other exception leaves this function. A
// command that returns normally yields the empty Outcome.
template <class Command>
Outcome outcomeOf(Command command)
{
    try {
        command();
    } catch (const common::Failure& failure) {
        return failure.message();
    }
    return {};
}

// Copies from row and column 0, so fixed rows and columns are part of the state. Rows form the
// outer vector, although Sheet::cell takes the column first.
SheetState sheetState(const common::Sheet& sheet)
{
    SheetState state;
    state.cells.resize(static_cast<std::size_t>(sheet.rowCount()));
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.colCount(); ++c)
            state.cells[static_cast<std::size_t>(r)].push_back(sheet.cell(c, r));
    state.fixedCols = sheet.fixedCols();
    state.fixedRows = sheet.fixedRows();
    state.col = sheet.col();
    state.row = sheet.row();
    return state;
}

// Every tool the same way: the contract's sheets, counters and finishing
// computation, the shared load and save routines, the document's own headless
// controls. Building a document is the tool's UserSteps.
template <common::ToolDocument D>
class DocumentTool final : public Tool {
public:
    std::string program() const override { return std::string(D::kTool.program); }
    std::string extension() const override { return std::string(D::kTool.extension); }

    void addName(const std::string& name) override { Steps::addName(doc, name); }
    void buildSmall() override { Steps::buildSmall(doc); }
    void buildRandom(std::mt19937& rng, const std::vector<std::string>& namePool,
                     const std::vector<std::string>& countPool) override
    {
        Steps::buildRandom(doc, rng, namePool, countPool);
    }
    std::string fileWithOneName(const std::string& name) const override { return Steps::fileWithOneName(name); }
    int categoryCount() const override { return Steps::categoryCount(doc); }
    // In every tool row k of sGrid is category k, named in column 0 (the delete
    // button names it from there).
    std::string nameOf(int category) const override { return doc.sGrid.cell(0, category); }

    // Runs on the document as built, without a file; the round-trip test expects a load of its
    // saved file to end with the same outcome.
    Outcome compute() override
    {
        return outcomeOf([&] { doc.finishLoad(); });
    }
    Outcome save(common::FileChooser& dialogs) override
    {
        return outcomeOf([&] { common::saveThroughDialog(doc, dialogs); });
    }
    Outcome load(common::FileChooser& dialogs) override
    {
        return outcomeOf([&] { common::loadThroughDialog(doc, dialogs); });
    }
    using Tool::load;
    using Tool::save;

    // Sheets are stored in the order doc.sheets() gives them, and firstDifference pairs them by
    // that position.
    Snapshot snapshot() const override
    {
        Snapshot s;
        for (const common::Sheet* sheet : doc.sheets())
            s.sheets.push_back(sheetState(*sheet));
        s.counters = doc.counters();
        s.saveFileName = doc.saveFileName;
        s.editBox = doc.headless.eYun.value;
        s.deleteCaption = doc.headless.bDelete.caption;
        s.deleteEnabled = doc.headless.bDelete.enabled;
        return s;
    }
    common::HeadlessEditBox& editBox() override { return doc.headless.eYun; }

private:
    using Steps = UserSteps<D>;
    D doc;
};

} // namespace

// Returns at the first mismatch, checking in this order: sheet count, then for each sheet its
// size, fixed rows and columns, cells and current cell, then the counters, and without contentOnly
// the file name, edit box and delete button.
std::string firstDifference(const Snapshot& a, const Snapshot& b, bool contentOnly)
{
    if (a.sheets.size() != b.sheets.size())
        return "number of sheets";
    for (std::size_t s = 0; s < a.sheets.size(); ++s) {
        const SheetState& x = a.sheets[s];
        const SheetState& y = b.sheets[s];
        const std::string sheet = "sheet " + std::to_string(s) + ": ";
        // A sheet's width is read from its first row only; a sheet with no rows counts as 0 wide.
        const std::size_t colsX = x.cells.empty() ? 0 : x.cells[0].size();
        const std::size_t colsY = y.cells.empty() ? 0 : y.cells[0].size();
        if (x.cells.size() != y.cells.size() || colsX != colsY)
            return sheet + "size " + std::to_string(colsX) + "x" + std::to_string(x.cells.size()) + " vs "
                   + std::to_string(colsY) + "x" + std::to_string(y.cells.size());
        if (x.fixedCols != y.fixedCols || x.fixedRows != y.fixedRows)
            return sheet + "fixed columns or rows differ";
        for (std::size_t r = 0; r < x.cells.size(); ++r)
            for (std::size_t c = 0; c < x.cells[r].size(); ++c)
                if (x.cells[r][c] != y.cells[r][c])
                    return sheet + "[" + std::to_string(c) + ", " + std::to_string(r) + "] " + shown(x.cells[r][c])
                           + " vs " + shown(y.cells[r][c]);
        if (!contentOnly && (x.col != y.col || x.row != y.row))
            return sheet + "current cell moved";
    }
    // The text pairs the counters position by position up to the shorter list, e.g. {3, 5} against
    // {3, 6} gives "counters 3/3 5/6".
    if (a.counters != b.counters) {
        std::string text = "counters";
        for (std::size_t i = 0; i < std::min(a.counters.size(), b.counters.size()); ++i)
            text += " " + std::to_string(a.counters[i]) + "/" + std::to_string(b.counters[i]);
        return text;
    }
    if (contentOnly)
        return {};
    if (a.saveFileName != b.saveFileName)
        return "saveFileName " + shown(a.saveFileName) + " vs " + shown(b.saveFileName);
    if (a.editBox != b.editBox)
        return "edit box " + shown(a.editBox) + " vs " + shown(b.editBox);
    if (a.deleteCaption != b.deleteCaption || a.deleteEnabled != b.deleteEnabled)
        return "delete button " + shown(a.deleteCaption) + " vs " + shown(b.deleteCaption);
    return {};
}

// The scripted chooser is given only a save path and is then handed to the tool's own save.
Outcome Tool::save(const std::string& path)
{
    testsupport::ScriptedFileChooser dialogs;
    dialogs.savePath = path;
    return save(dialogs);
}

Outcome Tool::load(const std::string& path)
{
    testsupport::ScriptedFileChooser dialogs;
    dialogs.openPath = path;
    return load(dialogs);
}

const std::vector<std::string>& toolKeys()
{
    // Filled once, on the first call, in the order tools::AllTools::forEach visits the tools.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        tools::AllTools::forEach([&](auto tool) { all.emplace_back(decltype(tool)::type::kTool.key); });
        return all;
    }();
    return keys;
}

std::unique_ptr<Tool> makeTool(const std::string& key)
{
    std::unique_ptr<Tool> tool;
    // The lambda runs only for a type whose key matches; with no match the pointer stays empty and
    // the throw below follows.
    tools::AllTools::withKey(key, [&](auto type) { tool = std::make_unique<DocumentTool<typename decltype(type)::type>>(); });
    if (!tool)
        throw std::invalid_argument("no tool has the key " + key);
    return tool;
}

// Builds a fresh document only to read its program name.
std::string programName(const ::testing::TestParamInfo<std::string>& info)
{
    return makeTool(info.param)->program();
}

} // namespace robustness
