#pragma once
// "取盘" that also counts a table of rhyme words. The dialog's path decides: a table
// (TableFiles.h) is counted and the tool's document built from its counts through the
// load's own steps, anything else is loaded as a data file, as before. Header-only:
// the tools' windows link the counting; the shared window layer does not.
#include "common/Controls.h"
#include "common/DocumentFile.h"
#include "common/ToolContract.h"
#include "common/UnsavedChanges.h"
#include "common/ui/InGroupDialog.h"
#include "common/ui/TableFiles.h"
#include "rhymetable/ToolFile.h"

#include <optional>
#include <string>
#include <type_traits>

namespace kesui {

// Counts the table at `path` in adjacent pairs and builds the document from it. The
// table and the tool's limits are checked before the document is touched: a failure
// there, or an in-group choice cancelled (kestrun asks `inGroup`), changes nothing.
// The built document has no file name, so that "存盘" proposes one from its names,
// and counts as changed; the counting report goes to `messages`. A failing
// computation keeps the built document, as after a load, and is thrown after the
// report.
template <common::ToolDocument D>
void buildFromTable(D& doc, const std::string& path, common::MessageSink& messages, InGroupChoice* inGroup)
{
    const rhymetable::RhymeTable table = rhymetable::readRhymeTable(path);
    rhymetable::CountOptions options;
    if constexpr (std::is_same_v<D, rhymeindex::Document>) {
        options.inGroup = inGroup->chooseInGroup(rhymetable::categoryOccurrences(table));
        if (options.inGroup.empty())
            return;
    }
    const rhymetable::PairCounts counts = rhymetable::countPairs(table, options.pairing);
    const rhymetable::ToolFile file = rhymetable::toolFile<D>(table, counts, options);

    rhymetable::rebuildDocument(doc, file.lines);
    doc.saveFileName.clear();
    common::markChanged(doc);
    messages.showMessage(rhymetable::reportText(file.report));
    doc.finishLoad();
}

// "取盘": the open dialog, then a table counted or a data file loaded; cancel changes
// nothing. `inGroup` is asked for kestrun only.
template <common::ToolDocument D>
void openDataOrTable(D& doc, common::FileChooser& dialogs, common::MessageSink& messages,
                     InGroupChoice* inGroup = nullptr)
{
    const std::optional<std::string> path = dialogs.chooseOpenFile();
    if (!path)
        return;
    if (isRhymeTablePath(*path))
        buildFromTable(doc, *path, messages, inGroup);
    else
        common::loadFile(doc, *path);
}

} // namespace kesui
