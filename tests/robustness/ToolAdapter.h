#pragma once
// One face for every tool's document, so that a file fault is checked the same way in
// each: build a document, save, load, and take a snapshot of everything the user
// could see or lose (every cell of every sheet, the counters, the file name, the edit
// box, the delete button). The face is the same for every tool of tools::AllTools,
// over the tool contract; only building a document the way a user does is the tool's
// own (UserSteps.h).
#include "common/Controls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace robustness {

using Rows = std::vector<std::vector<std::string>>;

struct SheetState {
    Rows cells; // within the sheet's size
    int fixedCols = 0;
    int fixedRows = 0;
    int col = 0;
    int row = 0;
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
    virtual std::string program() const = 0;   // "KESTRUN3"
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
    virtual int categoryCount() const = 0;
    // The name of category 1..categoryCount().
    virtual std::string nameOf(int category) const = 0;

    // The computation a load ends with (for the rhyme index tool: compute, then the
    // group sum).
    virtual Outcome compute() = 0;
    // "存盘" and "取盘" with dialogs that answer `path`.
    Outcome save(const std::string& path);
    Outcome load(const std::string& path);
    virtual Outcome save(common::FileChooser& dialogs) = 0;
    virtual Outcome load(common::FileChooser& dialogs) = 0;

    virtual Snapshot snapshot() const = 0;
    // The edit box the commands read, for a test that types into it.
    virtual common::HeadlessEditBox& editBox() = 0;
};

// The keys of the tools of tools::AllTools ("ks3", ...), in the list's order.
const std::vector<std::string>& toolKeys();

// A fresh document of the tool whose key is `key`.
std::unique_ptr<Tool> makeTool(const std::string& key);

// A test's name for its tool parameter: the tool's program.
std::string programName(const ::testing::TestParamInfo<std::string>& info);

} // namespace robustness
