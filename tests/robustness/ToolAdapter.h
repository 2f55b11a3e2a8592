#pragma once
// One face for the three tools' documents, so that a file fault is checked the same
// way in each: build a document, save, load, and take a snapshot of everything the
// user could see or lose (every cell of every sheet, the counters, the file name, the
// edit box, the delete button).
#include "common/Controls.h"
#include "common/Sheet.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace robustness {

enum class ToolKind { ChiSquare, RhymeIndex, ZheIndex };

std::string toolName(ToolKind kind);

using Rows = std::vector<std::vector<std::string>>;

struct SheetState {
    Rows cells; // within the sheet's size
    int col = 0;
    int row = 0;
    bool operator==(const SheetState&) const = default;
};

struct Snapshot {
    std::vector<SheetState> sheets;
    std::vector<std::int32_t> counters;
    std::string saveFileName;
    std::string editBox;
    std::string deleteCaption;
    bool deleteEnabled = true;
};

// The first difference between two snapshots, "" when there is none. With
// `contentOnly` the controls, the current cells and the file name are left out:
// what a file can carry is the sheets and the counters.
std::string firstDifference(const Snapshot& a, const Snapshot& b, bool contentOnly = false);

// The outcome of a command: "" when it went through, otherwise the failure's message.
using Outcome = std::string;

class Tool {
public:
    virtual ~Tool() = default;
    virtual ToolKind kind() const = 0;
    virtual std::string extension() const = 0; // ".ks3"

    // Adds a category (rhyme, in-group rhyme, zhe) named `name` the way the user does.
    virtual void addName(const std::string& name) = 0;
    // A few names, counts as typed (one with a unit, one negative, one with a blank),
    // and for the rhyme index tool an out-of-group rhyme and a data group.
    virtual void buildSmall() = 0;
    // A document drawn from `rng`: names from `namePool`, counts and group values
    // from `countPool`, sometimes a category or group deleted again.
    virtual void buildRandom(std::mt19937& rng, const std::vector<std::string>& namePool,
                             const std::vector<std::string>& countPool) = 0;
    // The file of one category named `name` and nothing else, in the tool's format.
    virtual std::string fileWithOneName(const std::string& name) const = 0;
    virtual std::string nameOf(int category) const = 0;
    virtual int categoryCount() const = 0;

    // The computation a load ends with (for the rhyme index tool: compute, then the
    // group sum).
    Outcome compute();
    Outcome save(const std::string& path);
    Outcome load(const std::string& path);
    Outcome save(common::FileChooser& dialogs);
    Outcome load(common::FileChooser& dialogs);

    virtual Snapshot snapshot() const = 0;

    common::HeadlessEditBox eYun;
    common::HeadlessDeleteButton bDelete;

protected:
    virtual void runCompute() = 0;
    virtual void runSave(common::FileChooser& dialogs) = 0;
    virtual void runLoad(common::FileChooser& dialogs) = 0;
    Snapshot baseSnapshot(const std::string& saveFileName) const;
};

std::unique_ptr<Tool> makeTool(ToolKind kind);

inline const std::vector<ToolKind> kAllTools = {ToolKind::ChiSquare, ToolKind::RhymeIndex, ToolKind::ZheIndex};

SheetState sheetState(const common::Sheet& sheet);

} // namespace robustness
