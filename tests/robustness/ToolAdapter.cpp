#include "ToolAdapter.h"

#include "chisquare/Document.h"
#include "common/Failure.h"
#include "rhymeindex/Document.h"
#include "zheindex/Document.h"
#include "support/TestControls.h"

#include <algorithm>

namespace robustness {

namespace {

std::string shown(const std::string& text)
{
    // Huge cells (the 100 MB line) are cut for the report.
    if (text.size() <= 60)
        return "\"" + text + "\"";
    return "\"" + text.substr(0, 40) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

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

const std::string& pick(std::mt19937& rng, const std::vector<std::string>& pool)
{
    return pool[rng() % pool.size()];
}

class ChiSquareTool : public Tool {
public:
    ChiSquareTool() { doc.attachControls(eYun, bDelete); }
    ToolKind kind() const override { return ToolKind::ChiSquare; }
    std::string extension() const override { return ".ks3"; }
    void addName(const std::string& name) override
    {
        eYun.setText(name);
        doc.addRhyme();
    }
    void buildSmall() override
    {
        for (const char* name : {"东", "冬", "钟"})
            addName(name);
        const char* counts[] = {"12对", "-3", " 7", "4", "0", "9"};
        int i = 0;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= r; ++c)
                doc.sGrid.setCell(c, r, counts[i++]);
    }
    void buildRandom(std::mt19937& rng, const std::vector<std::string>& names,
                     const std::vector<std::string>& counts) override
    {
        const int n = static_cast<int>(rng() % 7);
        for (int i = 0; i < n; ++i)
            addName(pick(rng, names));
        for (int r = 1; r <= doc.nYun; ++r)
            for (int c = 1; c <= r; ++c)
                doc.sGrid.setCell(c, r, pick(rng, counts));
        if (doc.nYun > 1 && rng() % 3 == 0) {
            doc.sGrid.selectCell(1, 1 + static_cast<int>(rng() % doc.nYun));
            doc.deleteRhyme();
        }
    }
    std::string fileWithOneName(const std::string& name) const override { return "1\r\n" + name; }
    std::string nameOf(int k) const override { return doc.sGrid.cell(0, k); }
    int categoryCount() const override { return doc.nYun; }
    Snapshot snapshot() const override
    {
        Snapshot s = baseSnapshot(doc.saveFileName);
        s.sheets = {sheetState(doc.sGrid)};
        s.counters = {doc.nYun};
        return s;
    }

protected:
    void runCompute() override { doc.compute(); }
    void runSave(common::FileChooser& dialogs) override { doc.save(dialogs); }
    void runLoad(common::FileChooser& dialogs) override { doc.load(dialogs); }

private:
    chisquare::Document doc;
};

class RhymeIndexTool : public Tool {
public:
    RhymeIndexTool() { doc.attachControls(eYun, bDelete); }
    ToolKind kind() const override { return ToolKind::RhymeIndex; }
    std::string extension() const override { return ".ks"; }
    void addName(const std::string& name) override
    {
        eYun.setText(name);
        doc.addInGroupRhyme();
    }
    void addOutOfGroup(const std::string& name)
    {
        eYun.setText(name);
        doc.addOutOfGroupRhyme();
    }
    void buildSmall() override
    {
        addName("东");
        addName("冬");
        addOutOfGroup("阳");
        doc.sGrid.setCell(2, 1, "12对");
        doc.sGrid.setCell(2, 2, "-3");
        doc.sGrid.setCell(3, 2, " 7");
        doc.sGrid.setCell(2, 3, "4");
        doc.sGrid.setCell(3, 3, "1");
        doc.addGroup();
        doc.sg.setCell(1, 1, "5");
        doc.sg.setCell(2, 1, "4组");
        doc.sg.setCell(3, 1, "6");
    }
    void buildRandom(std::mt19937& rng, const std::vector<std::string>& names,
                     const std::vector<std::string>& counts) override
    {
        // In-group and out-of-group rhymes interleaved: an in-group rhyme added later
        // moves the out-of-group rows down with their counts.
        int inGroup = static_cast<int>(rng() % 6);
        int outOfGroup = static_cast<int>(rng() % 4);
        while (inGroup + outOfGroup > 0) {
            if (outOfGroup == 0 || (inGroup > 0 && rng() % 2 == 0)) {
                addName(pick(rng, names));
                --inGroup;
            } else {
                addOutOfGroup(pick(rng, names));
                --outOfGroup;
            }
        }
        const int n = doc.nBzy;
        for (int r = 1; r <= n; ++r)
            for (int q = 1; q <= r; ++q)
                doc.sGrid.setCell(q + 1, r, pick(rng, counts));
        for (int k = 1; k <= doc.nFbzy; ++k)
            for (int q = 1; q <= n; ++q)
                doc.sGrid.setCell(q + 1, n + k, pick(rng, counts));
        const int groups = static_cast<int>(rng() % 4);
        const int pairs = static_cast<int>(rhymeindex::pairColumn(n, n));
        for (int g = 0; g < groups; ++g) {
            doc.addGroup();
            for (int p = 1; p <= pairs; ++p)
                doc.sg.setCell(p, doc.nGroup, pick(rng, counts));
        }
        if (doc.nBzy + doc.nFbzy > 1 && rng() % 3 == 0) {
            doc.sGrid.selectCell(2, 1 + static_cast<int>(rng() % (doc.nBzy + doc.nFbzy)));
            doc.deleteRhyme();
        }
        if (doc.nGroup > 1 && rng() % 3 == 0) {
            doc.sg.selectCell(doc.sg.fixedCols(), 1 + static_cast<int>(rng() % doc.nGroup));
            doc.deleteGroup();
        }
    }
    // The line of G follows the one count of the rhyme.
    std::string fileWithOneName(const std::string& name) const override { return "1\r\n0\r\n" + name + "\r\n\r\n0\r\n"; }
    std::string nameOf(int k) const override { return doc.sGrid.cell(0, k); }
    int categoryCount() const override { return doc.nBzy; }
    Snapshot snapshot() const override
    {
        Snapshot s = baseSnapshot(doc.saveFileName);
        s.sheets = {sheetState(doc.sGrid), sheetState(doc.sg)};
        s.counters = {doc.nBzy, doc.nFbzy, doc.nGroup};
        return s;
    }

protected:
    void runCompute() override
    {
        doc.compute();
        doc.sumGroups();
    }
    void runSave(common::FileChooser& dialogs) override { doc.save(dialogs); }
    void runLoad(common::FileChooser& dialogs) override { doc.load(dialogs); }

private:
    rhymeindex::Document doc;
};

class ZheIndexTool : public Tool {
public:
    ZheIndexTool() { doc.attachControls(eYun, bDelete); }
    ToolKind kind() const override { return ToolKind::ZheIndex; }
    std::string extension() const override { return ".ks2"; }
    void addName(const std::string& name) override
    {
        eYun.setText(name);
        doc.addZhe();
    }
    void enterTotal(const std::string& text)
    {
        eYun.setText(text);
        doc.enterTotal();
        eYun.setText("");
    }
    void buildSmall() override
    {
        enterTotal("300");
        for (const char* name : {"甲", "乙", "丙"})
            addName(name);
        const char* counts[] = {"30", "0", "25对", "-18", "3", " 22"};
        int i = 0;
        for (int r = 1; r <= 3; ++r)
            for (int j = 2; j <= r + 1; ++j)
                doc.sGrid.setCell(j, r, counts[i++]);
    }
    void buildRandom(std::mt19937& rng, const std::vector<std::string>& names,
                     const std::vector<std::string>& counts) override
    {
        // The total as typed: digits with a blank or a unit around them.
        const char* decorations[] = {"", " ", "字"};
        enterTotal(decorations[rng() % 3] + std::to_string(rng() % 100000));
        const int n = static_cast<int>(rng() % 7);
        for (int i = 0; i < n; ++i)
            addName(pick(rng, names));
        for (int r = 1; r <= doc.nZhe; ++r)
            for (int j = 2; j <= r + 1; ++j)
                doc.sGrid.setCell(j, r, pick(rng, counts));
        if (doc.nZhe > 1 && rng() % 3 == 0) {
            doc.sGrid.selectCell(2, 1 + static_cast<int>(rng() % doc.nZhe));
            doc.deleteZhe();
        }
    }
    std::string fileWithOneName(const std::string& name) const override { return "1\r\n300\r\n" + name; }
    std::string nameOf(int k) const override { return doc.sGrid.cell(0, k); }
    int categoryCount() const override { return doc.nZhe; }
    Snapshot snapshot() const override
    {
        Snapshot s = baseSnapshot(doc.saveFileName);
        s.sheets = {sheetState(doc.sGrid)};
        s.counters = {doc.nZhe, doc.nZzs};
        return s;
    }

protected:
    void runCompute() override { doc.compute(); }
    void runSave(common::FileChooser& dialogs) override { doc.save(dialogs); }
    void runLoad(common::FileChooser& dialogs) override { doc.load(dialogs); }

private:
    zheindex::Document doc;
};

} // namespace

std::string toolName(ToolKind kind)
{
    switch (kind) {
    case ToolKind::ChiSquare:
        return "ChiSquare";
    case ToolKind::RhymeIndex:
        return "RhymeIndex";
    case ToolKind::ZheIndex:
        return "ZheIndex";
    }
    return "?";
}

SheetState sheetState(const common::Sheet& sheet)
{
    SheetState state;
    state.cells.resize(static_cast<std::size_t>(sheet.rowCount()));
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.colCount(); ++c)
            state.cells[static_cast<std::size_t>(r)].push_back(sheet.cell(c, r));
    state.col = sheet.col();
    state.row = sheet.row();
    return state;
}

