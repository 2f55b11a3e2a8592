#pragma once
// "存盘" and "取盘", the same in every tool, over the tool contract.
#include "common/Controls.h"
#include "common/Failure.h"
#include "common/LoadFailure.h"
#include "common/SaveName.h"
#include "common/TextFile.h"
#include "common/ToolContract.h"
#include "common/UnsavedChanges.h"

#include <optional>
#include <string>
#include <utility>

namespace common {

// Loads the lines of a file named `path`. Everything that can go wrong with the file
// itself goes wrong in the tool's readFile, while the document is still as the user
// left it, and says under its message which file and line it met (the reader's
// detail, what the line should hold, below that); then the document is rebuilt,
// takes the path as its file name, and runs the computation a load ends with, whose
// failure keeps the loaded document and says nothing of lines.
template <ToolDocument D>
void loadLines(D& doc, LineReader& lines, const std::string& path)
{
    typename D::FileContents contents = [&] {
        try {
            return D::readFile(lines);
        } catch (const Failure& failure) {
            throw Failure(failure.message(), lineFailureDetail(fileNameOf(path), lines, failure.detail()));
        }
    }();
    doc.rebuild(std::move(contents));
    // The rows hold other names now, even where the current cell did not move.
    doc.showCurrentRow();
    doc.saveFileName = path;
    // The loaded document is the file's, also when its computation fails.
    try {
        doc.finishLoad();
    } catch (...) {
        markUnchanged(doc);
        throw;
    }
    markUnchanged(doc);
}

// Reads the file whole first: a file that cannot be read changes nothing, and its
// failure names the file.
template <ToolDocument D>
void loadFile(D& doc, const std::string& path)
{
    LineReader lines = [&] {
        try {
            return readTextFile(path, D::kTool.lineEnd);
        } catch (const Failure& failure) {
            throw Failure(failure.message(), fileNameOf(path));
        }
    }();
    loadLines(doc, lines, path);
}

// The same from a file's bytes already in memory, `name` becoming the file name.
template <ToolDocument D>
void loadBytes(D& doc, std::string bytes, const std::string& name)
{
    LineReader lines = decodeLines(std::move(bytes), D::kTool.lineEnd);
    loadLines(doc, lines, name);
}

// "取盘": the open dialog, then loadFile; cancel changes nothing.
template <ToolDocument D>
void loadThroughDialog(D& doc, FileChooser& dialogs)
{
    const std::optional<std::string> path = dialogs.chooseOpenFile();
    if (path)
        loadFile(doc, *path);
}

// "存盘": see saveThroughDialog in SaveName.h.
template <ToolDocument D>
void saveThroughDialog(D& doc, FileChooser& dialogs)
{
    if (saveThroughDialog(dialogs, doc.saveFileName, doc.sGrid, doc.saveNameCount(), D::kTool.extension,
                          [&doc] { return doc.fileLines(); }))
        markUnchanged(doc);
}

// Writes the document's file to `path` without a dialog; the path becomes its file
// name. Throws Failure from the writing, which leaves an old file as it was.
template <ToolDocument D>
void saveFile(D& doc, const std::string& path)
{
    doc.saveFileName = path;
    writeTextFile(path, doc.fileLines());
    markUnchanged(doc);
}

} // namespace common