std::string firstDifference(const Snapshot& a, const Snapshot& b, bool contentOnly)
{
    if (a.sheets.size() != b.sheets.size())
        return "number of sheets";
    for (std::size_t s = 0; s < a.sheets.size(); ++s) {
        const Rows& x = a.sheets[s].cells;
        const Rows& y = b.sheets[s].cells;
        const std::string sheet = "sheet " + std::to_string(s) + ": ";
        const std::size_t colsX = x.empty() ? 0 : x[0].size();
        const std::size_t colsY = y.empty() ? 0 : y[0].size();
        if (x.size() != y.size() || colsX != colsY)
            return sheet + "size " + std::to_string(colsX) + "x" + std::to_string(x.size()) + " vs "
                   + std::to_string(colsY) + "x" + std::to_string(y.size());
        for (std::size_t r = 0; r < x.size(); ++r)
            for (std::size_t c = 0; c < x[r].size(); ++c)
                if (x[r][c] != y[r][c])
                    return sheet + "[" + std::to_string(c) + ", " + std::to_string(r) + "] " + shown(x[r][c])
                           + " vs " + shown(y[r][c]);
        if (!contentOnly && (a.sheets[s].col != b.sheets[s].col || a.sheets[s].row != b.sheets[s].row))
            return sheet + "current cell moved";
    }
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

Outcome Tool::compute()
{
    return outcomeOf([&] { runCompute(); });
}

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

Outcome Tool::save(common::FileChooser& dialogs)
{
    return outcomeOf([&] { runSave(dialogs); });
}

Outcome Tool::load(common::FileChooser& dialogs)
{
    return outcomeOf([&] { runLoad(dialogs); });
}

Snapshot Tool::baseSnapshot(const std::string& saveFileName) const
{
    Snapshot s;
    s.saveFileName = saveFileName;
    s.editBox = eYun.value;
    s.deleteCaption = bDelete.caption;
    s.deleteEnabled = bDelete.enabled;
    return s;
}

std::unique_ptr<Tool> makeTool(ToolKind kind)
{
    switch (kind) {
    case ToolKind::ChiSquare:
        return std::make_unique<ChiSquareTool>();
    case ToolKind::RhymeIndex:
        return std::make_unique<RhymeIndexTool>();
    case ToolKind::ZheIndex:
        return std::make_unique<ZheIndexTool>();
    }
    return nullptr;
}

} // namespace robustness
